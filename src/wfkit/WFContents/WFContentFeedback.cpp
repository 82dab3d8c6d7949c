/*
 * Lets the player pick a mark, then runs the action that belongs to it once the box has closed.
 * The stars come from the caller or from defaultStars, and starsParams_ and stars_ run in
 * parallel: mark n is entry n - 1 in both. selectIndex is the one place that changes the mark, and
 * it keeps the pictures, the label and the confirm button in step with it. The button can only be
 * used with a mark above 0, and vote relies on that.
 */
#include "wfkit/WFContents/WFContentFeedback.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/WFContents/WFContentRating.h"
#include "wfkit/WFInteraction/Dialogues.h"
#include "wfkit/WFInteraction/WFInteractionManager.h"

namespace wfkit {
namespace {

constexpr int kDefaultStarCount = 5;
// Marks 4 and 5 lead to the rate box, 1 to 3 to the thanks.
constexpr int kLowestMarkToRate = 4;
constexpr double kTitleWidth = 200;
constexpr const char* kHitAction = "Feedback";

// Confirming and cancelling post the same notification, so a low mark is announced twice: as
// accepted by vote, then as refused when the thanks are answered. The action keeps a reference to
// the context, which must outlive the dialogue.
void showThanks(const Context& context) {
    const Action refuse{[&context](JsonView) { context.interactions.notificationCenter.post(kRefusedFeedback); }};
    const WFI18n& i18n = context.i18n;
    const WFFeedbackDialogue thanks{
        .title = "WFFeedback Default Thanks Dialogue Title",
        .message = i18n.t("WFFeedback Default Thanks Dialogue Message", {.values = {{"appName", i18n.t("appName")}}}),
        .actions = {{"WFFeedback Default Thanks Dialogue Confirm", refuse}},
        .cancel = refuse};
    thanks.show(context);
}

// Action::run looks for a content when it gets a stack and for a dialogue when it gets none, so
// passContentStack must agree with the kind of action. Mark 3 gets the thanks and no stack; mark 4
// gets the rate box's path and the stack.
std::vector<FeedbackStar> defaultStars(const Context& context) {
    const Action thanks{[&context](JsonView) { showThanks(context); }};
    const Action rate{context.configWF.libPath + std::string(kRatingContentPath)};
    std::vector<FeedbackStar> stars;
    for (int mark = 1; mark <= kDefaultStarCount; ++mark) {
        const bool isHigh = mark >= kLowestMarkToRate;
        stars.push_back({.label = fmt::format("WFFeedback Star{} Label", mark),
                         .action = isHigh ? rate : thanks,
                         .passContentStack = isHigh});
    }
    return stars;
}

}  // namespace

WFContentFeedbackStylesheet WFContentFeedbackStylesheet::defaults(const ConfigWF& configWF) {
    const SheetPaths sheet = ModalBoxStyles::sheet(configWF);
    ButtonStyle disabled = ModalBoxStyles::longButton(sheet);
    // The resting and the pressed look are made equal, so the disabled button does not react to a
    // finger.
    disabled.defaultImage = disabled.overImage;
    disabled.labelColor.over = disabled.labelColor.normal;
    return {.sheet = sheet,
            .later = ModalBoxStyles::shortButton(sheet),
            .confirmEnabled = ModalBoxStyles::longButton(sheet),
            .confirmDisabled = disabled};
}

// An absent title keeps the default one, and absent stars leave the list empty, which the
// constructor replaces with the usual five. The stack flag is read from inside the action's
// record, not from the star's.
FeedbackParams FeedbackParams::read(JsonView record) {
    FeedbackParams params;
    params.title = record["title"].text(params.title);
    for (const JsonView star : record["stars"].items()) {
        params.stars.push_back({.label = star["label"].text(""),
                                .action = Action::read(star["action"]),
                                .passContentStack = star["action"]["passContentStack"].boolean(false)});
    }
    return params;
}

WFContentFeedback::WFContentFeedback(WFContentStack& contentStack, const Context& context, const FeedbackParams& params)
    : WFContentFeedback(contentStack, context, params,
                        params.stylesheet.value_or(WFContentFeedbackStylesheet::defaults(context.configWF))) {}

WFContentFeedback::WFContentFeedback(WFContentStack& contentStack, const Context& context, const FeedbackParams& params,
                                     const WFContentFeedbackStylesheet& styles)
    : ModalBox(contentStack, context, styles.background),
      starsParams_(params.stars.empty() ? defaultStars(context) : params.stars) {
    boxGroup().insert(context.style.newImage({styles.sheet, ModalBoxStyles::kPanelFrame}));
    addTitle(styles.title, context.i18n.t(params.title), styles.positions.title, kTitleWidth);
    addStars(styles);
    starText_ = boxGroup().insert(context.style.newText({.style = styles.starsText}));
    starText_->setPosition(styles.positions.starsText);
    addButtons(styles);
}

// Out of range marks are clamped: with five stars, 7 becomes 5 and -1 becomes 0. Mark 3 lights the
// first three stars and turns the other two off.
void WFContentFeedback::selectIndex(int index) {
    selectedIndex_ = std::clamp(index, 0, static_cast<int>(stars_.size()));
    for (int mark = 1; StateImage<bool> * star : stars_) star->setImageState(mark++ <= selectedIndex_);
    confirmButton_->setState(selectedIndex_ > 0);
    // Without a mark there is no entry to read; the index below would be -1.
    if (selectedIndex_ == 0) return;

    const std::string& label = starsParams_[selectedIndex_ - 1].label;
    starText_->setText(label.empty() ? label : context().i18n.t(label));
}

void WFContentFeedback::onStart() {
    ModalBox::onStart();
    // Needs the stars, the text and the button, which the constructor has made by now, and brings
    // them all to the state without a mark.
    selectIndex(0);
    context().interactions.notificationCenter.post(kDisplayedFeedbackContent, runtime().wallClock());
}

void WFContentFeedback::addStars(const WFContentFeedbackStylesheet& styles) {
    auto& row = boxGroup().add<engine::Group>();
    row.anchorChildren = true;
    row.setPosition(styles.positions.stars);
    for (int mark = 1; mark <= std::ssize(starsParams_); ++mark) {
        auto& star = row.insert(context().style.newStateImage<bool>(
            {.sheet = styles.sheet, .states = {{true, "ratingstar_on"}, {false, "ratingstar_off"}}}));
        star.setPosition(styles.starOffset * (mark - 1));
        // The phase of the touch is not looked at, so each touch event on a star sets the mark
        // while the box is active.
        star.on(engine::kTouch, *this, [this, mark] {
            if (isActive()) selectIndex(mark);
            return true;
        });
        stars_.push_back(&star);
    }
}

void WFContentFeedback::addButtons(const WFContentFeedbackStylesheet& styles) {
    WFStyle& style = context().style;
    const WFI18n& i18n = context().i18n;
    boxGroup()
        .insert(style.newButton({.style = styles.later,
                                 .label = i18n.t("WFFeedback Later"),
                                 .onRelease = whileActive([this] { later(); })}))
        .setPosition(styles.positions.laterButton);

    const std::string label = i18n.t("WFFeedback Vote");
    // It has no onRelease, so vote is never reached from this state and its index stays at 0 or
    // above.
    const ButtonParams disabled{.style = styles.confirmDisabled, .label = label};
    const ButtonParams enabled{
        .style = styles.confirmEnabled, .label = label, .onRelease = whileActive([this] { vote(); })};
    confirmButton_ = boxGroup().insert(style.newStateButton<bool>({.states = {{false, disabled}, {true, enabled}}}));
    confirmButton_->setPosition(styles.positions.confirmButton);
}

void WFContentFeedback::later() {
    context().interactions.notificationCenter.post(kCancelFeedback);
    finish();
    context().analytics.sendEventHit(kPromptHitCategory, kHitAction, "Later");
}

void WFContentFeedback::vote() {
    // A copy, because the stack may have to be filled in and the stars are const. The closing step
    // takes this copy and the context, so it needs nothing from the box itself.
    FeedbackStar star = starsParams_.at(selectedIndex_ - 1);
    if (!star.contentStack && star.passContentStack) star.contentStack = contentStack();

    context().interactions.notificationCenter.post(kAcceptedFeedback);
    context().analytics.sendEventHit(kPromptHitCategory, kHitAction, "Confirm", selectedIndex_);
    finish([&context = context(), star] { star.action.run(context, star.contentStack.get()); });
}

}  // namespace wfkit

/*
 * Asks for a rating in a box whose texts come from the caller and, where absent, from the rating's
 * configuration. The texts are completed before the box is built, and one still absent then leaves
 * out its title or button. Every answer sends one analytics hit and closes the box; the
 * notifications tell the rest of the game which answer it was. The back key counts as later, but
 * is locked from the start until the box has opened.
 */
#include "wfkit/WFContents/WFContentRating.h"

#include "engine/Runtime.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/WFInteraction/Dialogues.h"
#include "wfkit/WFInteraction/WFInteractionManager.h"
#include "wfkit/WFInteraction/WFRate.h"
#include "wfkit/WFInteraction/WFRating.h"
#include "wfkit/WFWidget/ButtonOld.h"

namespace wfkit {
namespace {

constexpr double kTitleWidth = 300;
constexpr engine::Vec2 kButtonRow{0, 28};
constexpr double kButtonGap = 5;
constexpr double kBoxInset = 44;
constexpr double kSmallLabelSize = 10;

// Ties each record key to its field, for both read and completed. A text added to RateAlert needs
// a row here, or it is neither read nor given its default.
constexpr std::pair<const char*, std::optional<std::string> RateAlert::*> kTexts[] = {
    {"message", &RateAlert::message},
    {"rateButton", &RateAlert::rateButton},
    {"rateLaterButton", &RateAlert::rateLaterButton},
    {"rateCancelButton", &RateAlert::rateCancelButton},
};

RateAlert completed(RateAlert texts, const RateAlert& defaults) {
    for (const auto& [key, text] : kTexts) {
        // Only an absent text is replaced; an empty one that was given stays empty.
        if (!(texts.*text)) texts.*text = defaults.*text;
    }
    return texts;
}

}  // namespace

WFContentRatingStylesheet WFContentRatingStylesheet::defaults(const ConfigWF& configWF) {
    // Each tile is as high as the box, so its top edge is all there is to draw.
    const SheetPaths tiles = SheetPaths::of(configWF.libAssetsFolder + "WFContentRating/WFContentRatingTiles-sheet");
    const ImageSource middle{tiles, "box_wrenfoldsimple_center"};
    const ImageSource end{tiles, "box_wrenfoldsimple_left"};
    // One end picture serves both corners, mirrored by an xScale of -1. With the default width of
    // 320, the insets of 44 leave 320 - 88 = 232 for the tiled middle.
    const BorderStyle border{
        .topBorder = {.image = middle, .tiled = true, .insetLeft = kBoxInset, .insetRight = kBoxInset},
        .topLeftCorner = {.image = end},
        .topRightCorner = {.image = end, .xScale = -1}};

    const SheetPaths buttons = ModalBoxStyles::sheet(configWF);
    const Button small{ModalBoxStyles::shortButton(buttons, kSmallLabelSize)};
    return {
        .box = {.color = engine::kTransparent, .border = border, .inset = {kBoxInset, kBoxInset, kBoxInset, kBoxInset}},
        .rateLaterButton = small,
        .rateCancelButton = small,
        .rateButton = {ModalBoxStyles::longButton(buttons)}};
}

RatingParams RatingParams::read(JsonView record) {
    RatingParams params;
    // A missing key leaves its field absent rather than empty, which is what lets completed fill
    // it in later.
    for (const auto& [key, text] : kTexts) params.rateAlert.*text = record["rateAlert"][key].text();
    return params;
}

// Texts and styles are settled in the argument list, so the private constructor works on final
// values and does not ask where they came from.
WFContentRating::WFContentRating(WFContentStack& contentStack, const Context& context, const RatingParams& params)
    : WFContentRating(contentStack, context, completed(params.rateAlert, context.rating.config().rateAlert),
                      params.stylesheet.value_or(WFContentRatingStylesheet::defaults(context.configWF))) {}

WFContentRating::WFContentRating(WFContentStack& contentStack, const Context& context, const RateAlert& texts,
                                 const WFContentRatingStylesheet& styles)
    : ModalBox(contentStack, context, styles.background) {
    const auto [width, height] = styles.boxDimensions;
    boxGroup().insert(context.style.newBox({.style = styles.box, .x = 0, .y = 0, .width = width, .height = height}));
    if (texts.message) addTitle(styles.title, context.i18n.t(*texts.message), styles.titlePosition, kTitleWidth);
    addButtons(texts, styles);
}

void WFContentRating::onStart() {
    // Locked before the base class starts the box, so that the back key cannot answer while it is
    // still opening. onOpened must release it with the same object.
    context().backKey.lock(*this);
    ModalBox::onStart();
    context().interactions.notificationCenter.post(kDisplayedRateDialogue, runtime().wallClock());
}

void WFContentRating::onOpened() {
    context().backKey.unlock(*this);
}

void WFContentRating::addButtons(const RateAlert& texts, const WFContentRatingStylesheet& styles) {
    auto& row = boxGroup().add<engine::Group>();
    row.anchorChildren = true;
    row.setPosition(kButtonRow);

    // The left edge of the next button. An absent label returns before it moves, so a missing
    // button leaves no hole. Widths of 60, 60 and 100 put the centres at 30, 95 and 180, with gaps
    // of 5.
    double left = 0;
    const auto addButton = [&](const std::optional<std::string>& label, const WFContentRatingStylesheet::Button& look,
                               std::function<void()> answer) {
        if (!label) return;
        const ButtonOld::Params params{
            .style = look.style, .label = context().i18n.t(*label), .onRelease = whileActive(std::move(answer))};
        auto& button = row.add<ButtonOld>(context(), params);
        // The scale has to be set before the width is measured, since the bounds in the parent
        // include it.
        button.xScale = look.scale.x;
        button.yScale = look.scale.y;
        const double buttonWidth = button.boundsInParent().width();
        button.x = left + buttonWidth / 2;
        left += buttonWidth + kButtonGap;
    };
    // The order of these calls is the order from left to right.
    addButton(texts.rateLaterButton, styles.rateLaterButton, [this] { later(); });
    addButton(texts.rateCancelButton, styles.rateCancelButton, [this] { never(); });
    addButton(texts.rateButton, styles.rateButton, [this] { rate(); });
}

void WFContentRating::later() {
    report("Later");
    context().interactions.notificationCenter.post(kDelayedRating, true);
    finish();
}

void WFContentRating::never() {
    context().interactions.notificationCenter.post(kRefusedRating, true);
    report("Never");
    finish();
}

void WFContentRating::rate() {
    // The acceptance is posted only when WFRate::rate returns true. The hit is sent and the box
    // closed either way, so "Ok" counts presses of the button, not visits to the store.
    if (WFRate::rate(context())) context().interactions.notificationCenter.post(kAcceptedRating, true);
    report("Ok");
    finish();
}

// Keeps the category and the action the same for all three answers, so that only the label tells
// them apart.
void WFContentRating::report(const char* analyticsLabel) {
    context().analytics.sendEventHit(kPromptHitCategory, "Rating", analyticsLabel);
}

}  // namespace wfkit

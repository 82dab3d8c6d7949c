/*
 * Draws the day's clock, the category tabs with their alerts, the pause button and the balances,
 * and links them to the day by notifications. The constructor lays everything out; the HUD listens
 * only from its start, so it must be started before the day posts its first tab. A tap on a tab
 * and a request from the day take the same path, which restyles the tabs and then announces the
 * category. The clock widget keeps no time of its own and shows what it is told.
 */
#include "game/Screens/ScreenGame/Hud.h"

#include <fmt/format.h>

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "game/Utils/CurrencyHolder.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

using namespace ScreenGameStyles;

// The styles are held by reference, so they must outlive the table.
struct TabLook {
    Category category;
    const wfkit::ButtonStyle& selected;
    const wfkit::ButtonStyle& unselected;
};

/// From the top.
constexpr TabLook kTabLooks[] = {
    {Category::kMeats, HudMeatButtonEnable, HudMeatButtonDisable},
    {Category::kBreads, HudBreadButtonEnable, HudBreadButtonDisable},
    {Category::kExtras, HudExtraButtonEnable, HudExtraButtonDisable},
    {Category::kBeverages, HudSideButtonEnable, HudSideButtonDisable},
};

constexpr double kSelectedTabScale = 1.15;
/// From the tab's top left corner to its top right one, where it leaves the icon clear.
constexpr engine::Vec2 kAlertOffset{27, 8};

}  // namespace

HudClock::HudClock(const GameContext& context, const DayClockParams& params)
    : Group(context.runtime), maxTime_(params.maxTime) {
    // The anchor fixes the edge that stays put: the hours end at -13 and the minutes begin at -9,
    // so the colon keeps its place whether the hour has one digit or two.
    const auto addText = [&](const wfkit::TextStyle& style, double left, double anchor) -> wfkit::ShadowText& {
        return insert(
            context.style.newText({.style = style, .x = left, .y = 1 + yTextOffset, .anchor = {anchor, 0.5}}));
    };
    insert(context.style.newImage({kHudSheet, "holder_time"}));
    hoursText_ = addText(HudTimeText, -13, 1);
    clockTextSeparator_ = addText(HudTimeText, -11, 0.5);
    minutesText_ = addText(HudTimeText, -9, 0);
    dayPartText_ = addText(HudAMPMText, 27, 0.5);
    clockTextSeparator_->setText(":");
    setTimeText(params.initialHour, 0);
}

void HudClock::updateTimeText(double time) {
    const bool isClosingTime = time >= maxTime_;
    if (isClosingTime) setTimeColor(Yellow);
    // Each update flips the colon, which makes it blink; from closing time on it stays lit.
    clockTextSeparator_->isVisible = isClosingTime || !clockTextSeparator_->isVisible;

    // The time is a sum of sixtieths, and may fall a hair short of the half hour that it stands for.
    constexpr double kRoundingSlack = 1e-6;
    // Nineteen half hours give hour 9 and 19 % 2 * 30 = 30 minutes, so 9:30. Without the slack a
    // time just short of that would still read 9:00.
    const int halfHours = static_cast<int>((time + kRoundingSlack) / kSecsForHalfHour);
    setTimeText(halfHours / 2, halfHours % 2 * 30);
}

std::string HudClock::reading() const {
    return fmt::format("{}:{} {}", hoursText_->text(), minutesText_->text(), dayPartText_->text());
}

// Takes hours counted from midnight and shows them on a twelve-hour dial: 0 and 12 both give 12,
// and 13 gives 1. Hour 24 counts as AM again.
void HudClock::setTimeText(int hour, int minutes) {
    hoursText_->setText(std::to_string((hour + 11) % 12 + 1));
    minutesText_->setText(fmt::format("{:02}", minutes));
    dayPartText_->setText(hour % 24 < 12 ? "AM" : "PM");
}

void HudClock::setTimeColor(engine::Color color) {
    // The AM or PM text keeps its own colour.
    for (const auto& text : {hoursText_, clockTextSeparator_, minutesText_}) text->setFillColor(color);
}

Hud::Hud(const GameContext& context, const GameConfigurations& day)
    : Group(context.runtime),
      WFGameObject(context, kGameObjectNotifications),
      context_(context),
      clock_(add<HudClock>(context, day.chronometerParams)) {
    clock_.setPosition({context.screen.centerX, context.screen.screenTop + clock_.height() / 2 + 3});
    addTabs();
    // The tab is made transparent rather than left out, so it stays in the map and looking it up
    // still works. The tabs must have been added first.
    if (day.beveragesParams.trays.empty()) tab(Category::kBeverages).button.alpha = 0;
    addPauseButton();
    addHolders();
}

void Hud::onStart() {
    observe(kChangeTabNotification, [this](Category category) { changeToTab(category); });
    observe(kUpdateTimeNotification, [this](double time) { clock_.updateTimeText(time); });
    observe(kUpdateExclamationAlertNotification,
            [this](Category category, bool isShown) { tab(category).alert.isVisible = isShown; });
}

void Hud::addTabs() {
    auto& buttonGroup = add<engine::Group>();
    buttonGroup.setPosition({context_.screen.screenLeft, context_.screen.screenBottom - 160});
    // The selected tab comes to the front and overlaps its neighbours, so the alerts lie above every tab.
    auto& alertGroup = add<engine::Group>();
    // Both groups share one origin, so an alert can be placed with its button's coordinates.
    alertGroup.setPosition(buttonGroup.position());

    double top = 0;
    for (const TabLook& look : kTabLooks) {
        const auto select = [this, category = look.category] { changeToTab(category); };
        // Only the unselected state has a release handler, so tapping the tab that is already
        // chosen does not announce it again.
        auto& button = buttonGroup.insert(context_.style.newStateButton<bool>(
            {.states = {{true, {.style = look.selected}}, {false, {.style = look.unselected, .onRelease = select}}},
             .initialState = false,
             .y = top}));
        // With the anchor in the top left corner, a selected tab grows to the right and downwards,
        // and its upper left corner stays in place.
        button.setAnchor({0, 0});
        // Neighbours overlap by one unit: after a tab 40 high the next begins at 39.
        top += button.height() - 1;

        auto& alert = alertGroup.insert(context_.style.newImage({kHudSheet, "exclamationpoint"}));
        alert.isVisible = false;
        placeAlert(tabs_.emplace(look.category, Tab{button, alert}).first->second);
    }
}

void Hud::placeAlert(const Tab& tab) {
    // The offset grows with the tab: at a scale of 1.15, (27, 8) becomes (31.05, 9.2), so the
    // alert stays at the same spot of the picture.
    tab.alert.setPosition(tab.button.position() + kAlertOffset * tab.button.xScale);
    tab.alert.setScale(tab.button.xScale);
}

void Hud::addPauseButton() {
    const auto pause = [this] {
        context_.audio.playSound(kSFXGenericButton);
        context_.notifications.notify(kPauseNotification);
    };
    pauseButton_ = insert(context_.style.newButton({.style = PauseButton,
                                                    .x = context_.screen.screenLeft + 18,
                                                    .y = context_.screen.screenTop + 18,
                                                    .onRelease = pause}));
}

void Hud::addHolders() {
    const CurrencyHolderParams params{.initialState = false, .gameObjectNotifications = kGameObjectNotifications};
    auto& diamonds = add<CurrencyHolder>(context_, Currency::kDiamonds, params);
    auto& coins = add<CurrencyHolder>(context_, Currency::kCoins, params);
    diamonds.setPosition({context_.screen.screenRight - 50, context_.screen.screenTop + 17});
    // Measured from the diamonds, which therefore have to be placed first.
    coins.setPosition({diamonds.x - coins.width() - 2, diamonds.y});
    diamonds.gameObject_start();
    coins.gameObject_start();
}

void Hud::changeToTab(Category category) {
    for (const auto& [id, entry] : tabs_) {
        entry.button.setState(id == category);
        entry.button.setScale(id == category ? kSelectedTabScale : 1);
        // Done for each tab, because the one that loses the selection shrinks and its alert must
        // move back with it.
        placeAlert(entry);
    }
    tab(category).button.toFront();
    context_.audio.playSound(kSFXChooseTabFood);
    // Posted once the tabs show the new choice. The day answers by swapping the trays on the
    // counter, also when the request came from the day itself.
    context_.notifications.notify(kTabChangedNotification, category);
}

}  // namespace game

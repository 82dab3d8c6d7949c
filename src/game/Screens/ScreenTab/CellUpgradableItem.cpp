/*
 * Shows one upgradable and takes it through a cycle: bought with coins, waiting on a clock, then
 * claimed, or hurried with diamonds. The clock and the level hold the truth, and `clockState_` is
 * derived from them. buy sets a clock, whose announcements come in through followClock, while
 * claim and hurry both end in completeLevel, which raises the level and clears the clock. Every
 * change of state goes through setState, which redraws the cell, and a maxed item stays completed
 * whatever state is asked for.
 */
#include "game/Screens/ScreenTab/CellUpgradableItem.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "game/GameContext.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Screens/ScreenTab/CellRequests.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "game/Screens/ScreenTab/UpgradeAlert.h"
#include "game/Utils/BulletsIndicator.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace game {

using namespace ScreenTabStyles;

namespace {

/// A touch that has gone this far is the list's.
constexpr double kDragDistance = 10;

bool isDrag(const engine::TouchEvent& touch) {
    // Measured in a straight line from where the touch began: 6 across and 8 down make 10, which
    // already counts as a drag.
    return std::hypot(touch.position.x - touch.start.x, touch.position.y - touch.start.y) >= kDragDistance;
}

/// A button that hands a drag over to the list that it is in.
wfkit::ButtonParams listControl(const wfkit::ButtonStyle& style, std::function<void()> action = {}) {
    // `action` may be empty, as for three of the four backgrounds: a tap then does nothing, but a
    // drag still goes to the list.
    return {.style = style,
            .onRelease =
                [action](const wfkit::ButtonEvent& touch) {
                    // Checked again on release, so that a finger lifted after a long move neither
                    // buys nor claims.
                    if (action && !isDrag(touch)) action();
                },
            .onDrag =
                [](const wfkit::ButtonEvent& touch) {
                    if (isDrag(touch)) touch.button->loseFocus();
                }};
}

/// A damaged save or a clock set far back can leave any time at all, which must still fit the slot and an integer.
std::string clockText(double secondsLeft) {
    constexpr double kLongestShown = 10'000 * 3600 - 1;
    // Clamped before the cast, because converting a double that does not fit an integer is
    // undefined. The comparison is also false for a NaN, which becomes 0. The longest time shows
    // as 9999:59:59, and 3725 seconds show as 01:02:05.
    const auto seconds = static_cast<long long>(secondsLeft > 0 ? std::min(secondsLeft, kLongestShown) : 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace

CellUpgradableItem::CellUpgradableItem(const GameContext& context, UpgradableKind kind)
    : Group(context.runtime),
      WFGameObject(context),
      context_(context),
      kind_(kind),
      upgradable_(context.upgradables[kind]) {
    // The order matters: the action buttons are placed by the background's height, and setState
    // needs every part to exist. The cell begins as deactivated, and onStart corrects that if
    // there is a clock.
    addBackground();
    picture_ = add<Group>();
    picture_->y = -5;
    addActionButtons();
    addBullets();
    addTimeHolder();
    setState(State::kDeactivated);
}

const wfkit::Button* CellUpgradableItem::actionButton() const {
    // A completed item has no entry in the map, where `at` would throw.
    return clockState_ == State::kCompleted ? nullptr : actionButtons_.at(clockState_);
}

void CellUpgradableItem::addBackground() {
    background_ = insert(context_.style.newStateButton<State>(
        {.states = {{State::kDeactivated, listControl(button::UpgradableBGButtonRed, [this] { explain(); })},
                    {State::kActivated, listControl(button::UpgradableBGButtonBlue)},
                    {State::kFinished, listControl(button::UpgradableBGButtonGreen)},
                    {State::kCompleted, listControl(button::UpgradableBGButtonRedInactive)}}}));
}

void CellUpgradableItem::addActionButtons() {
    const auto addAction = [this](State state, const wfkit::ButtonParams& params) {
        wfkit::Button& added = insert(context_.style.newButton(params));
        // Half the background's height down, so the background must be there first.
        added.setPosition({-1, background_->height() / 2});
        actionButtons_[state] = &added;
    };
    addAction(State::kDeactivated, listControl(button::coinButton, [this] { buy(); }));
    addAction(State::kActivated, listControl(button::diamondButton, [this] { hurry(); }));
    addAction(State::kFinished, listControl(button::ClaimButton, [this] { claim(); }));
    // Set once here, as setState rewrites the labels of the other two buttons but not this one.
    actionButtons_[State::kFinished]->setLabel("CLAIM");
}

void CellUpgradableItem::addBullets() {
    const wfkit::Sheet sheet = context_.style.loadSheet(upgradesImageSheet);
    // Captures the local `sheet` by reference, so it must not be called after this method returns.
    const auto newBullet = [&](int) {
        const auto frames = [&](const char* name) {
            return wfkit::frameIndexesFromImageSheetByName(*sheet.sheetInfo, {name});
        };
        return context_.sheets.newSprite(sheet, {{"on", frames("item_levelon")}, {"off", frames("item_leveloff")}});
    };
    bullets_ = add<BulletsIndicator>(BulletsParams{
        .bulletsCount = upgradable_.getMaxLevel(), .bulletForIndex = newBullet, .bulletOffset = {.y = -10}});
    bullets_->setPosition({37, 24});
}

void CellUpgradableItem::addTimeHolder() {
    timeHolder_ = add<Group>();
    timeHolder_->insert(context_.style.newImage({upgradesImageSheet, "itemslot_timer"})).xScale = 1.2;
    timeText_ = timeHolder_->insert(context_.style.newText({.style = text::ClockTimer, .y = 1 + yTextOffset}));
}

void CellUpgradableItem::onStart() {
    keepUntilStop(context_.notifications.registerListener(
        kUpgradesClocks, {nameOf(kind_)}, [this](const wfkit::Clock& clock, std::string_view) { followClock(clock); }));
    // The listener hears later announcements, so a clock that already exists is applied by hand.
    // Without one the cell keeps its present state.
    if (const auto clock = context_.upgradeClocks.getClock(nameOf(kind_))) followClock(*clock);
}

void CellUpgradableItem::followClock(const wfkit::Clock& clock) {
    const wfkit::ClockValues values = context_.upgradeClocks.getValuesOf(clock);
    // The text changes at each announcement, but the state just when it differs, because setState
    // rebuilds the picture. The same check on the finished branch keeps the alert from being sent
    // again while the clock stays at its end.
    if (values.elapsedFraction < 1) {
        timeText_->setText(clockText(values.secondsLeft()));
        if (clockState_ != State::kActivated) setState(State::kActivated);
    } else if (clockState_ != State::kFinished) {
        setState(State::kFinished);
        context_.notifications.notify(updateAlertNotification);
    }
}

void CellUpgradableItem::setState(State state) {
    // Decided here, so that callers need not ask whether the last level has been reached.
    clockState_ = upgradable_.isMaxed() ? State::kCompleted : state;
    const UpgradableLevelInfo info = upgradable_.getLevelInfo();

    // Cleared first, or the pictures of earlier levels would pile up. A level without an image
    // name is left with no picture.
    picture_->removeChildren();
    if (!info.upgradableImageName.empty()) {
        picture_->insert(context_.style.newImage({upgradesImageSheet, info.upgradableImageName}));
    }
    bullets_->setIndex(upgradable_.getLevel());
    background_->setState(clockState_);
    timeHolder_->isVisible = clockState_ == State::kActivated;

    // Both prices are renewed even while their buttons are hidden, as they change with the level.
    actionButtons_[State::kDeactivated]->setLabel(std::to_string(info.params.upgradeSoftCurrencyPrice));
    actionButtons_[State::kActivated]->setLabel(std::to_string(info.params.upgradeHardCurrencyHurryPrice));
    for (const auto& [shownIn, action] : actionButtons_) {
        action->isVisible = shownIn == clockState_;
        // A finger that is on the diamonds when the wait ends must not pay them.
        action->setEnabled(action->isVisible);
    }
}

void CellUpgradableItem::explain() {
    const UpgradableLevelInfo info = upgradable_.getLevelInfo();
    explainCell(context_, *this, info.infoTitle, info.infoDescription);
}

void CellUpgradableItem::buy() {
    // Copied before anything changes, so the price that is checked is also the one that is taken.
    const UpgradableParams params = upgradable_.getLevelInfo().params;
    if (!canPay(Currency::kCoins, params.upgradeSoftCurrencyPrice)) return;
    context_.audio.playSound(kSFXUpgradeButton);
    {
        // Saved as one, so that no end in between starts an upgrade unpaid.
        const auto together = context_.tableToDisk.together();
        // The new clock is announced at once, which changes the state.
        context_.upgradeClocks.setClock(kind_, params.upgradeTime);
        context_.credits.removeCredits(kCreditCoins, params.upgradeSoftCurrencyPrice);
    }
    // Sent once the joint save has closed, with the coins already taken.
    context_.notifications.notify(kUpdateCoinsAmount);
    report("Upgrade");
}

void CellUpgradableItem::hurry() {
    // Read before completeLevel, after which the level info would be that of the next level.
    const int price = upgradable_.getLevelInfo().params.upgradeHardCurrencyHurryPrice;
    if (!canPay(Currency::kDiamonds, price)) return;
    context_.audio.playSound(kSFXHurryButton);
    {
        // Saved as one, so that no end in between takes the diamonds and leaves the wait.
        const auto together = context_.tableToDisk.together();
        context_.credits.removeCredits(kCreditDiamonds, price);
        context_.notifications.notify(kUpdateDiamondsAmount);
        // Opens a joint save of its own inside this one. The outer one must last until it returns,
        // so that the payment, the new level and the cleared clock belong together.
        completeLevel();
    }
    report("Hurry Upgrade");
}

void CellUpgradableItem::claim() {
    context_.audio.playSound(kSFXClaimButton);
    completeLevel();
    report("Claim Upgrade");
}

bool CellUpgradableItem::canPay(Currency currency, int price) {
    if (affordOrOfferShop(context_, currency, price)) return true;
    // Heard on a refusal; a payment that goes through has its own sound in buy or hurry.
    context_.audio.playSound(kSFXGenericButton);
    return false;
}

void CellUpgradableItem::completeLevel() {
    {
        // The level and the end of its clock are saved as one: apart, an end in between would let the same clock be
        // claimed twice, or in the other order lose the upgrade.
        const auto together = context_.tableToDisk.together();
        // Free of charge because buy has already taken the coins, and hurry the diamonds.
        upgradable_.upgrade(kChargeCreditsFree);
        context_.upgradeClocks.clearClock(kind_);
    }
    // Follows the upgrade, so that the new level's picture and prices are read. With a maximum of
    // 3, going from 2 to 3 ends in kCompleted and not in the state asked for here.
    setState(State::kDeactivated);
    context_.notifications.notify(updateAlertNotification);
}

void CellUpgradableItem::report(const std::string& action) {
    context_.analytics.sendEventHit("Upgrades", action, upgradable_.name());
}

}  // namespace game

/*
 * Settles a finished day on screen. The constructor shows the day's totals, onStart sets off the
 * delayed experience and the stamp over a doubled profit, and onStop or a leaving application pays
 * what is still open. Experience passes through addExperience, where gain_ turns later calls into
 * plain reads. Level rewards are requested from two sides, by the level display through
 * payOrRecall and by payWhatIsOwed; paidUnseen_ hands the diamonds of the second over to the
 * first.
 */
#include "game/Screens/ScreenTab/ContentEndGameTab.h"

#include "engine/Runtime.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenTab/CellStatusInfo.h"
#include "game/Screens/ScreenTab/LevelInfoDisplay.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "game/Utils/ExperienceMeter.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "game/WFConfig/WFRatingConfig.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/WFAds/WFAds.h"
#include "wfkit/WFInteraction/WFRating.h"

namespace game {

// The row starts with the plain profit even when it is doubled; stampProfit writes the doubled
// figure later. dayExperience_ is worked out once, for both the display and the analytics.
ContentEndGameTab::ContentEndGameTab(const GameContext& context, const TabParams& tabParams,
                                     const EndGameParams& results)
    : TabContent(context, tabParams),
      results_(results),
      dayExperience_(experienceForDay(results)),
      resultsRow_(add<CellStatusInfo>(context,
                                      DayStatistics{results.totalSales, results.totalProfit, results.totalSatisfaction},
                                      "LAST DAY", ScreenTabStyles::text::TabTitle)) {
    resultsRow_.setPosition(CellStatusInfo::kPlaceInTab);
    // Given the day's experience, the display shows that gain instead of the total and holds back
    // its share button until the bar has finished.
    gameObject_insert(add<LevelInfoDisplay>(context, dayExperience_, [this](int level) { return payOrRecall(level); }));
    // A day that ended at zero or with a loss is not doubled, whatever the flag says.
    if (doublesProfit()) payProfitAgain();
    reportDay();
    context.rating.logEvent(kEndDayEvent, results.day);
}

void ContentEndGameTab::onStart() {
    // If the tab is left within this second, payWhatIsOwed has added the experience already and
    // this call changes nothing.
    startTimer(1000ms, [this] { addExperience(); });
    if (doublesProfit()) stampProfit();
    // Nothing stops a tab when the application goes.
    keepUntilStop(runtime().events().on(engine::kSystem, [this](const engine::SystemEvent& event) {
        if (event.isLeaving()) payWhatIsOwed();
    }));
    context_.ads.showInterstitialIfNoCredits("GameOverScreen");
}

void ContentEndGameTab::onStop() {
    // Must come before the notification below, so that the level read there includes the day's
    // experience.
    payWhatIsOwed();
    // The bar has stopped by now, perhaps before there was a gain for it to announce.
    context_.notifications.notify(updateLevelNotification, context_.experienceManager.getCurrentLevel());
    // Drops the request made in onStart if it is still waiting when the tab stops.
    context_.ads.ignorePendingInterstitial();
}

void ContentEndGameTab::payProfitAgain() {
    // Paid before the notification, which carries no amount, so that a listener who looks up the
    // balance finds the new one.
    context_.gameManager.payOwedProfit();
    context_.notifications.notify(kUpdateCoinsAmount);
}

void ContentEndGameTab::reportDay() {
    using wfkit::WFAnalytics;
    WFAnalytics& analytics = context_.analytics;
    const int served = results_.totalSatisfiedCustomer;
    // The count goes out twice, as text for the label and as a number for the value.
    analytics.sendEventHit("Game Over", "Customers Correctly Served", std::to_string(served), served);
    analytics.sendSegmentedValueHit("Game Over", "XP Earned", WFAnalytics::buildSegments(10, 500), dayExperience_);
    analytics.sendSegmentedValueHit("Game Over", "Coins Profit", WFAnalytics::buildSegments(10, 1000),
                                    results_.totalProfit);
}

// The image shrinks from four times its size onto the row, and the figure changes when it lands: a
// profit of 120 then reads 240. This is for show; the money was paid in the constructor. The
// easing keeps nearly all the movement for the end, so the sound at 800 ms falls just before the
// landing at 1000 ms.
void ContentEndGameTab::stampProfit() {
    transitionFrom(resultsRow_.addDoubledImage(),
                   {.xScale = 4,
                    .yScale = 4,
                    .alpha = 0,
                    .time = 1000ms,
                    .transition = engine::easing::inExpo,
                    .onComplete = [this] { resultsRow_.setProfit(2 * results_.totalProfit); }});
    startTimer(800ms, [this] { context_.audio.playSound(kSFXStamp); });
}

const ExperienceUpdate& ContentEndGameTab::addExperience() {
    // The timer, a leaving application and onStop may get here in any order; the first one adds
    // the experience and the others read the same gain.
    if (!gain_) gain_ = context_.gameManager.addOwedExperience();
    return *gain_;
}

void ContentEndGameTab::payWhatIsOwed() {
    const ExperienceUpdate& gain = addExperience();
    // The level the day began at is left out: going from 3 to 5 asks for 4 and 5, and a day
    // without a new level asks for nothing. A level with no diamonds to give leaves no entry.
    for (int level = gain.initialLevel + 1; level <= gain.finalLevel; ++level) {
        if (const std::optional<int> diamonds = context_.gameManager.giveRewardForLevel(level)) {
            paidUnseen_[level] = *diamonds;
        }
    }
}

std::optional<int> ContentEndGameTab::payOrRecall(int level) {
    // Taking the entry out means its diamonds are shown once; a level without an entry is paid
    // now.
    if (const auto paid = paidUnseen_.extract(level)) return paid.mapped();
    return context_.gameManager.giveRewardForLevel(level);
}

}  // namespace game

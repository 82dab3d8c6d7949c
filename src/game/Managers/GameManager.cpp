/*
 * Holds the game's progress in one record, read and repaired at construction and written back
 * whole when it changes. The next day's configuration is put together from that record, the stock,
 * the upgrades, the credits and the player's level. Debts move in a fixed order: `owe` notes them,
 * `payOwedProfit` and `addOwedExperience` pay them, and the levels reached then wait for
 * `giveRewardForLevel`. These three paying methods clear the debt and save inside one group of
 * disk writes.
 */
#include "game/Managers/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/Configs/LevelTable.h"
#include "game/Configs/Tuning.h"
#include "game/Constants.h"
#include "game/GameContext.h"
#include "game/Managers/CustomerManager.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Managers/StockManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Managers/Upgradables.h"
#include "game/WFConfig/WFCreditsConfig.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Economy/WFTagsManager.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace game {
namespace {

using enum UpgradableKind;
using wfkit::JsonView;

constexpr int kSecsForHour = 2 * kSecsForHalfHour;

// The position in the list is the level. `giveRewardForLevel` falls back on the last entry, so the
// table needs at least one.
std::vector<int> parseDiamondRewards(const wfkit::TagTable& table) {
    std::vector<int> rewards;
    for (const JsonView reward : tuning::list(table["progression"], "progression")) {
        rewards.push_back(static_cast<int>(tuning::checkedNumber(reward, "a level's reward", {})));
    }
    return rewards;
}

std::vector<GameManager::EventChance> parseEventChances(const wfkit::TagTable& table) {
    std::vector<GameManager::EventChance> rows;
    for (const JsonView row : table["progression"].items()) {
        rows.push_back({tuning::integer(row, "level"), tuning::number(row, "chance", tuning::kChance)});
    }
    return rows;
}

}  // namespace

GameManager::GameManager(const GameContext& context, std::string key)
    : context_(context),
      key_(std::move(key)),
      diamondRewardForLevel_(context.tags.parseTable("kDiamondRewardForLevel", parseDiamondRewards)),
      eventChanceForLevel_(context.tags.parseTable("kEventChanceForLevel", parseEventChances)) {
    // The order matters: `load` sets a damaged save aside before `save` overwrites it, and
    // `settle` needs the loaded record. As `settle` may pay at once, the context's credits and
    // experience manager must be ready before this object is built.
    load();
    save();
    settle();
}

GameConfigurations GameManager::getGameConfigurations() const {
    const StockManager& stock = context_.stockManager;
    const StockRecord& left = record_.productsAmount;
    const SessionBoosts boosts = sessionBoosts();
    return {.boosts = boosts,
            .customersData = context_.customerManager.getGeneralCustomerData(boosts),
            .styleData = record_.style,
            .chronometerParams = dayClockParams(),
            .trayStackParams = stock.getTrayStackData(left),
            .breadParams = stock.getAllAvailableData(Category::kBreads, left),
            .meatParams = stock.getAllAvailableData(Category::kMeats, left),
            .extrasParams = stock.getAllAvailableData(Category::kExtras, left),
            .beveragesParams = stock.getAllAvailableData(Category::kBeverages, left),
            .grillConfig = {.level = context_.upgradables.paramsOf(kUpgradableGrillSize).grillSize,
                            .cookTime = context_.upgradables.paramsOf(kUpgradableGrillCookTime).cookTime},
            .day = record_.day,
            .chanceOfEvent = chanceOfEvent()};
}

void GameManager::resetAllBoosts() {
    for (const BoostInfo& boost : kBoosts) context_.credits.setCredits(boost.credit, 0, wfkit::Save::kLater);
    context_.credits.saveCredits();
}

void GameManager::saveGame(const DayRecord& day) {
    record_.day = day.day + 1;
    record_.statistics[day.day] = day.statistics;
    record_.productsAmount = day.productsAmount;
    save();
}

void GameManager::saveStyle(DecorStyle style) {
    record_.style.set(style);
    save();
}

std::vector<DayStatistics> GameManager::getStatistics() const {
    std::vector<DayStatistics> days;
    for (const auto& [day, statistics] : record_.statistics) days.push_back(statistics);
    return days;
}

std::vector<DayStatistics> GameManager::getStatisticsForNumberOfDays(int days) const {
    const std::vector<DayStatistics> all = getStatistics();
    // With 10 days recorded, 7 gives the entries at index 3 to 9, 11 gives none, and 0 passes the
    // check as an empty range.
    if (days < 0 || days > std::ssize(all)) return {};
    return {all.end() - days, all.end()};
}

DayStatistics GameManager::calculateStatisticsData(std::span<const DayStatistics> days) {
    DayStatistics total;
    double satisfaction = 0;
    for (const DayStatistics& day : days) {
        total.income += day.income;
        total.profit += day.profit;
        satisfaction += day.satisfactionRate;
    }
    // Without days the division below would be 0 by 0, and the cast of its result undefined.
    // Otherwise halves round away from zero: 80 and 85 give 82.5, stored as 83.
    if (days.empty()) return total;
    total.satisfactionRate = static_cast<int>(std::round(satisfaction / static_cast<double>(days.size())));
    return total;
}

void GameManager::updateProfitOfDay(int profit, int day) {
    // `[]` would add an entry for an unknown day, which `decodeGameState` would then count as
    // played.
    const auto statistics = record_.statistics.find(day);
    if (statistics == record_.statistics.end()) return;
    statistics->second.profit = profit;
    save();
}

std::optional<int> GameManager::giveRewardForLevel(int level) {
    record_.owed.levels.erase(level);
    // The insertion is the guard against paying twice: it fails for a level already in
    // `levelRewards`.
    if (!record_.levelRewards.insert(level).second) return std::nullopt;
    const auto together = context_.tableToDisk.together();

    // With 3 rewards listed, level 2 takes index 1, while level 7 takes the last.
    const bool isListed = level >= 1 && level <= std::ssize(diamondRewardForLevel_);
    const int diamonds =
        isListed ? diamondRewardForLevel_[static_cast<std::size_t>(level - 1)] : diamondRewardForLevel_.back();
    context_.credits.addCredits(kCreditDiamonds, diamonds);
    context_.notifications.notify(kUpdateDiamondsAmount);
    save();
    return diamonds;
}

void GameManager::owe(const DayPayment& payment) {
    const auto together = context_.tableToDisk.together();
    // Must come before the assignment, which replaces the whole payment and would drop an older
    // debt.
    settle();
    record_.owed = payment;
    save();
}

int GameManager::payOwedProfit() {
    // Clearing the debt while reading it makes a second call return 0 without paying. An owed 120
    // adds 120 coins and stores 240 as the day's profit.
    const int profit = std::exchange(record_.owed.profit, 0);
    if (profit == 0) return 0;
    const auto together = context_.tableToDisk.together();
    context_.credits.addCredits(kCreditCoins, profit);
    // Needed although `updateProfitOfDay` saves too: that method returns without saving when the
    // day has no statistics.
    save();
    updateProfitOfDay(2 * profit, record_.owed.day);
    return profit;
}

ExperienceUpdate GameManager::addOwedExperience() {
    ExperienceManager& experience = context_.experienceManager;
    const int gain = std::exchange(record_.owed.experience, 0);
    // Skips `increaseExp`, which would post an update even for a gain of nothing.
    if (gain == 0) {
        const double percent = experience.getCurrentExpPercent();
        return {experience.getCurrentLevel(), experience.getCurrentLevel(), percent, percent};
    }
    const auto together = context_.tableToDisk.together();
    const ExperienceUpdate update = experience.increaseExp(gain);
    // A rise from level 3 to 5 notes 4 and 5. The starting level is left out, as it was reached
    // earlier.
    for (int level = update.initialLevel + 1; level <= update.finalLevel; ++level) {
        if (!record_.levelRewards.contains(level)) record_.owed.levels.insert(level);
    }
    save();
    return update;
}

void GameManager::settle() {
    if (record_.owed.isSettled()) return;
    const auto together = context_.tableToDisk.together();
    payOwedProfit();
    addOwedExperience();
    // Loops over a copy, because `giveRewardForLevel` erases the level from `owed.levels` and
    // would invalidate the iterator. It has to follow `addOwedExperience`, which may have just
    // added levels.
    for (const int level : std::set(record_.owed.levels)) giveRewardForLevel(level);
    record_.owed = {};
    save();
}

void GameManager::resetGame() {
    // One saved change: a kill at any moment finds the old game or the new one, never a mix of the two.
    const auto together = context_.tableToDisk.together();
    // This also drops unpaid debts and forgets the rewarded levels, so the new game pays their
    // diamonds again.
    record_ = {};
    save();
    resetCredits();
    context_.upgradeClocks.reset();
    context_.upgradables.resetLevels();
    context_.experienceManager.reset();
    context_.tutorialManager.reset();
}

SessionBoosts GameManager::sessionBoosts() const {
    SessionBoosts boosts;
    // `flag` points to a member of `SessionBoosts`, so each boost sets its own switch; any balance
    // above 0 turns it on.
    for (const BoostInfo& boost : kBoosts) boosts.*boost.flag = context_.credits.getCredits(boost.credit) > 0;
    return boosts;
}

DayClockParams GameManager::dayClockParams() const {
    const UpgradableParams hours = context_.upgradables.paramsOf(kUpgradableDayTime);
    // The upgrade gives hours and the clock counts seconds: at ten to the hour, a start at 8
    // becomes 80.
    const wfkit::ChronometerParams clock{.tick = 500ms,
                                         .initialTime = static_cast<double>(hours.startHour * kSecsForHour),
                                         .maxTime = static_cast<double>(hours.finishHour * kSecsForHour)};
    return {clock, hours.startHour, hours.finishHour};
}

double GameManager::chanceOfEvent() const {
    const auto row = lastReached(eventChanceForLevel_, context_.experienceManager.getCurrentLevel());
    return row ? row->chance : 0;
}

void GameManager::resetCredits() {
    wfkit::WFCredits& credits = context_.credits;
    // Coins and diamonds may have been paid for, so they are only topped up.
    for (const auto& [name, balance] : initialCurrencies(context_.tags)) {
        // Against a starting amount of 20, a balance of 50 stays and one of 5 rises to 20.
        credits.setCredits(name, std::max(credits.getCredits(name), balance), wfkit::Save::kLater);
    }
    for (const auto& [name, balance] : initialCredits()) credits.setCredits(name, balance, wfkit::Save::kLater);
    credits.saveCredits();
}

void GameManager::load() {
    const JsonView saved = context_.settings.read(key_);
    record_ = decodeGameState(saved);
    // Encoding the decoded record again shows whether decoding dropped or corrected anything. If
    // so, the saved original is kept aside before the constructor writes over it. An absent save
    // is a new game and needs no repair.
    const bool neededRepair = saved.exists() && encodeGameState(record_) != saved.json();
    if (neededRepair) context_.settings.keepAside(key_);
}

void GameManager::save() {
    context_.settings.write(key_, encodeGameState(record_));
}

}  // namespace game

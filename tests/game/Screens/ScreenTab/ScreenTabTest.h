/// The fixture for the between-days scene.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ScreensTest.h"
#include "support/engine/RecordingTracker.h"
#include "support/game/MenuPlayer.h"
#include "wfkit/Economy/WFCredits.h"

namespace game {

class ScreenTabTest : public ScreensTest {
protected:
    // Runs after the base constructor, which sets this to true, so these tests start without the
    // title.
    ScreenTabTest() { opensTitle = false; }

    void enter(engine::Scenes::Params params = nullptr) {
        context().runtime.scenes().gotoScene(std::string(tabScreenFile), std::move(params));
        step();
        menus.waitForScreen();
    }

    /// Saves the next day as played with what it owes, as the day does at its end, and enters with its results.
    void endDay(const DayStatistics& statistics, bool doubledProfit = false) {
        const auto results = std::make_shared<EndGameParams>();
        // Read before saveDays, because saving moves the game on to the next day and the results
        // belong to the one just played.
        results->day = context().gameManager.getCurrentDay();
        results->totalSales = statistics.income;
        results->totalProfit = statistics.profit;
        results->totalSatisfaction = statistics.satisfactionRate;
        results->doubledProfit = doubledProfit;
        saveDays(1, statistics);
        context().gameManager.owe(paymentFor(*results));
        enter(results);
    }

    // Asks for the current day anew on each round, so the saved days follow one another. No
    // payment is owed for them, unlike in endDay.
    void saveDays(int count, const DayStatistics& statistics) {
        GameManager& game = context().gameManager;
        while (count-- > 0) game.saveGame({.day = game.getCurrentDay(), .statistics = statistics});
    }

    // The experience still missing for the level, rounded up so that adding it is enough: a gap of
    // 150.5 gives 151. A level already passed gives zero or less.
    int experienceUpTo(int level) {
        ExperienceManager& experience = context().experienceManager;
        return static_cast<int>(std::ceil(experience.getExperienceForLevel(level) - experience.getCurrentExperience()));
    }
    void reachLevel(int level) { context().experienceManager.increaseExp(experienceUpTo(level)); }

    double coins() { return context().credits.getCredits(kCreditCoins); }
    double diamonds() { return context().credits.getCredits(kCreditDiamonds); }
    void setPurse(double coinCount, double diamondCount) {
        context().credits.setCredits(kCreditCoins, coinCount);
        context().credits.setCredits(kCreditDiamonds, diamondCount);
    }

    // Compares whole texts, so "LEVEL" does not match a shown "LEVEL UP".
    bool shows(const std::string& text) { return std::ranges::count(shownTexts(), text) > 0; }

    // Throws on none as well as on several, so a test cannot go on with the wrong object.
    template <class T>
    T& only() {
        const std::vector<T*> found = findAll<T>();
        engine::require(found.size() == 1, "there is not exactly one");
        return *found.front();
    }

    support::RecordingTracker& tracker = device.plugins().install(std::make_shared<support::RecordingTracker>());
    support::MenuPlayer menus{*this};
};

}  // namespace game

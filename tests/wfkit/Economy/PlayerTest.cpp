/*
 * Exercises balances, experience levels, game levels, lives and high scores, mostly by changing a
 * manager, ending the run with kill or restart and building another over the same storage. The
 * fixtures' manager() functions return short-lived managers by value, so what links two of them is
 * the data in context(), not the objects. Announcements and posted scores are turned into short
 * strings, so one list comparison checks both content and order. The lives tests need just a
 * dispatcher and store nothing.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/wfkit/LibraryTest.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Economy/WFGameLevelsManager.h"
#include "wfkit/Economy/WFGameLivesManager.h"
#include "wfkit/Economy/WFHighScoresManager.h"
#include "wfkit/Economy/WFPlayerLevelManager.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

using engine::Json;
using testing::ElementsAre;
using enum ProgressionType;

using Credits = support::LibraryTest;

TEST_F(Credits, StartingBalancesFillOnlyWhatIsMissing) {
    Balances initial{{"coins", 100}, {"boost", 1}};
    // initial is captured by reference, so the gems added further down are seen by the second
    // boot.
    config.credits = [&](WFTagsManager&) { return WFCreditsConfig{initial}; };
    boot();
    EXPECT_EQ(support::SavedFiles(device).row("WFCreditsFile.json"), R"({"boost":1,"coins":100})");

    // Balances are not held at zero: 100 - 130.5 gives -30.5. Without an amount, the calls below
    // remove or add one.
    EXPECT_EQ(context().credits.removeCredits("coins", 130.5), -30.5);
    EXPECT_EQ(context().credits.removeCredits("boost"), 0);
    EXPECT_EQ(context().credits.addCredits("style"), 1);
    context().credits.deleteCredits("style");
    EXPECT_THROW(context().credits.addCredits("coins", std::nan("")), engine::Error);
    initial["gems"] = 5;
    kill();
    boot();
    // A stored 0 or negative balance counts as present, so boost and coins keep their values and
    // just gems is filled in. The deleted style leaves no entry, and the refused NaN did not touch
    // coins.
    EXPECT_EQ(support::SavedFiles(device).row("WFCreditsFile.json"), R"({"boost":0,"coins":-30.5,"gems":5})");
}

class PlayerLevel : public support::LibraryTest {
protected:
    // The subscription is held by the fixture, not by the manager, so events from a temporary
    // manager and from a later one land in the same list. "level 2 at 10 of 100" reads as level,
    // current experience and the threshold of the next level.
    WFPlayerLevelManager manager(PlayerLevelParams params) {
        listening_ = runtime().events().on(kPlayerLevel, [this](const PlayerLevelEvent& event) {
            const bool rose = event.phase == PlayerLevelEvent::Phase::kLevelIncrease;
            events.push_back(fmt::format(
                "{} at {} of {}",
                rose ? fmt::format("level {}", event.currentLevel) : fmt::format("gain {}", event.increasedExperience),
                event.currentExperience, event.experienceToLevelUp));
        });
        return {context().settings, runtime().events(), std::move(params)};
    }
    // Entry n - 1, counted from zero, is what level n costs beyond the level before it. With the
    // initial 10 this default puts levels 2 to 5 at 10, 100, 190 and 310, the numbers the tests
    // below rely on.
    static PlayerLevelParams tabled(std::vector<double> table = {0, 10, 90, 90, 120}) {
        return {.initialExperienceToLevelUp = 10,
                .experienceProgression = {.type = kTabledProgression, .progressionTable = std::move(table)}};
    }

    std::vector<std::string> events;

private:
    engine::Subscription listening_;
};

TEST_F(PlayerLevel, EachProgressionGivesItsThresholds) {
    // The thresholds of levels 3, 4 and 5, counted up from level 2 at 1500. By default each step
    // is 1.32 times the last: 1980, 2613.6, 3449.952. The geometric steps are 3000, then 4000
    // twice, as the ceiling cuts off 6000. The linear ones are 1600, 1700 and 1750, where the
    // ceiling cuts off 1800. The short table repeats its last entry, 30, for level 5.
    const std::pair<ExperienceProgression, std::vector<double>> cases[] = {
        {{}, {3480, 6093.6, 9543.552}},
        {{.type = kGeometricProgression, .base = 2, .ceiling = 4000}, {4500, 8500, 12500}},
        {{.type = kLinearProgression, .base = 100, .ceiling = 1750}, {3100, 4800, 6550}},
        {{.type = kConstantProgression, .base = 7}, {1507, 1514, 1521}},
        {{.type = kTabledProgression, .progressionTable = {0, 0, 5, 30}}, {1505, 1535, 1565}},
    };
    for (const auto& [progression, thresholds] : cases) {
        WFPlayerLevelManager levels = manager({.experienceProgression = progression});
        // The highest first, so that it is computed across a gap.
        for (const int level : {5, 3, 4}) EXPECT_DOUBLE_EQ(levels.getExperienceForLevel(level), thresholds[level - 3]);
        // Computed thresholds are stored and would win over the next progression, so they are
        // cleared after each case.
        levels.reset();
    }
}

TEST_F(PlayerLevel, OneGainRaisesLevelsOneAtATimeAndSurvivesACrash) {
    manager(tabled()).increaseExperience(150);
    kill();
    WFPlayerLevelManager levels = manager(tabled());
    // 150 passes the thresholds 10 and 100, which makes level 3 with 150 - 100 = 50 inside it. The
    // level spans 190 - 100 = 90.
    EXPECT_EQ(levels.getExperienceDelta(), 50);
    EXPECT_EQ(levels.getExperienceDeltaToLevelUp(), 90);

    // A negative gain is ignored without an event. The 40 then lands exactly on 190, and reaching
    // a threshold is enough to rise. The gain told at the end is what remains after the last
    // level-up, hence 50 and then 0.
    levels.increaseExperience(-5);
    levels.increaseExperience(40);
    EXPECT_THAT(events, ElementsAre("level 2 at 10 of 100", "level 3 at 100 of 190", "gain 50 at 150 of 190",
                                    "level 4 at 190 of 310", "gain 0 at 190 of 310"));

    // reset returns the state from before it, while a new manager finds the cleared one.
    EXPECT_EQ(levels.reset().currentLevel, 4);
    EXPECT_EQ(manager(tabled()).getCurrentExperience(), 0);
}

TEST_F(PlayerLevel, ALevelUpListenerMayDestroyTheManager) {
    // Held by pointer so that the listener can destroy it while increaseExperience is still
    // running. The 150 would otherwise raise two levels and announce a remaining gain.
    auto levels = std::make_unique<WFPlayerLevelManager>(context().settings, runtime().events(), tabled());
    int heard = 0;
    const auto listening = runtime().events().on(kPlayerLevel, [&] { ++heard, levels.reset(); });
    levels->increaseExperience(150);
    EXPECT_EQ(heard, 1) << "a gain that would raise more levels stops with the manager";
}

TEST_F(PlayerLevel, StoredThresholdsBeatANewProgression) {
    manager(tabled()).increaseExperience(10);
    restart();
    WFPlayerLevelManager levels = manager(tabled({0, 10, 500, 1000}));
    // Reaching level 2 stored the threshold 100 for level 3, so the new table's 500 is not used
    // there. Level 4 was not stored yet and builds on it: 100 + 1000 = 1100.
    EXPECT_EQ(levels.getExperienceToLevelUp(), 100);
    EXPECT_EQ(levels.getExperienceForLevel(4), 1100);
}

TEST_F(PlayerLevel, ExperienceAddsUpAtTheTopLevel) {
    PlayerLevelParams params = tabled();
    params.maxLevel = 3;
    WFPlayerLevelManager levels = manager(params);
    levels.increaseExperience(1000);
    levels.increaseExperience(5);
    // Asking for a level above maxLevel leaves the manager at 3. Experience still grows there:
    // 1005 in all, 905 of it above the level's start at 100.
    levels.setLevel(5);
    EXPECT_TRUE(levels.isMaxed());
    EXPECT_EQ(levels.getLevel(), 3);
    EXPECT_EQ(levels.getCurrentExperience(), 1005);
    EXPECT_EQ(levels.getExperienceDelta(), 905);
}

TEST_F(PlayerLevel, AProgressionThatDoesNotRiseHoldsTheLevelUntilItIsMended) {
    for (const double increment : {0, -20}) {
        // Level 3 would begin at 10 + 0 or 10 - 20, not above the 10 of level 2. The level
        // therefore holds at 2, while the experience is counted in full.
        WFPlayerLevelManager stuck = manager(tabled({0, 10, increment}));
        stuck.increaseExperience(150);
        EXPECT_EQ(stuck.getLevel(), 2);
        EXPECT_EQ(stuck.getCurrentExperience(), 150);

        WFPlayerLevelManager mended = manager(tabled());
        // A gain of zero is enough to have the level worked out again from the mended table. The
        // unusable threshold must not have been stored, or it would win here.
        mended.increaseExperience(0);
        EXPECT_EQ(mended.getLevel(), 3);
        EXPECT_EQ(mended.getCurrentExperience(), 150);
        mended.reset();
    }
}

TEST_F(PlayerLevel, MissingFieldsOfTheRecordAreWorkedOut) {
    // The delta has the wrong type, and the threshold map holds a key that is no number and a
    // null. Both are worked out from level and table instead: 200 - 190 = 10, and 310 - 190 = 120.
    context().settings.write("WFPlayerLevelManager", Json{{"currentLevel", 4},
                                                          {"currentExperience", 200},
                                                          {"currentExperienceDelta", "ten"},
                                                          {"experienceForLevel", {{"x", 1}, {"3", nullptr}}}});
    const WFPlayerLevelManager levels = manager(tabled());
    EXPECT_EQ(levels.getLevel(), 4);
    EXPECT_EQ(levels.getExperienceDelta(), 10);
    EXPECT_EQ(levels.getExperienceDeltaToLevelUp(), 120);
}

TEST_F(PlayerLevel, NumbersThatMakeNoSenseAreKeptAsideAndTheLevelStartsAgain) {
    int kept = 0;
    for (const char* text :
         {R"({"currentLevel":4,"currentExperience":1e15})", R"({"currentLevel":4,"currentExperience":-7})",
          R"({"currentLevel":4,"experienceForLevel":{"3":-2e9}})"}) {
        const Json record = Json::parse(text);
        context().settings.write("WFPlayerLevelManager", record);
        WFPlayerLevelManager levels = manager(tabled());
        // The level is kept and the experience is put at its start, 190, so a gain of 120 reaches
        // level 5 at 310.
        ASSERT_EQ(levels.getCurrentExperience(), 190) << text;
        levels.increaseExperience(120);
        EXPECT_EQ(levels.getLevel(), 5);
        // The number rises with each damaged record, so an earlier copy is not overwritten. The
        // copy must match the record as it was written.
        const std::string name = fmt::format("WFPlayerLevelManager.damaged-{}", ++kept);
        EXPECT_EQ(runtime().files().read(name, engine::Directory::kDocuments), record.dump());
    }
}

class GameLevels : public support::LibraryTest {
protected:
    // Indexes count from 1, so field is 1, cave 2 and peak 3.
    WFGameLevelsManager manager() {
        return {
            context().settings,
            {.levels = {
                 {.name = "field", .savedInfos = {{"stars", 0}}}, {.name = "cave", .locked = true}, {.name = "peak"}}}};
    }
};

TEST_F(GameLevels, MovingHeedsLocksAndBothEnds) {
    WFGameLevelsManager levels = manager();
    EXPECT_FALSE(levels.getLevel()->previousIndex);
    EXPECT_FALSE(levels.goToPreviousLevel());
    EXPECT_FALSE(levels.goToNextLevel());
    // Unlocking is lasting, which is why goToPreviousLevel can enter the cave later without asking
    // for it. At the last level the flag does not help, as there is nowhere to go.
    EXPECT_TRUE(levels.goToNextLevel(/*unlock=*/true));
    EXPECT_TRUE(levels.goToNextLevel());
    EXPECT_FALSE(levels.getLevel()->nextIndex);
    EXPECT_FALSE(levels.goToNextLevel(/*unlock=*/true));
    EXPECT_TRUE(levels.goToPreviousLevel());
    EXPECT_EQ(levels.getLevel()->name, "cave");

    EXPECT_THROW(levels.setLevel("moon"), engine::Error);
    // An unknown name throws, but an unknown index is accepted and leaves no current level.
    levels.setLevel(9);
    EXPECT_EQ(levels.getLevel(), nullptr);
}

TEST_F(GameLevels, WhatIsSavedBeatsTheDescriptions) {
    // Each line uses its own temporary manager, so every change must be stored by the call that
    // makes it. Locks and stars are set to the opposite of, or differ from, what the descriptions
    // say.
    manager().setLevelLockedByName("cave", false);
    manager().setLevelLockedByIndex(3, true);
    manager().setSavedInfo(1, "stars", 3);
    manager().setLevel("peak");
    kill();

    const WFGameLevelsManager levels = manager();
    EXPECT_EQ(levels.getLevel()->index, 3);
    EXPECT_TRUE(levels.getLevel()->locked);
    EXPECT_FALSE(levels.getLevelForName("cave")->locked);
    EXPECT_EQ(levels.getLevelForIndex(1)->savedInfos["stars"], 3);
}

TEST(Lives, StayWithinBoundsAndAnnounceChangesAndEveryEnd) {
    engine::EventDispatcher dispatcher;
    std::vector<std::string> events;
    const auto listening = dispatcher.on(kLivesEvent, [&](const LivesEvent& event) {
        const bool ended = event.phase == LivesPhase::kLivesEventPhaseEnded;
        events.push_back(ended ? "ended" : fmt::format("{} to {}", event.increased ? "up" : "down", event.lives));
    });
    // The listener is registered first because a constructor may already announce: 9 lives with a
    // maximum of 4 give "down to 4" at once. A decrease at 0 repeats "ended" without a "down", and
    // an increase at the maximum is silent.
    WFGameLivesManager lives(dispatcher, {.lives = 1, .maxLives = 5});
    lives.decreaseLives();
    lives.decreaseLives();
    lives.increaseLives(10);
    lives.increaseLives();
    lives.resetLives();
    WFGameLivesManager clampedAtOnce(dispatcher, {.lives = 9, .maxLives = 4});
    EXPECT_THAT(events, ElementsAre("down to 0", "ended", "ended", "up to 5", "down to 1", "down to 4"));
}

TEST(Lives, AListenerMayDestroyTheManager) {
    engine::EventDispatcher dispatcher;
    auto lives = std::make_unique<WFGameLivesManager>(dispatcher, LivesParams{.lives = 1});
    int heard = 0;
    const auto listening = dispatcher.on(kLivesEvent, [&] { ++heard, lives.reset(); });
    // Going from 1 to 0 would announce the change and then the end. The listener destroys the
    // manager at the first, so the second must not follow.
    lives->decreaseLives();
    EXPECT_EQ(heard, 1) << "nothing is announced for a manager that is gone";
}

class HighScores : public support::LibraryTest {
protected:
    WFHighScoresManager manager(const HighScoresConfig& scores) {
        const auto post = [this](const std::string& board, std::optional<double> score) {
            // A missing score is written as -1, so it would show up in the list rather than pass
            // unseen.
            posted.push_back(fmt::format("{} {}", board, score.value_or(-1)));
        };
        return {context().tableToDisk, context().settings, post, scores};
    }

    std::vector<std::string> posted;
};

TEST_F(HighScores, BothListsAreLimitedAndEveryScoreIsPosted) {
    const HighScoresConfig scores{
        .categories = {{"run", {.size = 3, .initialScores = {5, 9, 7}, .leaderboard = ScoreLeaderboard{"board"}}}}};
    EXPECT_THAT(manager(scores).getHighScoresForCategory("run"), ElementsAre(9, 7, 5));
    manager(scores).addScoreToCategory("run", 6);
    manager(scores).addScoreToCategory("run", 1);
    // A category that is not configured is created on its first score, and with no board it posts
    // nothing.
    manager(scores).addScoreToCategory("unlisted", 4);
    kill();

    // The newest score comes first and the initial ones follow in their given order, cut to three.
    // 6 pushes 5 out of the best list, and 1 does not enter it but is posted all the same. The
    // initial scores are not added again after the kill.
    EXPECT_THAT(manager(scores).getScoresForCategory("run"), ElementsAre(1, 6, 5));
    EXPECT_THAT(manager(scores).getHighScoresForCategory("run"), ElementsAre(9, 7, 6));
    EXPECT_EQ(context().settings.read("kHighScoresSettingsKey")["unlisted"]["scores"][0].integer(), 4);
    EXPECT_THAT(posted, ElementsAre("board 6", "board 1"));
}

TEST_F(HighScores, RecordsHaveTheirOwnOrderAndPostOneField) {
    // Sorting by ascending time makes the smallest time the best, so 30 stays the high score while
    // 45 replaces it as the latest.
    const auto fastest = [](JsonView a, JsonView b) { return kSortAscending(a["time"], b["time"]); };
    WFHighScoresManager scores = manager(
        {.filename = "laps.json",
         .categories = {{"lap", {.size = 1, .sort = fastest, .leaderboard = ScoreLeaderboard{"laps", "time"}}}}});
    scores.addScoreToCategory("lap", {{"time", 30}});
    scores.addScoreToCategory("lap", {{"time", 45}});

    EXPECT_EQ(support::SavedFiles(device).row("laps.json"),
              R"({"lap":{"highScores":[{"time":30}],"scores":[{"time":45}]}})");
    EXPECT_THAT(posted, ElementsAre("laps 30", "laps 45"));
}

}  // namespace
}  // namespace wfkit

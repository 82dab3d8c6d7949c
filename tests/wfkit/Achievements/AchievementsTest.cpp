/*
 * Tests achievements from the bare arithmetic up to what the player sees. The
 * `AchievementProgress` tests call the free functions on a `SavedAchievement` and need no device.
 * The `Achievements` fixture starts a manager and writes its events to `calls`; its tests post
 * events or force completions, then check those calls, the display's objects, the game network's
 * requests or a social client.
 */
#include <gmock/gmock.h>

#include "support/engine/FakeGameNetwork.h"
#include "support/engine/RecordingTracker.h"
#include "support/wfkit/WidgetTest.h"
#include "wfkit/Achievements/AchievementProgress.h"
#include "wfkit/Achievements/WFAchievementsDisplay.h"
#include "wfkit/Achievements/WFAchievementsManager.h"
#include "wfkit/Achievements/WFAchievementsReporter.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Social/WFFB.h"

namespace wfkit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Met once the values posted under its name add up to `goal`. With `persists`, the sum is kept
// across a restart.
Condition sumOf(int goal, bool persists = false) {
    return {.value = goal, .cumulative = true, .persists = persists};
}

TEST(AchievementProgress, EachTestComparesTheLatestValueWithTheGoal) {
    using enum EvalFunc;
    // Each sign stands for one of the posts 4, 5, 6 and "5", in that order. The text "5" is not
    // equal to the number 5 and fails every ordered comparison too, so only `kEvalNotEqual`
    // accepts it.
    for (const auto& [evalFunc, expected] : {std::pair{kEvalEqual, "-+--"},
                                             {kEvalNotEqual, "+-++"},
                                             {kEvalGreater, "--+-"},
                                             {kEvalGreaterOrEqual, "-++-"},
                                             {kEvalLower, "+---"},
                                             {kEvalLowerOrEqual, "++--"}}) {
        const Achievement achievement{.conditions = {{"x", {.value = 5, .evalFunc = evalFunc}}}};
        // One record takes all four posts, so a value that met the goal must not keep the
        // condition met for the next.
        SavedAchievement saved;
        std::string met;
        for (const EventValue& value : {EventValue(4), {5}, {6}, {"5"}}) {
            met += recordEvent(achievement, saved, "x", value) ? '+' : '-';
        }
        EXPECT_EQ(met, expected);
    }
}

TEST(AchievementProgress, AStageCountsOnlyWhileThoseBeforeItAreMet) {
    const Achievement achievement{.sequentialConditions = {{{"x", {.value = 3}}}, {{"y", sumOf(2)}}}};
    SavedAchievement saved;
    const auto post = [&](const char* name, int value) { return recordEvent(achievement, saved, name, value); };
    // Not counted, as the first stage is still open. If it were, the `x` that follows would
    // complete the achievement.
    EXPECT_FALSE(post("y", 2));
    EXPECT_FALSE(post("x", 3));
    EXPECT_FALSE(post("y", 1));
    // Takes the first stage back, and with it the 1 already counted for `y`. That is why, after
    // the next 3, `y` needs two more posts and not one.
    EXPECT_FALSE(post("x", 0));
    EXPECT_FALSE(post("x", 3));
    EXPECT_FALSE(post("y", 1));
    EXPECT_TRUE(post("y", 1));
}

TEST(AchievementProgress, PercentagesWeighConditionsAndStagesAlike) {
    const Achievement achievement{.conditions = {{"a", sumOf(10, true)}, {"b", sumOf(1)}},
                                  .sequentialConditions = {{{"b", sumOf(1)}}, {{"c", sumOf(4, true)}}}};
    SavedAchievement saved;
    EXPECT_EQ(getAchievementCompletePercent(achievement, saved), 0);
    recordEvent(achievement, saved, "a", 5);
    recordEvent(achievement, saved, "b", 3);
    // The plain conditions give (50 + 100) / 2 = 75: `a` is at 5 of 10, and `b` is capped at 100
    // though it got 3 of 1. The stages give (100 + 0) / 2 = 50, as `c` has nothing yet. The two
    // groups weigh the same: (75 + 50) / 2 = 62.5.
    EXPECT_EQ(getAchievementCompletePercent(achievement, saved), 62.5);
    recordEvent(achievement, saved, "c", 2);
    // Only `a`, at 5 of 10, and `c`, at 2 of 4, persist, so what `b` reached does not count. The
    // result is (50 + 25) / 2 = 37.5.
    EXPECT_EQ(getPersistAchievementCompletePercent(achievement, saved), (50 + 50 / 2.0) / 2);
    // With no condition to meet, an achievement counts as complete.
    EXPECT_EQ(getAchievementCompletePercent({}, {}), 100);
}

class Achievements : public support::WidgetTest {
protected:
    /// Has `calls` list the manager's events: the ids completed together, or "levelup".
    WFAchievementsManager& start(const AchievementsConfig& achievements) {
        // Replaces the manager of an earlier call, so a test can start several in turn, but
        // references to the earlier one must not be used any more.
        manager.emplace(context(), achievements);
        listener_ = runtime().events().on(kAchievements, [this](const AchievementsEvent& event) {
            // An event adds one entry, to which the ids are then appended. Two achievements
            // completed by the same post thus read "ab", and by separate posts "a", "b".
            calls.push_back(event.phase == AchievementsEvent::Phase::kLevelUp ? "levelup" : "");
            for (const Achievement& achievement : event.achievements) calls.back() += achievement.id;
        });
        return *manager;
    }

    // Call `start` first, as the display is given a pointer to the manager. The style sheet, texts
    // and image offset set here replace those in `params`; the other settings, such as the
    // animation, are the caller's.
    WFAchievementsDisplay& addDisplay(AchievementsDisplayParams params = {}) {
        params.stylesheet = &styles_;
        params.title = {.offset = {0, -9}};
        params.description = {.style = TextStyle{.size = 10}, .offset = {0, 9}};
        params.imageOffset = {-75, 0};
        return stage().add<WFAchievementsDisplay>(context(), params, &*manager);
    }

    const Conditions oneX{{"x", sumOf(1)}};
    std::optional<WFAchievementsManager> manager;

private:
    const StyleSheet styles_{.text = {{{1, plainText}}}, .box = {{{1, BoxStyle{.color = kRed}}}}};
    engine::Subscription listener_;
};

TEST_F(Achievements, OnlyTheBufferOfTheCurrentLevelIsActive) {
    config.analytics.propertyId = {"id", "id", "id"};
    auto& tracker = device.plugins().install(std::make_shared<support::RecordingTracker>());
    // "up" is of another level, so the buffer of two holds "a" and "b", and "c" has to wait.
    start({.achievements = {{"a", 0, oneX}, {"up", 1, oneX}, {"b", 0, oneX, {oneX}}, {"c", 0, oneX}},
           .achievementsBufferSize = 2});
    manager->postEvent("x", 0.5);
    manager->postEvent("other", 1);
    EXPECT_THAT(takeCalls(), IsEmpty());
    // The two halves make 1, which completes "a" and "b" in a single event. The post after it
    // announces nothing, and the level stays because "c" is still to be done.
    manager->postEvent("x", 0.5);
    manager->postEvent("x", 1);
    manager->updateLevel();
    EXPECT_THAT(takeCalls(), ElementsAre("ab"));
    EXPECT_EQ(manager->getCurrentCompletedAchievements().size(), 2u);
    EXPECT_THAT(tracker.take(), Contains("event|WF-Achievement|Complete Achievement|b|-"));

    // The first round completes "c" and with it the level, the second does the same for "up", and
    // the third finds nothing left and adds no call.
    for (int round = 0; round < 3; ++round) {
        manager->updateCurrentAchievements();
        manager->postEvent("x", 1);
        manager->updateLevel();
    }
    EXPECT_THAT(takeCalls(), ElementsAre("c", "levelup", "up", "levelup"));
    EXPECT_EQ(manager->getCurrentLevel(), manager->totalLevels() + 1);
}

TEST_F(Achievements, NoBufferSizeActivatesNoneAndZeroStillOne) {
    const std::vector<Achievement> two(2, {.conditions = oneX});
    EXPECT_THAT(start({two}).getCurrentAchievements(), IsEmpty());
    // A size of zero is not the same as none: one achievement is active all the same.
    EXPECT_EQ(start({two, 0}).getCurrentAchievements().size(), 1u);
}

TEST_F(Achievements, WhatPersistsSurvivesARestartUnderNumberedIdsButNotAReset) {
    const AchievementsConfig numbered{.achievements = {{.conditions = {{"x", sumOf(10, true)}}},
                                                       {.conditions = {{"x", sumOf(10)}}},
                                                       {.conditions = oneX}},
                                      .achievementsBufferSize = 3};
    start(numbered).postEvent("x", 6);
    quit();
    start(numbered).postEvent("x", 6);
    // Achievements without an id are numbered from 1. The third is completed before the restart
    // and not announced again. The first keeps its 6 and reaches 12 of 10, while the second, which
    // does not persist, starts over and has only 6.
    EXPECT_THAT(takeCalls(), ElementsAre("3", "1"));

    manager->setCurrentLevel(4);
    manager->reset();
    EXPECT_EQ(manager->getAchievementCompletePercent({.id = "never saved", .conditions = oneX}), 0);
    manager->postEvent("x", 6);
    // After the reset the third can be completed anew, while the first is back to 6 of 10.
    EXPECT_THAT(takeCalls(), ElementsAre("3"));
}

TEST_F(Achievements, NotificationsSlideInOneAfterAnother) {
    const AchievementInfo first{.title = "Rush hour",
                                .description = "Serve %{count} customers",
                                .descriptionOptions = {.values = {{"count", 10}}},
                                .image = ImageRecord{general, "bt_check_pressed"}};
    start({.achievements = {{.conditions = oneX, .info = first}, {.conditions = oneX, .info = {.description = "Two"}}},
           .achievementsBufferSize = 2});
    const WFAchievementsDisplay& display = addDisplay();
    const double top = context().screen.screenTop;
    // One post completes both, so the second notification has to wait until the first has gone.
    manager->postEvent("x", 1);
    // It starts with its centre 25 above the top edge and comes to rest 25 below it.
    EXPECT_EQ(display.contentBounds().center().y, top - 25);
    advance(1400ms);
    EXPECT_EQ(display.contentBounds().center().y, top + 25);
    EXPECT_THAT(shownTexts(), ElementsAre("Rush hour", "Serve 10 customers"));
    snapshot("achievement");
    advance(1200ms);
    // 2600 ms after the post, the first has left and the second is in its place.
    EXPECT_THAT(shownTexts(), ElementsAre("Two"));
    advance(2500ms);
    EXPECT_EQ(display.numChildren(), 0u);
}

TEST_F(Achievements, EitherTheDisplayOrTheGameNetworkShowsTheBanner) {
    auto& network = device.plugins().install(std::make_shared<support::FakeGameNetwork>());
    config.gameNetwork.achievements = {{"a", {.gpgsID = "A"}}, {"b", {.gpgsID = "B"}}};
    start({});
    WFAchievementsReporter reporter(context());
    WFAchievementsDisplay& display = addDisplay({.animateIn = {AchievementsDisplayAnimationType::kNone}});

    // Has no `achievementID`, so the reporter sends nothing. The network is not even initialised
    // until "a" is reported, which puts "init google" into the last list.
    manager->forceCompleteAchievement({.id = "unreported"});
    EXPECT_THAT(network.take(), IsEmpty());
    advance(1600ms);
    EXPECT_EQ(display.numChildren(), 0u) << "it skipped its way in";

    manager->forceCompleteAchievement({.achievementID = "a"});
    // From here the display shows nothing, so the next unlock asks the network for its banner. The
    // one for "a" was sent without, as the display was showing it.
    display.setDisplayNotification(false);
    advance(1600ms);
    manager->forceCompleteAchievement({.achievementID = "b"});
    EXPECT_EQ(display.numChildren(), 0u);
    // After this the reporter no longer listens: "b" is completed a second time below, but "unlock
    // B" appears once.
    reporter.shutdown();
    manager->forceCompleteAchievement({.achievementID = "b"});
    EXPECT_THAT(network.take(), ElementsAre("init google", "unlock A", "unlock B with banner"));
}

TEST_F(Achievements, ASocialClientIsToldOnlyIfItCanPublishAndIsLoggedIn) {
    // Derives from nothing: these two methods are what the reporter uses to tell a client of its
    // own type.
    struct Client {
        bool didLogin() const { return isLoggedIn; }
        void completeAchievement(const std::string& url) { published.push_back(url); }
        bool isLoggedIn = false;
        Calls published;
    } client;
    start({});
    const WFAchievementsReporter able(context(), client);
    const WFAchievementsReporter unable(context(), context().fb);
    // Nobody is logged in yet, so this one is dropped. It is not published later either, when the
    // login comes.
    manager->forceCompleteAchievement({.facebookURL = "early"});
    client.isLoggedIn = true;
    manager->forceCompleteAchievement({.facebookURL = "late"});
    // Without a `facebookURL` there is nothing to publish, even for a client that is logged in.
    manager->forceCompleteAchievement({});
    EXPECT_THAT(client.published, ElementsAre("late"));
}

}  // namespace
}  // namespace wfkit

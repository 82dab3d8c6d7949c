/*
 * Ends days through endDay and checks what the results page shows, pays and records, then reads
 * and shares the records tab. Experience from the day fills a bar, and the levels it passes bring
 * diamonds with a balloon. The LeavingTheResults cases cut that bar short at different moments and
 * compare experience and purse after a restart, so neither may depend on the animation having run.
 * The Records tests skip the results and save their days directly.
 */
#include <map>

#include "engine/ui/Dialogs.h"
#include "game/Screens/ScreenTab/ContentEndGameTab.h"
#include "game/Screens/ScreenTab/ContentStatusTab.h"
#include "game/Screens/ScreenTab/LevelBadge.h"
#include "game/Screens/ScreenTab/ScreenTabTest.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "support/engine/ScriptedSocialKit.h"
#include "wfkit/Presentation/WFText.h"

namespace game {
namespace {

using testing::IsSupersetOf;
using Results = ScreenTabTest;
using Records = ScreenTabTest;

TEST(DayExperience, IsTheSalesWeightedBySatisfactionPlusTheBonus) {
    // A floor of 1 applies before the bonus: 0 sales give 1, and -40 with a bonus of 7 gives 1 + 7
    // = 8. The second row expects 33, not 34, because 0.29 times 100 lands just under 29 in
    // floating point and is cut to 28 before the 5 is added.
    const struct {
        int sales, satisfaction, bonus, experience;
    } cases[] = {{250, 80, 0, 200}, {100, 29, 5, 33}, {0, 0, 0, 1}, {-40, 100, 7, 8}};
    for (const auto& [sales, satisfaction, bonus, experience] : cases) {
        EndGameParams results;
        results.totalSales = sales;
        results.totalSatisfaction = satisfaction;
        results.bonusXP = bonus;
        EXPECT_EQ(experienceForDay(results), experience) << sales << " at " << satisfaction;
    }
}

TEST_F(Results, CelebrateEachLevelAsTheBarReachesIt) {
    // At 100% satisfaction the income becomes experience one for one, so this gain passes levels 2
    // and 3 and ends 5 points beyond.
    const int gain = experienceUpTo(3) + 5;
    endDay({gain, 90, 100});
    EXPECT_THAT(shownTexts(), IsSupersetOf({"THE DAY IS OVER!", "NEXT", "Level 1", "TOP #50 (city)", "$90", "100%"}));
    EXPECT_TRUE(shows("+" + std::to_string(gain) + " XP"));
    EXPECT_FALSE(shows("LEVEL"));
    // button throws when no shown button matches, so sharing is not yet on offer while the bar
    // fills.
    EXPECT_THROW(button("btShare"), engine::Error);

    const double before = diamonds();
    ASSERT_TRUE(advanceUntil([&] { return shows("Level 2"); }));
    EXPECT_TRUE(shows(fmt::format("+ {}", diamonds() - before)));
    EXPECT_GT(diamonds(), before);

    advance(6s);
    EXPECT_TRUE(shows("Level 3"));
    EXPECT_TRUE(shows(fmt::format("TOP #{} (city)", ExperienceManager::getStatusForLevel(3).rank)));
    EXPECT_FALSE(shows("LEVEL UP"));
    EXPECT_EQ(timesPlayed(kSFXLevelUp), 2);
    EXPECT_NO_THROW(button("btShare"));
}

TEST_F(Results, CelebrateLevelsThatASuspendHasPaidAlready) {
    const double before = diamonds();
    endDay({experienceUpTo(3) + 5, 90, 100});
    advance(200ms);
    // As when an advertisement or the store's sheet takes the screen at once.
    suspend();
    resume();
    // The suspend has paid both levels ahead of the bar, so the frames below must celebrate this
    // sum without paying it again.
    const double paid = diamonds() - before;
    ASSERT_GT(paid, 0);

    // Each balloon shows the diamonds of its level, counted when it comes up.
    int balloons = 0;
    double celebrated = 0;
    // Comparing with the previous frame counts a balloon once however long it stays. If "+ 5" is
    // shown once and then twice, one more balloon and 5 diamonds are added; a falling count adds
    // 0.
    std::map<std::string, int> shownBefore;
    for (int frame = 0; frame < 80; ++frame) {
        advance(100ms);
        std::map<std::string, int> shown;
        for (const std::string& text : shownTexts()) {
            if (text.starts_with("+ ")) ++shown[text];
        }
        for (const auto& [text, count] : shown) {
            const int added = std::max(0, count - shownBefore[text]);
            balloons += added;
            celebrated += added * std::stod(text.substr(2));
        }
        shownBefore = shown;
    }
    EXPECT_TRUE(shows("Level 3"));
    EXPECT_EQ(balloons, 2);
    EXPECT_EQ(celebrated, paid);
    EXPECT_EQ(diamonds() - before, paid);
}

struct Leaving {
    const char* name;
    engine::Millis after;
    enum { kNext, kBackKey, kQuit, kKilledInBackground, kKilled } way;
};

class LeavingTheResults : public ScreenTabTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTheResults, PaysTheExperienceAndEveryLevelOnce) {
    const double before = diamonds();
    const int gain = experienceUpTo(4) + 5;
    endDay({gain, 90, 100});
    advance(GetParam().after);
    switch (GetParam().way) {
        case Leaving::kNext:
            menus.press("NEXT");
            advance(1s);
            EXPECT_EQ(only<LevelBadge>().number().text(), "4");
            break;
        case Leaving::kBackKey:
            pressKey("back");
            settle();
            EXPECT_EQ(scenePath(), homeScreenFile);
            break;
        case Leaving::kQuit: quit(); break;
        case Leaving::kKilledInBackground:
            suspend();
            kill();
            break;
        case Leaving::kKilled: kill(); break;
    }
    restart();
    EXPECT_EQ(context().experienceManager.getCurrentExperience(), gain);
    const double paid = diamonds() - before;

    // Comes after paid is taken, because the reset game hands out the rewards of levels 2, 3 and 4
    // again to learn what was due.
    context().gameManager.resetGame();
    double due = 0;
    for (const int level : {2, 3, 4}) due += context().gameManager.giveRewardForLevel(level).value();
    EXPECT_EQ(paid, due);
}

// 0s leaves before the bar has moved, 1800ms while it fills and 8s after it is done. The name
// becomes the test's suffix and has to be unique in the suite.
INSTANTIATE_TEST_SUITE_P(
    , LeavingTheResults,
    testing::Values(Leaving{"NextAtOnce", 0s, Leaving::kNext}, Leaving{"NextWhileTheBarFills", 1800ms, Leaving::kNext},
                    Leaving{"NextAfterwards", 8s, Leaving::kNext}, Leaving{"BackKeyAtOnce", 0s, Leaving::kBackKey},
                    Leaving{"QuitAtOnce", 0s, Leaving::kQuit}, Leaving{"QuitWhileTheBarFills", 1800ms, Leaving::kQuit},
                    Leaving{"KilledInBackground", 0s, Leaving::kKilledInBackground},
                    Leaving{"KilledAtOnce", 0s, Leaving::kKilled},
                    Leaving{"KilledWhileTheBarFills", 1800ms, Leaving::kKilled}),
    [](const auto& test) { return test.param.name; });

TEST_F(Results, DoubleAProfitButNeverALoss) {
    setPurse(500, 0);
    endDay({200, 120, 50}, true);
    // 500 + 120 = 620: endDay pays in what paymentFor owes, here the second 120 of the doubling,
    // while the day's saved profit becomes 240.
    EXPECT_EQ(coins(), 620);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"$120", "620"}));
    advance(1s);
    EXPECT_TRUE(shows("$240"));
    EXPECT_EQ(context().gameManager.getStatistics().back().profit, 240);
    EXPECT_THAT(tracker.take(), testing::Contains("event|Game Over|Coins Profit|120~130|120"));

    // A loss is not doubled and takes nothing from the purse, so 620 stays and the page says $-15,
    // not $-30.
    endDay({20, -15, 50}, true);
    advance(1s);
    EXPECT_EQ(coins(), 620);
    EXPECT_TRUE(shows("$-15"));
}

TEST_F(Records, PageThroughDayWeekAndAMonthThatIsNotFullYet) {
    saveDays(6, {100, 40, 80});
    saveDays(1, {30, -5, 10});
    enter();
    menus.goTo(Tab::kRecords);
    const auto page = [&] {
        advance(300ms);
        std::vector<std::string> texts;
        // Texts are picked by place, within 160 units to either side of the tab's origin and 0 to
        // 90 below it, which keeps the other pages' texts out.
        const engine::Vec2 middle = only<ContentStatusTab>().localToContent();
        for (const wfkit::ShadowText* text : findAll<wfkit::ShadowText>()) {
            const engine::Vec2 at = text->localToContent() - middle;
            if (std::abs(at.x) < 160 && at.y > 0 && at.y < 90) texts.push_back(text->text());
        }
        return texts;
    };
    using testing::ElementsAre;

    EXPECT_THAT(page(), ElementsAre("LAST DAY", "$30", "$-5", "10%"));
    EXPECT_THROW(button("btPreviousPage"), engine::Error);
    drag({300, 215}, {200, 215});
    // Seven days: 6 * 100 + 30 = 630 sales, 6 * 40 - 5 = 235 profit and (6 * 80 + 10) / 7 = 70%.
    // They do not fill a month, so the next page reads zero.
    EXPECT_THAT(page(), ElementsAre("LAST WEEK", "$630", "$235", "70%"));
    menus.press("btNextPage");
    EXPECT_THAT(page(), ElementsAre("LAST MONTH", "$0", "$0", "0%"));
    EXPECT_THROW(button("btNextPage"), engine::Error);
    menus.press("btPreviousPage");
    EXPECT_EQ(page().front(), "LAST WEEK");
}

TEST_F(Records, ShareTheStandingAndTellHowItWentEvenAfterTheTabIsLeft) {
    auto& kit = device.plugins().install(std::make_shared<support::ScriptedSocialKit>());
    reachLevel(13);
    enter();
    menus.goTo(Tab::kRecords);
    advance(1s);
    menus.press("btShare");
    kit.grant({"public_profile", "publish_actions"});
    step();
    EXPECT_THAT(kit.params["description"], testing::HasSubstr("Top #50 on burger shop country!"));

    // The tab that began the post is gone before the kit answers, so the message must not depend
    // on it.
    runtime().scenes().gotoScene(std::string(homeScreenFile));
    step();
    kit.answer("fbconnect://success?post_id=1");
    step();
    EXPECT_TRUE(shows("Message posted!"));
}

TEST_F(Records, SayAtOnceThatNothingCanBeSharedWithoutASocialKit) {
    enter();
    menus.goTo(Tab::kRecords);
    advance(1s);
    menus.press("btShare");
    advance(500ms);
    EXPECT_TRUE(shows("Sorry, we could not post your message..."));
    answerAlert("OK");
    EXPECT_FALSE(runtime().dialogs().isActivityIndicatorShown());
}

}  // namespace
}  // namespace game

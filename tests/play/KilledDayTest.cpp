#include <map>
#include <ostream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "support/game/GameTest.h"
#include "support/game/MenuPlayer.h"
#include "support/game/Player.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"

namespace game {

/// What the saved files say of a player's progress, as the next start finds it.
struct Progress {
    int nextDay = 0;
    std::vector<DayStatistics> days;
    double coins = 0, diamonds = 0, experience = 0, doubleProfits = 0;

    bool operator==(const Progress&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Progress& progress) {
        out << fmt::format("day {} with {} coins, {} diamonds, {} XP, {} boost; days:", progress.nextDay,
                           progress.coins, progress.diamonds, progress.experience, progress.doubleProfits);
        for (const DayStatistics& day : progress.days)
            out << fmt::format(" {}/{}/{}%", day.income, day.profit, day.satisfactionRate);
        return out;
    }
};

namespace {

/// The saves folder as it was at one moment.
struct Snapshot {
    engine::Millis at;
    bool isAfterTheDay;
    std::map<std::string, std::string> files;
};

class KilledDay : public support::GameTest {
protected:
    KilledDay() { opensTitle = true; }

    Progress progress() {
        const GameContext& game = context();
        return {.nextDay = game.gameManager.getCurrentDay(),
                .days = game.gameManager.getStatistics(),
                .coins = game.credits.getCredits(kCreditCoins),
                .diamonds = game.credits.getCredits(kCreditDiamonds),
                .experience = game.experienceManager.getCurrentExperience(),
                .doubleProfits = game.credits.getCredits(infoOf(Boost::kDoubleProfits).credit)};
    }

    void takeSnapshot(bool isAfterTheDay) {
        Snapshot& snapshot = snapshots.emplace_back(Snapshot{runtime().now(), isAfterTheDay, {}});
        for (const std::string& name : saved.names()) snapshot.files[name] = saved.read(name).value();
    }

    /// Kills the game, puts the files back as they were at the snapshot, and starts the game on them.
    Progress startOn(const Snapshot& snapshot) {
        kill();
        for (const auto& [name, content] : snapshot.files) saved.write(name, content);
        return progress();
    }

    const support::SavedFiles saved{device};
    support::Player player{*this};
    support::MenuPlayer menus{*this};
    std::vector<Snapshot> snapshots;
};

// The files are copied all through a day with the double-profit boost, and in the seconds after it while the results
// tab pays. Each copy is what a kill at that moment leaves: the day counts wholly or not at all, and what it pays is
// paid exactly once.
TEST_F(KilledDay, CountsWhollyOrNotAtAllAndPaysOnceWheneverTheGameIsKilled) {
    context().credits.setCredits(infoOf(Boost::kDoubleProfits).credit, 1);
    const Progress before = progress();
    menus.startDay();
    ASSERT_TRUE(advanceUntil([&] { return player.isAtWork(); }, 10s));

    bool isOver = false;
    const auto end = context().notifications.registerListener(kGameOverNotification, [&] { isOver = true; });
    engine::Millis next = runtime().now();
    player.playUntil([&] {
        if (runtime().now() >= next) {
            takeSnapshot(false);
            next += 4s;
        }
        return false;
    });
    for (int moment = 0; moment < 30; ++moment) {
        takeSnapshot(isOver);
        advance(100ms);
    }
    ASSERT_TRUE(isOver);
    menus.press("NEXT");
    advance(2s);
    takeSnapshot(true);
    quit();
    const Progress played = progress();
    ASSERT_EQ(played.nextDay, before.nextDay + 1);
    ASSERT_EQ(played.days.size(), 1u);
    ASSERT_GT(played.days.front().profit, 0);
    ASSERT_GT(played.experience, before.experience);
    ASSERT_GT(played.diamonds, before.diamonds);
    ASSERT_EQ(played.coins, before.coins + played.days.front().profit);
    ASSERT_EQ(played.doubleProfits, 0);

    int counted = 0;
    for (const Snapshot& snapshot : snapshots) {
        const Progress found = startOn(snapshot);
        const std::string moment = fmt::format("killed at {} ms", snapshot.at.count());
        if (snapshot.isAfterTheDay || found == played) {
            EXPECT_EQ(found, played) << moment;
        } else if (found.nextDay == before.nextDay) {
            EXPECT_EQ(found, before) << moment;
        } else {
            // What the day took in so far is kept and counted, and a day left before its end earns no experience.
            ++counted;
            EXPECT_EQ(found.nextDay, before.nextDay + 1) << moment;
            ASSERT_EQ(found.days.size(), 1u) << moment;
            EXPECT_EQ(found.coins, before.coins + found.days.front().profit) << moment;
            EXPECT_EQ(found.diamonds, before.diamonds) << moment;
            EXPECT_EQ(found.experience, before.experience) << moment;
            EXPECT_EQ(found.doubleProfits, 0) << moment;
        }
    }
    EXPECT_GT(counted, 3);
}

}  // namespace
}  // namespace game

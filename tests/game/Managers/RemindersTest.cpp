/*
 * Checks the reminders left with the scheduler when the game is put away, by reading a fake that
 * the fixture installs before the test body runs. Suspending or quitting schedules them, and
 * resuming clears the badge.
 */
#include <gmock/gmock.h>

#include "game/Managers/RealWorldClocksManager.h"
#include "support/engine/FakeNotifications.h"
#include "support/game/GameTest.h"
#include "wfkit/Social/WFLocalNotifications.h"

namespace game {
namespace {

class RemindersTest : public support::GameTest {
protected:
    support::FakeLocalNotifications& scheduler =
        device.plugins().install(std::make_shared<support::FakeLocalNotifications>());
};

TEST_F(RemindersTest, LeavingSetsOneForNextWeekAndOneForEachUpgradeUnderWay) {
    context().upgradeClocks.setClock(UpgradableKind::kUpgradableGrillSize, 100s);
    context().upgradeClocks.setClock(UpgradableKind::kUpgradableDayTime, 10s);
    suspend();
    EXPECT_EQ(scheduler.pending.size(), 3u);

    scheduler.badge = 2;
    device.epochSeconds += 40;
    resume();
    EXPECT_EQ(scheduler.badge, 0);

    quit();
    // 40s on, the 10s upgrade has finished, so the grill, with 60s left, keeps its reminder beside
    // the weekly one, whose 604800 is 7 * 24 * 3600 seconds.
    ASSERT_EQ(scheduler.pending.size(), 2u);
    EXPECT_EQ(scheduler.pending[0].content.alert, "Come and play Bunwick!");
    EXPECT_EQ(scheduler.pending[0].delay(), 604800);
    EXPECT_THAT(scheduler.pending[1].content.alert,
                testing::MatchesRegex("Nice! The .+ upgrade you ordered is ready!"));
    EXPECT_NEAR(scheduler.pending[1].delay(), 60, 1);
}

TEST_F(RemindersTest, SwitchedOffLeavingOnlyCancels) {
    context().localNotifications.setEnableLocalNotifications(false);
    // Stands for a reminder from earlier, which must go although no new one is set.
    scheduler.pending.emplace_back();
    suspend();
    EXPECT_TRUE(scheduler.pending.empty());
}

}  // namespace
}  // namespace game

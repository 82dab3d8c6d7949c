/*
 * Runs the endurance tools briefly as ordinary tests. The fixture sends a random player through
 * each named place of a new shop and of a grown one, and checks that a lock left in place gets
 * reported. Two more tests compare what is left over after successive days and start on a sample
 * of damaged saves.
 */
#include <gmock/gmock.h>

#include "support/endurance/DayAfterDay.h"
#include "support/endurance/Monkey.h"
#include "support/endurance/SaveDamage.h"
#include "support/game/GameTest.h"
#include "wfkit/Presentation/WFTouchLocker.h"

namespace game {
namespace {

/// Short runs of what tools/endurance does at length.
class Endurance : public support::GameTest {
protected:
    Endurance() { opensTitle = true; }

    void rampageEverywhere(std::uint64_t seed) {
        support::Monkey monkey(*this, seed);
        for (const auto& [place, name] : support::kPlaceNames) ASSERT_NO_THROW(monkey.rampage(place, 150));
    }
};

TEST_F(Endurance, ANewGameBearsRandomInput) {
    rampageEverywhere(1);
}

TEST_F(Endurance, AGrownShopWithAStoreAndAdvertisementsBearsRandomInput) {
    settingsJson = support::sandboxSettings();
    engine::Random random(2);
    support::growShop(*this, 40, random);
    rampageEverywhere(2);
}

TEST_F(Endurance, TheMonkeyNoticesALockThatIsNeverLifted) {
    boot();
    wfkit::WFTouchLocker::lockGlobalTouch(runtime().overlayLayer());
    support::Monkey monkey(*this, 1);
    EXPECT_THAT([&] { monkey.rampage(support::Place::kUpgrades, 10); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("the screen is locked")));
}

TEST_F(Endurance, ADayLeavesNothingBehind) {
    settingsJson = support::sandboxSettings();
    support::DayAfterDay life(*this, 1);
    // The baseline is taken after the first day, not before it, so what that day sets up for good
    // is not counted as left behind.
    const support::Census first = life.playDay();
    for (int day = 2; day <= 3; ++day) EXPECT_EQ(life.playDay().text(), first.text()) << "day " << day;
}

TEST(DamagedSaves, ASampleOfTheDamageIsBorne) {
    constexpr std::size_t kSample = 12;
    const support::SaveDamage damage;
    const std::vector<support::Damage>& cases = damage.cases();
    // The stride rounds down, so 100 cases give a stride of 8 and 13 samples, from 0 to 96. The
    // list must hold at least `kSample` cases for the stride to be above zero.
    for (std::size_t index = 0; index < cases.size(); index += cases.size() / kSample) {
        EXPECT_NO_THROW(damage.inflict(cases[index])) << cases[index].description;
    }
}

}  // namespace
}  // namespace game

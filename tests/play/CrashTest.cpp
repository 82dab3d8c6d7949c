#include <gmock/gmock.h>

#include "support/endurance/Crashes.h"

namespace support {
namespace {

class Crashes : public testing::TestWithParam<const char*> {};

// Each state that a kill or a power cut leaves, at every boundary between two changes to the saves, starts a game
// that shows each action wholly or not at all. The endurance tool tries every flow.
TEST_P(Crashes, LeaveEachActionWhollyOrNotAtAll) {
    const CrashTally tally = enumerateCrashes(crashFlow(GetParam()));
    std::cout << GetParam() << ": " << tally.text() << "\n";
    EXPECT_THAT(tally.faults, testing::IsEmpty());
    EXPECT_EQ(tally.failures, 0);
    EXPECT_GT(tally.distinctPowerCuts, 0);
    EXPECT_GT(tally.wholeStates, 1);
}

INSTANTIATE_TEST_SUITE_P(, Crashes, testing::Values("day", "upgrade", "reset"),
                         [](const auto& flow) { return std::string(flow.param); });

}  // namespace
}  // namespace support

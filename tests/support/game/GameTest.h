/// The fixture for the game, on an empty stage unless `opensTitle` is set before the boot. A test fails if an error
/// escapes a callback and the test does not take it.
#pragma once

#include <gtest/gtest.h>

#include "support/game/GameRig.h"

namespace support {

class GameTest : public testing::Test, public GameRig {
protected:
    GameTest() { opensTitle = false; }

    void TearDown() override { EXPECT_EQ(takeUnhandledErrors(), std::vector<std::string>{}); }
};

}  // namespace support

/// The fixture under every other one: a runtime on a fake device, driven by hand. A test fails if an error escapes a
/// callback and the test does not take it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/engine/Rig.h"

namespace support {

class EngineTest : public testing::Test, public Rig {
protected:
    void TearDown() override { EXPECT_EQ(takeUnhandledErrors(), std::vector<std::string>{}); }
};

}  // namespace support

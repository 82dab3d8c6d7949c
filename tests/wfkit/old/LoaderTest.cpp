/*
 * Checks that versioned modules are built on demand by the module registry, not during boot. A
 * small helper forwards a path and a type to the registry, and a null result means that no module
 * of that type answers to the name.
 */
#include <gmock/gmock.h>

#include "support/wfkit/LibraryTest.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/old/ExternalLibraries/TwitterV1.h"
#include "wfkit/old/WFAnalyticsV1.h"
#include "wfkit/old/WFFBv1.h"
#include "wfkit/old/WFFBv2.h"
#include "wfkit/old/WFProductsDBv1.h"
#include "wfkit/old/WFStyleV1.h"
#include "wfkit/old/WFTransitionV1.h"
#include "wfkit/old/WFTrialsManagerV1.h"
#include "wfkit/old/WFTwitterV1.h"

namespace wfkit {
namespace {

class LegacyModules : public support::LibraryTest {
protected:
    template <class Module>
    Module* load(std::string_view path) {
        return context().modules.load<Module>(path);
    }
};

TEST_F(LegacyModules, EachIsBuiltOnlyWhenItIsAskedForByItsVersionedName) {
    // The printed announcement is the trace of construction: no print after boot, and one print
    // after the eight loads below.
    constexpr std::string_view kAnnouncement = "Using old analytics !!!";
    EXPECT_EQ(device.timesPrinted(kAnnouncement), 0) << "the boot builds none of them";

    EXPECT_NE(load<WFStyleV1>("wfkit.WFStyle-v1"), nullptr);
    EXPECT_NE(load<WFTransitionV1>("wfkit.WFTransition-v1"), nullptr);
    EXPECT_NE(load<WFTrialsManagerV1>("wfkit.WFTrialsManager-v1"), nullptr);
    EXPECT_NE(load<WFAnalyticsV1>("wfkit.WFAnalytics-v1"), nullptr);
    EXPECT_NE(load<WFProductsDBv1>("wfkit.WFProductsDB-v1"), nullptr);
    EXPECT_NE(load<WFFBv1>("wfkit.WFFB-v1"), nullptr);
    EXPECT_NE(load<WFTwitterV1>("wfkit.WFTwitter-v1"), nullptr);
    EXPECT_NE(load<TwitterV1>("wfkit.old.ExternalLibraries.Twitter-v1"), nullptr);
    EXPECT_EQ(device.timesPrinted(kAnnouncement), 1);

    // Only the last part of the name counts, and the second asking gets the same module.
    WFFBv2* second = load<WFFBv2>("game.social.WFFB-v2");
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(load<WFFBv2>("WFFB-v2"), second);
    // The name picks the module and the type must agree with it, so a mismatch gives null instead
    // of a wrongly cast pointer.
    EXPECT_EQ(load<WFFBv1>("WFFB-v2"), nullptr) << "a version is not another";
}

}  // namespace
}  // namespace wfkit

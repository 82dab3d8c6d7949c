/*
 * Plays the start of a day on three screen sizes, each with a shop as it is at first and with an
 * upgraded one, and takes a picture at each telling moment. Each `Shop` value makes one run:
 * `SetUp` applies it before the shop opens, and its name goes into the names of the pictures. The
 * checks are that orders and display lie within the screen and that each tray can be reached.
 */
#include <fmt/format.h>

#include "play/DayTest.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace game {
namespace {

struct Shop {
    int width, height;
    bool isUpgraded;

    std::string name() const { return fmt::format("{}x{}_{}", width, height, isUpgraded ? "full" : "new"); }
    friend void PrintTo(const Shop& shop, std::ostream* out) { *out << shop.name(); }
};

class Looks : public DayTest, public testing::WithParamInterface<Shop> {
protected:
    void SetUp() override {
        // The size comes first, because the upgrades below already use the running game.
        device.deviceInfo.pixels = {GetParam().width * 1.0, GetParam().height * 1.0};
        if (!GetParam().isUpgraded) return;
        raiseEverything();
        reachLevel(30);
        equip(Boost::kSocialMedia);
        equip(Boost::kTargetedCampaign);
        for (const StyleSlot styleSlot : kStyleSlots) context().gameManager.saveStyle({styleSlot, 2});
    }

    void look(std::string_view moment) { snapshot(fmt::format("day-{}-{}", GetParam().name(), moment)); }

    /// `margin` is the clear edge of its picture.
    void expectOnScreen(const engine::DisplayObject& object, double margin = 0) {
        const engine::Bounds bounds = object.contentBounds();
        const engine::Bounds screen = context().screen.bounds();
        // Only the left edge gets the margin: with 6, an object may begin up to 6 units left of
        // the screen.
        EXPECT_GE(bounds.xMin + margin, screen.xMin);
        EXPECT_GE(bounds.yMin, screen.yMin);
        EXPECT_LE(bounds.xMax, screen.xMax);
        EXPECT_LE(bounds.yMax, screen.yMax);
    }
};

TEST_P(Looks, EverythingIsInSightAndInReach) {
    firstCustomer();
    advance(15s);
    look("orders");
    for (const Customer* customer : player.waitingCustomers()) expectOnScreen(*customer->order(), 6);
    expectOnScreen(hud());

    // Nothing covers a tray: each product can be taken from its own.
    for (const Category category : kCategories) {
        for (const ProductType product : typesOf(category)) {
            // A shop without upgrades lacks some products, and those have no tray to try.
            if (!player.counter().trayOf(product)) continue;
            const int before = trayOf(product).currentAmount();
            player.throwAway(trayOf(product));
            EXPECT_EQ(trayOf(product).currentAmount(), before - 1) << nameOf(product);
        }
        look(fmt::format("tab{}", static_cast<int>(category)));
    }

    // The pile may have no top tray for a moment, so that is tested before its meat is asked for.
    ASSERT_TRUE(player.playUntil([this] { return pile().getTopTray() && pile().getTopTray()->meatState(); }));
    look("cooking");
    ASSERT_TRUE(player.playUntil([this] { return day().takings().statistics().income > 0; }));
    advance(200ms);
    look("paid");
}

INSTANTIATE_TEST_SUITE_P(Screens, Looks,
                         testing::Values(Shop{960, 640, false}, Shop{960, 640, true}, Shop{1136, 640, false},
                                         Shop{1136, 640, true}, Shop{1024, 768, false}, Shop{1024, 768, true}));

}  // namespace
}  // namespace game

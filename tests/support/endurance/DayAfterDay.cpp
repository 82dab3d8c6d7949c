/*
 * Takes one running game through whole days and counts what the engine holds alive at the end of
 * each. `playDay` works, shops, goes home and lets a night pass, so each census is taken at the
 * same point and can be compared with the one before. The player, the menus and the census all act
 * on the one rig.
 */
#include "support/endurance/DayAfterDay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/display/Texture.h"
#include "engine/motion/Timers.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Physics.h"
#include "game/Screens/ScreenTab/ScreenTabData.h"
#include "support/endurance/Scenarios.h"
#include "wfkit/Core/WFNotification.h"

namespace support {
namespace {

/// Longer than any upgrade takes.
constexpr double kNightSeconds = 12 * 3600;

}  // namespace

Census Census::of(GameRig& rig) {
    engine::Runtime& runtime = rig.runtime();
    return {.objects = runtime.displayObjectCount(),
            .listeners = runtime.events().listenerCount() + rig.context().notifications.listenerCount(),
            .timers = runtime.timers().activeCount(),
            .tweens = runtime.tweens().activeCount(),
            .bodies = runtime.physics().bodyCount(),
            .textures = runtime.textures().liveCount()};
}

std::string Census::text() const {
    return fmt::format("{} objects, {} listeners, {} timers, {} tweens, {} bodies, {} textures", objects, listeners,
                       timers, tweens, bodies, textures);
}

// The one seed feeds the choices made here, the player's mistakes and the game's own chance, so a
// run can be repeated from it.
DayAfterDay::DayAfterDay(GameRig& rig, std::uint64_t seed)
    : rig_(rig), random_(seed), player_(rig, {.mistakeRate = 0.1, .seed = seed}), menus_(rig) {
    rig_.runtime().random().seed(seed);
}

Census DayAfterDay::playDay() {
    work();
    goShopping();
    menus_.goHome();
    closeAdvertisement();

    rig_.suspend();
    // The clock moves while the game is suspended, so the night is met on resuming, with any
    // upgrade bought the evening before due.
    rig_.device.epochSeconds += kNightSeconds;
    rig_.resume();
    // Lets what resuming sets off come to rest, or passing timers and tweens would be counted as
    // left behind.
    rig_.advance(10s);
    requireNoErrors(rig_);
    return Census::of(rig_);
}

void DayAfterDay::work() {
    menus_.startDay();
    const engine::Millis breakTime = rig_.runtime().now() + engine::Seconds(random_.real(5, 40));
    // The break is taken only if `playUntil` answers that its moment came.
    if (player_.playUntil([&] { return rig_.runtime().now() > breakTime; })) {
        player_.pause();
        player_.resumeDay();
    }
    player_.playDay();
    rig_.advanceUntil([this] { return menus_.currentTab().has_value(); });
    closeAdvertisement();
}

void DayAfterDay::goShopping() {
    menus_.claimAll();
    menus_.buy(random_.pick(game::kUpgradableKindNames).value);
    menus_.goTo(game::Tab::kStyles);
    menus_.goTo(game::Tab::kRecords);
    if (random_.integer(1, 3) == 1) menus_.pickBoost(random_.pick(game::kBoosts).boost);
}

void DayAfterDay::closeAdvertisement() {
    // Waits before looking, since an advertisement may appear a little late. With none shown, the
    // back key must not be pressed, as it would act on the screen itself.
    rig_.advance(3s);
    const auto isAdvertisement = [](const std::string& text) { return text.starts_with("Dummy Interstitial"); };
    if (std::ranges::none_of(rig_.shownTexts(), isAdvertisement)) return;
    rig_.pressKey("back");
    rig_.advance(4s);
}

}  // namespace support

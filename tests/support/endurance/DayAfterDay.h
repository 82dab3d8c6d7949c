/// Plays one day after another in a single run of the game, through every tab and back to the title, and counts there
/// what is alive. Whatever a day leaves behind shows as a count that rises.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "support/game/MenuPlayer.h"
#include "support/game/Player.h"

namespace support {

struct Census {
    std::size_t objects = 0;
    /// Of the global events and of the notifications.
    std::size_t listeners = 0;
    std::size_t timers = 0;
    std::size_t tweens = 0;
    std::size_t bodies = 0;
    std::size_t textures = 0;

    static Census of(GameRig& rig);
    std::string text() const;
    bool operator==(const Census&) const = default;
};

class DayAfterDay {
public:
    DayAfterDay(GameRig& rig, std::uint64_t seed);

    /// Returns on the title, the next morning. Throws for an error.
    Census playDay();

private:
    void work();
    void goShopping();
    void closeAdvertisement();

    GameRig& rig_;
    engine::Random random_;
    Player player_;
    MenuPlayer menus_;
};

}  // namespace support

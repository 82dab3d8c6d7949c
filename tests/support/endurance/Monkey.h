/// Random input for the whole game. Most of it is aimed at what listens for touches, since a blind finger mostly meets
/// the background. The same seed makes the same run.
///
/// It throws for an error, for diamonds spent that were not there, for food left hanging in the air, for a save that
/// the game takes for damaged, and for a screen that cannot be left by touch.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "support/endurance/Scenarios.h"
#include "support/game/Player.h"

namespace support {

class Monkey {
public:
    Monkey(GameRig& rig, std::uint64_t seed);

    /// Makes this many inputs from `start` on, then finds its way to the settings. An input is a whole tap, drag, key
    /// press, suspension or jump of the clock; the waits, relaunches and sensible moves between them do not count.
    void rampage(Place start, int inputs);

    /// How many inputs have been made in each scene, by its path.
    const std::map<std::string, int>& inputsByScene() const { return inputsByScene_; }

private:
    struct Targets {
        /// What listens for touches, topmost first, down to the first thing that covers the screen.
        std::vector<const engine::DisplayObject*> listeners;
        /// Those of them that lead to another scene.
        std::vector<const engine::DisplayObject*> exits;
        /// What only takes drops.
        std::vector<const engine::DisplayObject*> receivers;
    };

    void workUntilLate();
    void makeInput();
    void tap();
    void tapTwiceInOneStep();
    void drag();
    void interruptedDrag();
    void pressBack();
    void suspendAndResume();
    void jumpClock();

    void passTime();
    void relaunch();
    void checkHealth();

    void checkCounter();
    void findWayToSettings();
    void tapTowardsSettings();

    Targets findTargets();
    engine::Vec2 somewhereToPress(const Targets& targets);
    engine::Vec2 somewhereToDrop(const Targets& targets);
    engine::Vec2 pointIn(const engine::Bounds& bounds);
    bool chance(double probability) { return random_.real() < probability; }

    GameRig& rig_;
    engine::Random random_;
    Player player_;
    engine::Canvas canvas_;
    std::map<std::string, int> inputsByScene_;
    /// Left to chance, a scene is over in a few dozen inputs and no day ever reaches its evening.
    bool avoidsExits_ = false;
};

}  // namespace support

/*
 * Throws random input at the game and fails if an error, unreadable saves, overdrawn diamonds or a
 * locked screen comes of it. `rampage` brings the game to its starting place, then repeats an
 * input, some passing time and a health check, and finally proves that the settings can still be
 * reached. Inputs take their points from `findTargets`, which walks the display tree afresh. The
 * monkey's choices are drawn from `random_` in sequence, so an added or reordered draw changes all
 * that follows for the same seed.
 */
#include "support/endurance/Monkey.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/display/Screen.h"
#include "engine/ui/Dialogs.h"
#include "game/Constants.h"
#include "game/Screens/ScreenGame/Counter/DragSource.h"
#include "game/Screens/ScreenGame/Counter/TrashCan.h"
#include "game/Screens/ScreenGame/Customer/Customer.h"
#include "game/Screens/ScreenGame/Hud.h"
#include "game/Screens/ScreenGame/ScreenGame.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/widgetLibrary/Button.h"

namespace support {

using engine::DisplayObject;
using engine::TouchPhase;
using engine::Vec2;

namespace {

/// Well beyond a video or a store's answer.
constexpr engine::Millis kLongestWayOut = 40s;
// In seconds, from one second to thirty years; `jumpClock` goes either way by them.
constexpr double kClockJumps[] = {1, 59, 3600, 5 * 3600, 86'400, 400 * 86'400, 30 * 365 * 86'400};
/// The clock stays within the years that a device lets its owner choose.
constexpr double kLatestDate = 4'102'444'800;

/// The buttons that lead towards the settings.
constexpr std::string_view kExits[] = {"btMenu", "btHome", "btBack", "btSettings"};

// Empty for anything that is not a button, which matches none of the names looked for.
std::string_view buttonId(const DisplayObject& object) {
    const auto* button = dynamic_cast<const wfkit::Button*>(&object);
    return button ? std::string_view(button->id()) : std::string_view();
}

// Two opposite corners settle it for a rectangle. They are taken a hundredth inside, so that a
// slight gap at the edge does not matter.
bool covers(const engine::Bounds& bounds, const engine::Bounds& screen) {
    return bounds.contains(screen.pointAt({0.01, 0.01})) && bounds.contains(screen.pointAt({0.99, 0.99}));
}

/// Visits what a touch could reach, topmost first, until `visit` answers false.
template <class Visit>
bool walkDown(const DisplayObject& object, const Visit& visit) {
    // A hidden object is passed over with all its children, unless it is marked as hit-testable.
    // True means that the walk goes on.
    if (!object.isHitTestable && (!object.isVisible || object.alpha <= 0)) return true;
    const auto* group = dynamic_cast<const engine::Group*>(&object);
    // Later children lie on top, so a group of three is walked 2, 1, 0, and the group itself comes
    // after them.
    for (std::size_t index = group ? group->numChildren() : 0; index-- > 0;) {
        if (!walkDown(group->child(index), visit)) return false;
    }
    return visit(object, group != nullptr);
}

}  // namespace

Monkey::Monkey(GameRig& rig, std::uint64_t seed) : rig_(rig), random_(seed), player_(rig, {.pace = 100ms}) {
    rig_.runtime().random().seed(seed);
}

void Monkey::rampage(Place start, int inputs) {
    // Outside the `try`, so that the error can say how many inputs had been made.
    int made = 0;
    try {
        // A launch leads to the title by itself, and nothing else can come before it.
        if (start == Place::kTitle) {
            relaunch();
        } else {
            rig_.boot();
            rig_.advanceUntil([this] { return rig_.runtime().scenes().current() != nullptr; });
            jumpTo(rig_, start);
        }
        if (start == Place::kDay && chance(0.5)) workUntilLate();
        // In three runs of four the monkey mostly keeps off the exits, or it would soon leave the
        // place it was meant to test.
        avoidsExits_ = chance(0.75);
        for (; made < inputs; ++made) {
            // Counted before the input, for the scene that receives it, since the input may lead
            // to another.
            ++inputsByScene_[rig_.runtime().scenes().currentPath()];
            makeInput();
            passTime();
            checkHealth();
        }
        checkCounter();
        findWayToSettings();
        checkHealth();
    } catch (const std::exception& error) {
        throw engine::Error(fmt::format("{} ({} inputs from the {}, at {})", error.what(), made,
                                        nameOf(kPlaceNames, start), rig_.runtime().scenes().currentPath()));
    }
}

/// So that the inputs also meet the closing of the day, and what follows it.
void Monkey::workUntilLate() {
    const engine::Millis late = rig_.runtime().now() + engine::Seconds(random_.real(50, 120));
    Player(rig_).playUntil([&] { return rig_.runtime().now() > late; });
}

void Monkey::makeInput() {
    struct Move {
        void (Monkey::*make)();
        double share;
    };
    static constexpr Move kMoves[] = {{&Monkey::tapTwiceInOneStep, 0.10}, {&Monkey::drag, 0.28},
                                      {&Monkey::interruptedDrag, 0.04},   {&Monkey::pressBack, 0.02},
                                      {&Monkey::suspendAndResume, 0.01},  {&Monkey::jumpClock, 0.02}};
    // Each share is taken off the draw until it falls below zero: 0.35 less 0.10 leaves 0.25, less
    // 0.28 is negative, so it drags. The shares add up to 0.47, and the remaining 0.53 are plain
    // taps.
    double draw = random_.real();
    for (const Move& move : kMoves) {
        draw -= move.share;
        if (draw < 0) return (this->*move.make)();
    }
    tap();
}

void Monkey::tap() {
    rig_.tap(somewhereToPress(findTargets()));
}

/// As after a stall, when nothing has moved between the two.
void Monkey::tapTwiceInOneStep() {
    const Targets targets = findTargets();
    const Vec2 first = somewhereToPress(targets);
    // Posted straight to the input, with no step between them, so that the game handles both taps
    // in the one step below.
    for (const Vec2 point : {first, chance(0.5) ? first : somewhereToPress(targets)}) {
        rig_.runtime().input().postTouch(TouchPhase::kBegan, 1, point);
        rig_.runtime().input().postTouch(TouchPhase::kEnded, 1, point);
    }
    rig_.step();
}

void Monkey::drag() {
    const Targets targets = findTargets();
    const Vec2 from = somewhereToPress(targets);
    rig_.drag(from, somewhereToDrop(targets), random_.integer(0, 2));
}

void Monkey::interruptedDrag() {
    // All the points are chosen before the first touch, since the targets are bare pointers to
    // objects that the game may remove once it runs.
    const Targets targets = findTargets();
    const Vec2 from = somewhereToPress(targets);
    const Vec2 to = chance(0.3) ? from : somewhereToDrop(targets);
    const Vec2 elsewhere = somewhereToPress(targets);
    rig_.touchDown(from);
    rig_.touchMove(to);
    switch (random_.integer(0, 5)) {
        case 0: pressBack(); break;
        case 1: suspendAndResume(); break;
        case 2: rig_.touchCancel(to); break;
        case 3: rig_.step(random_.integer(10, 90)); break;
        case 4: rig_.tap(elsewhere); break;
        default: rig_.touchDown(elsewhere, 2); rig_.touchUp(elsewhere, 2);
    }
    // The finger is lifted in each case, even after a cancel or a suspension, so the game also
    // meets the end of a touch it may have given up.
    rig_.touchUp(to);
}

void Monkey::pressBack() {
    // While exits are avoided, only one press in five goes through; the others become taps.
    if (avoidsExits_ && chance(0.8)) return tap();
    rig_.pressKey("back");
}

void Monkey::suspendAndResume() {
    rig_.suspend();
    if (chance(0.5)) jumpClock();
    rig_.resume();
}

void Monkey::jumpClock() {
    const double jump = random_.pick(kClockJumps);
    double& now = rig_.device.epochSeconds;
    // Held within the limits: going back thirty years from 500,000,000 would fall below zero, so
    // it gives 0.
    now = std::clamp(now + (chance(0.6) ? jump : -jump), 0.0, kLatestDate);
}

void Monkey::passTime() {
    if (rig_.device.exitRequested || chance(0.0003)) return relaunch();
    if (chance(0.08)) rig_.step(random_.integer(1, 30));
    // Chance alone hardly ever finishes an order.
    if (player_.isAtWork() && chance(0.15)) player_.act();
    if (chance(0.01)) canvas_.record(rig_.runtime(), rig_.device.deviceInfo.pixels);
}

void Monkey::relaunch() {
    // An exit that the game asked for is always a proper quit, and its flag is cleared by the
    // exchange. Otherwise quit and kill are equally likely.
    std::exchange(rig_.device.exitRequested, false) || chance(0.5) ? rig_.quit() : rig_.kill();
    canvas_ = {};
    // The new run's seed is drawn from the monkey's own, so the runs after a relaunch also follow
    // from the first seed.
    rig_.runtime().random().seed(random_.integer(1, 1'000'000));
    rig_.boot();
}

void Monkey::checkHealth() {
    engine::require(rig_.device.timesPrinted("is damaged") == 0, "the game cannot read what it has saved");
    requireNoErrors(rig_);
    engine::require(rig_.context().credits.getCredits(game::kCreditDiamonds) >= 0, "the diamonds are overdrawn");
}

void Monkey::checkCounter() {
    // Gives an item that was let go time to land before it is looked for.
    rig_.advance(2s);
    if (!player_.isAtWork()) return;
    for (const game::DragSource* source : rig_.findAll<game::DragSource>()) {
        engine::require(!source->carriedItem(), "an item hangs in the air");
    }
    if (chance(0.2)) Player(rig_).playDay();
}

void Monkey::findWayToSettings() {
    avoidsExits_ = false;
    const engine::Scenes& scenes = rig_.runtime().scenes();
    // The body runs before the test, so even a monkey already in the settings must leave them and
    // come back.
    do {
        const engine::Handle<engine::Scene> scene = scenes.current();
        // Renewed for each scene: the limit is on being stuck in one, not on the whole way.
        const engine::Millis deadline = rig_.runtime().now() + kLongestWayOut;
        while (scene.get() == scenes.current()) {
            if (rig_.runtime().now() > deadline) {
                std::vector<std::string> texts = rig_.shownTexts();
                // A text's shadows say the same.
                texts.erase(std::ranges::unique(texts).begin(), texts.end());
                throw engine::Error(fmt::format("the screen is locked: {}", fmt::join(texts, " | ")));
            }
            tapTowardsSettings();
            rig_.advanceUntil([&] { return scene.get() != scenes.current(); }, 250ms);
        }
    } while (scenes.currentPath() != game::settingsScreenFile);

    // A request made on the way is not acted on here, and left standing it would make the next
    // `passTime` relaunch the game.
    rig_.device.exitRequested = false;
    engine::require(rig_.advanceUntil([this] { return !rig_.context().backKey.isLocked(); }, kLongestWayOut),
                    "the back key is locked");
}

void Monkey::tapTowardsSettings() {
    const Targets targets = findTargets();
    // The listeners are in order from the top, so the topmost way out is taken.
    const auto exit = std::ranges::find_if(targets.listeners, [&](const DisplayObject* object) {
        return std::ranges::count(targets.exits, object) > 0 || buttonId(*object) == "btClose" ||
               (player_.isAtWork() && object == &player_.scene().hud().pauseButton());
    });
    // Not always, since something small may lie over it.
    if (exit != targets.listeners.end() && chance(0.8)) return rig_.tap(**exit);
    rig_.tap(somewhereToPress(targets));
}

Monkey::Targets Monkey::findTargets() {
    const engine::Bounds& screen = rig_.runtime().screen().visible;
    Targets targets;
    walkDown(rig_.runtime().root(), [&](const DisplayObject& object, bool isGroup) {
        // Receivers are gathered whether or not they listen for touches themselves, as places to
        // drop things on.
        if (isGroup && (dynamic_cast<const game::Customer*>(&object) || dynamic_cast<const game::TrashCan*>(&object))) {
            targets.receivers.push_back(&object);
        }
        if (object.listenerCount(engine::kTouch.name) + object.listenerCount(engine::kTap.name) == 0) return true;
        targets.listeners.push_back(&object);
        if (std::ranges::count(kExits, buttonId(object)) > 0) targets.exits.push_back(&object);
        // A single object that listens and fills the screen ends the walk, as nothing beneath it
        // can be touched. A group never ends it, however large.
        return isGroup || !covers(object.contentBounds(), screen);
    });
    return targets;
}

Vec2 Monkey::somewhereToPress(const Targets& targets) {
    const engine::Dialogs& dialogs = rig_.runtime().dialogs();
    if (const engine::Alert* alert = dialogs.currentAlert(); alert && chance(0.7)) {
        // Buttons are numbered from 1.
        return pointIn(dialogs.buttonBounds(random_.integer(1, static_cast<int>(alert->buttons.size()))));
    }
    const bool isAimed = !targets.listeners.empty() && chance(0.9);
    const Vec2 point =
        pointIn(isAimed ? random_.pick(targets.listeners)->contentBounds() : rig_.runtime().screen().visible);
    const auto isHit = [point](const DisplayObject* exit) { return exit->contentBounds().contains(point); };
    // Draws again for a point on an exit, all but once in a hundred times. That remainder also
    // ends the recursion when exits cover everything in reach.
    const bool aimsAgain = avoidsExits_ && std::ranges::any_of(targets.exits, isHit) && chance(0.99);
    return aimsAgain ? somewhereToPress(targets) : point;
}

Vec2 Monkey::somewhereToDrop(const Targets& targets) {
    // With receivers in view, a quarter of the drops go to one, a tenth of the rest (0.075) go far
    // out, and the remaining 0.675 go where a press might.
    if (!targets.receivers.empty() && chance(0.25)) return random_.pick(targets.receivers)->localToContent();
    // A mouse can be let go far outside the window.
    if (chance(0.1)) return {random_.real(-1000, 1500), random_.real(-1000, 1300)};
    return somewhereToPress(targets);
}

Vec2 Monkey::pointIn(const engine::Bounds& bounds) {
    return bounds.pointAt({random_.real(0.1, 0.9), random_.real(0.1, 0.9)});
}

}  // namespace support

/*
 * Checks how frames are paced and how SDL's events become the engine's. The pacer is handed its
 * times, so ten seconds of play take no real waiting. The `Events` fixture passes made-up SDL
 * events to the translator and steps the runtime, and its listeners collect the phases, keys and
 * system events that the tests compare.
 */
#include <SDL.h>

#include "desktop/EventTranslator.h"
#include "desktop/FramePacer.h"
#include "engine/core/Random.h"
#include "engine/display/Screen.h"
#include "support/engine/EngineTest.h"

namespace {

using desktop::FramePacer;
using engine::kStep;
using engine::Millis;
using engine::TouchPhase;

// Each round waits as the pacer asks, oversleeps a little, takes the steps due, and ends at a
// screen refresh. At 20 Hz a refresh lasts 50 ms, so a frame has to take three steps; at 144 Hz
// the pacer has to hold the frames back to sixty a second.
TEST(FramePacer, MakesSixtyStepsASecondOnAnyScreen) {
    // A refresh of a thousandth of a millisecond, so that rounding up to it hardly delays a frame.
    constexpr double kNoSync = 1e6;
    for (const double hertz : {20.0, 30.0, 59.94, 60.0, 75.0, 144.0, kNoSync}) {
        const Millis refresh = 1000ms / hertz;
        engine::Random jitter;
        FramePacer pacer(0ms);
        int steps = 0;
        int frames = 0;
        for (Millis now{}; now < 10s; ++frames) {
            now += pacer.timeToWait(now) + Millis(jitter.real());
            steps += pacer.takeSteps(now);
            // Drawing takes 2 ms, and the picture then waits for the next refresh. At 60 Hz a
            // frame drawn from 5 ms is shown at 16.7 ms, and one drawn from 17 ms at 33.3 ms.
            now = std::ceil((now + 2ms) / refresh) * refresh;
        }
        EXPECT_NEAR(steps, 600, 3) << hertz;
        EXPECT_NEAR(frames, 10 * std::min(hertz, 60.0), 2) << hertz;
    }
}

// After an hour's gap only `kMostSteps` are taken. The full step of waiting that follows shows
// that the rest was dropped and not kept for later.
TEST(FramePacer, DoesNotCatchUpAStall) {
    FramePacer pacer(0ms);
    EXPECT_EQ(pacer.takeSteps(1h), FramePacer::kMostSteps);
    EXPECT_NEAR(pacer.timeToWait(1h).count(), kStep.count(), 1e-6);
}

class Events : public support::EngineTest {
protected:
    Events() {
        // SDL is asked what kind of device a finger is on.
        engine::require(SDL_VideoInit("offscreen") == 0, SDL_GetError());
        auto& events = runtime().events();
        events.on(engine::kTouch, listening_, [this](const engine::TouchEvent& event) {
            phases.push_back(event.phase);
            position = event.position;
        });
        events.on(engine::kKey, listening_, [this](const engine::KeyEvent& event) { keys.push_back(event.keyName); });
        events.on(engine::kSystem, listening_,
                  [this](const engine::SystemEvent& event) { system.push_back(event.type); });
    }
    ~Events() override { SDL_VideoQuit(); }

    /// To a square window on a high-density screen, where the game lies between bars.
    void send(const SDL_Event& event) {
        // The window measures 500 by 500 in the units of mouse events and 1000 by 1000 in pixels,
        // so a mouse at (250, 250) is in its middle.
        translator.translate(event, {500, 500}, {1000, 1000});
        if (!translator.isSuspended()) step();
    }
    void button(Uint32 type, Uint8 which = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = which, .x = 250, .y = 250}});
    }
    void move(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void window(Uint8 change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
    // `repeat` is SDL's mark for a key that is being held down; zero is a fresh press.
    void press(SDL_Keycode key, Uint8 repeat) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
    }

    desktop::EventTranslator translator{runtime()};
    std::vector<TouchPhase> phases;
    engine::Vec2 position;
    std::vector<std::string> keys;
    std::vector<engine::SystemEvent::Type> system;

private:
    // Declared last and so destroyed first: the listeners tied to it end before the vectors that
    // they fill.
    engine::Trackable listening_;
};

// Moves without a button held, and the right button even during a left drag, add no phase. SDL
// gives a finger's place as a share of the window, so x = 0 is the left edge.
TEST_F(Events, OnlyTheLeftButtonAndRealFingersTouch) {
    move(10, 10);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN);
    move(500, 250);
    EXPECT_NEAR(position.x, runtime().screen().visible.xMax, 0.5);
    EXPECT_NEAR(position.y, 160, 0.5);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONUP);
    move(10, 10);
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 7, .x = 0, .y = 0.5}});
    EXPECT_NEAR(position.x, runtime().screen().visible.xMin, 0.5);
    EXPECT_EQ(phases, (std::vector{TouchPhase::kBegan, TouchPhase::kMoved, TouchPhase::kEnded, TouchPhase::kBegan}));
}

TEST_F(Events, MinimisingSuspendsOnceAndLosingFocusOnlyEndsTheDrag) {
    // The order matters: `system` is still empty when the second round starts, which shows that
    // losing the focus suspended nothing. Each change is sent twice but cancels the touch once,
    // and the late release of the button adds no phase.
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        EXPECT_TRUE(system.empty());
        button(SDL_MOUSEBUTTONDOWN);
        window(change);
        window(change);
        window(SDL_WINDOWEVENT_RESTORED);
        button(SDL_MOUSEBUTTONUP);
        EXPECT_EQ(std::exchange(phases, {}), (std::vector{TouchPhase::kBegan, TouchPhase::kCancelled}));
    }
    using enum engine::SystemEvent::Type;
    EXPECT_EQ(system, (std::vector{kApplicationSuspend, kApplicationResume}));
    send({.type = SDL_QUIT});
    EXPECT_TRUE(device.exitRequested);
}

TEST_F(Events, WindowThatLostItsPixelsAsksForThePictureAgainAndANewSizeForAWholeRedraw) {
    using enum desktop::EventTranslator::Refresh;
    // A redraw outweighs a mere show whichever comes first, as the last two cases show.
    const std::pair<std::vector<Uint8>, desktop::EventTranslator::Refresh> cases[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MOVED}, kNone},
        {{SDL_WINDOWEVENT_EXPOSED}, kShow},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, kShow},
        {{SDL_WINDOWEVENT_SHOWN}, kShow},
        {{SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_EXPOSED}, kRedraw},
        {{SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_DISPLAY_CHANGED}, kRedraw},
    };
    for (const auto& [changes, refresh] : cases) {
        for (const Uint8 change : changes) window(change);
        EXPECT_EQ(translator.takeRefresh(), refresh) << int(changes.front());
        // Taking the refresh clears it, which also lets each case start afresh.
        EXPECT_EQ(translator.takeRefresh(), kNone);
    }
}

// Each key is pressed and then repeated once, and only backspace arrives twice.
TEST_F(Events, EscapeIsTheBackKeyAndOnlyEditingKeysRepeat) {
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_a, SDLK_BACKSPACE}) {
        press(key, 0);
        press(key, 1);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"back", "a", "backspace", "backspace"}));
}

}  // namespace

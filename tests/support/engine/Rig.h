/// A runtime on a fake device, with a hand on its clock and a finger on its screen. Tests, benchmarks and tools share
/// it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/Input.h"
#include "support/engine/FakeDevice.h"

namespace support {

/// A drawn frame.
struct Picture {
    int width = 0;
    int height = 0;
    /// RGBA, top row first.
    std::vector<unsigned char> pixels;
    engine::Bounds visible;

    /// The colour at a point in content coordinates.
    engine::Color at(engine::Vec2 position) const;
    void save(const std::string& path) const;
};

class Rig {
public:
    Rig();
    virtual ~Rig();

    FakeDevice device;

    /// Started on first use, with a 480 x 320 content area, the game's art variants and a fixed seed.
    engine::Runtime& runtime();
    /// Destroys the runtime; the next use starts a new one on the same device and files.
    void stopRuntime();
    engine::Group& stage() { return runtime().sceneLayer(); }

    /// Game time and the wall clock advance together.
    void step(int count = 1);
    /// Steps until at least this much time has gone.
    void advance(engine::Millis time);
    /// False when `limit` of game time went by first.
    bool advanceUntil(const std::function<bool()>& done, engine::Millis limit = 60s);
    /// Steps until every request to a real server is answered.
    void finishRequests();

    /// Each of these takes one step, or as many as it has movements.
    void touchDown(engine::Vec2 position, engine::TouchId id = 1);
    void touchMove(engine::Vec2 position, engine::TouchId id = 1);
    void touchUp(engine::Vec2 position, engine::TouchId id = 1);
    void touchCancel(engine::Vec2 position, engine::TouchId id = 1);
    void tap(engine::Vec2 position);
    void tap(const engine::DisplayObject& object) { tap(object.contentBounds().center()); }
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 8);
    void pressKey(const std::string& keyName);
    void typeText(const std::string& utf8);
    /// Taps the open alert's button of that label. Throws when there is none.
    void answerAlert(const std::string& label);

    void sendSystemEvent(engine::SystemEvent::Type type);
    void suspend() { sendSystemEvent(engine::SystemEvent::Type::kApplicationSuspend); }
    void resume() { sendSystemEvent(engine::SystemEvent::Type::kApplicationResume); }

    /// Every object of a type on the stage, bottom first, shown or not.
    template <class T>
    std::vector<T*> findAll() {
        std::vector<T*> found;
        forEachObject([&](engine::DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object)) found.push_back(match);
        });
        return found;
    }
    void forEachObject(const std::function<void(engine::DisplayObject&)>& visit);
    std::vector<std::string> shownTexts();

    /// Draws the stage without a display.
    Picture draw();
    /// Draws the stage to NAME.png in $BUNWICK_SHOTS when that is set, for looking at; otherwise does nothing.
    void snapshot(const std::string& name);

    /// The errors that escaped a callback since the last call.
    std::vector<std::string> takeUnhandledErrors();

protected:
    /// Every step goes through here, whoever asks for it, so that a benchmark can time it and draw after it.
    virtual void takeStep() { runtime().step(); }

private:
    void touch(engine::TouchPhase phase, engine::TouchId id, engine::Vec2 position);

    std::unique_ptr<engine::Runtime> runtime_;
    std::vector<std::string> unhandledErrors_;
    int stepsIntoSecond_ = 0;
};

}  // namespace support

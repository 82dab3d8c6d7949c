/// One run of the engine on a device: its services, its stage and its clock. Nothing here is global, so a process can
/// hold several runs, one after another or side by side.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Time.h"

namespace engine {

class Audio;
class Device;
class Dialogs;
class Files;
class Fonts;
class Group;
class Http;
class Input;
class Log;
class Physics;
class Random;
class Scenes;
class Textures;
class Timers;
class Tweens;
struct ContentConfig;
struct Diagnostics;
struct Screen;

struct FrameEvent {
    Millis time{};
    std::int64_t frame = 0;
};

struct SystemEvent {
    enum class Type { kApplicationStart, kApplicationSuspend, kApplicationResume, kApplicationExit, kApplicationOpen };
    Type type = Type::kApplicationStart;
    /// What the application was opened with.
    std::string url;

    /// The moments after which the process may be gone.
    bool isLeaving() const { return type == Type::kApplicationSuspend || type == Type::kApplicationExit; }
};

struct UnhandledError {
    std::string errorMessage;
    std::string stackTrace;
};

inline constexpr Event<FrameEvent> kEnterFrame{"enterFrame"};
inline constexpr Event<SystemEvent> kSystem{"system"};
inline constexpr Event<UnhandledError> kUnhandledError{"unhandledError"};

class Runtime {
public:
    Runtime(Device& device, const ContentConfig& content);
    ~Runtime();

    /// Advances game time by `kStep`: input and late answers, physics, timers, tweens, the frame event, a pending scene
    /// change. Then the objects removed meanwhile are freed.
    void step();
    /// From the device. A suspend first cancels the touches that are down. A listener's error does not keep the event
    /// from the others.
    void sendSystemEvent(const SystemEvent& event);

    /// Game time since launch.
    Millis now() const;
    /// Epoch seconds.
    double wallClock() const;

    /// Calls back on the next step, if `owner` still lives.
    void post(Lifetime owner, std::function<void()> callback);
    /// Keeps an object until the end of the step: for giving up one that may be in the middle of a call.
    void retire(std::shared_ptr<const void> object);
    /// Runs a callback; an exception is printed and dispatched as `kUnhandledError`, and the result is false.
    bool protect(const std::function<void()>& callback);

    /// Dispatches globally with each listener protected, so that one's error does not keep the event from the others.
    template <class Payload>
    void broadcast(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
        events().dispatchGuarded(event, payload, [this](const auto& call) { protect(call); });
    }

    /// The root of the tree. From the bottom it holds the scenes, `overlayLayer` and the engine's dialogs.
    Group& root();
    Group& sceneLayer();
    /// Above every scene and kept through scene changes: service boxes, advertisements.
    Group& overlayLayer();
    /// Removes every display object, silently. The application calls it before it destroys the services they use.
    void clearStage();
    /// Display objects in memory, on the stage or not.
    std::size_t displayObjectCount() const { return static_cast<std::size_t>(census_.use_count() - 1); }

    const Screen& screen() const;
    EventDispatcher& events();
    Timers& timers();
    Tweens& tweens();
    Input& input();
    Physics& physics();
    Scenes& scenes();
    Textures& textures();
    Fonts& fonts();
    Audio& audio();
    Dialogs& dialogs();
    Http& http();
    Files& files();
    Random& random();
    Log& log();
    Device& device();
    Diagnostics& diagnostics();

private:
    void reportError(const std::string& message);
    void freeRetired();

    friend class DisplayObject;
    struct Services;

    /// Every display object holds a share of it.
    std::shared_ptr<const void> census_ = std::make_shared<char>();
    std::unique_ptr<Services> services_;
};

}  // namespace engine

/*
 * Owns the services of a run and drives them one fixed step at a time. The constructor fills the
 * services in order, and each gets the runtime itself, through whose accessors it reaches the
 * others. A step counts the frame, runs input and the callbacks posted earlier, then the timed
 * services, the frame event and the scenes. Objects given up meanwhile wait in a shared list that
 * is emptied when the step ends. Errors in callbacks pass through `protect`, which reports them
 * and lets the step go on.
 */
#include "engine/Runtime.h"

#include <bit>
#include <optional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/display/Fonts.h"
#include "engine/display/Group.h"
#include "engine/display/Screen.h"
#include "engine/display/Texture.h"
#include "engine/input/Input.h"
#include "engine/io/Http.h"
#include "engine/motion/Timers.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Dialogs.h"

namespace engine {

/// In the order of building. The optional ones are built once the runtime can hand them those above.
struct Runtime::Services {
    // The bits of the clock's double are the seed, so fractions of a second count too; a
    // conversion to an integer would drop them.
    Services(Device& host, const ContentConfig& content)
        : device(host),
          screen(Screen::fit(content, host.info().pixels)),
          files(host.directories(), host.fileObserver()),
          random(std::bit_cast<std::uint64_t>(host.wallClock())) {}

    Device& device;
    Screen screen;
    Files files;
    Random random;
    Diagnostics diagnostics;
    std::int64_t frame = 0;
    // Read by `clearStage`, which then leaves the freeing to the end of the step.
    bool isStepping = false;
    bool isReportingError = false;

    std::optional<Textures> textures;
    std::optional<Fonts> fonts;
    EventDispatcher events;
    std::optional<Audio> audio;
    std::optional<Http> http;
    std::optional<Timers> timers;
    std::optional<Tweens> tweens;
    std::optional<Input> input;
    std::optional<Physics> physics;
    std::optional<Scenes> scenes;
    std::optional<Dialogs> dialogs;

    // Declared after the services, so that whatever is left here is destroyed before them.
    std::vector<std::shared_ptr<const void>> retired;
    std::vector<std::function<void()>> posted;
    std::shared_ptr<Group> root;
    Handle<Group> sceneLayer;
    Handle<Group> overlayLayer;
};

Runtime::Runtime(Device& device, const ContentConfig& content)
    : services_(std::make_unique<Services>(device, content)) {
    // `services_` is already set here, so a service's constructor can use the accessors of those
    // built before it.
    Services& services = *services_;
    services.textures.emplace(*this);
    services.fonts.emplace(*this);
    services.audio.emplace(*this);
    services.http.emplace(*this);
    services.timers.emplace(*this);
    services.tweens.emplace(*this);
    services.input.emplace(*this);
    services.physics.emplace(*this);
    services.scenes.emplace(*this);
    services.dialogs.emplace(*this);
    services.root = std::make_shared<Group>(*this);
    // Added before the overlay, so that scenes lie beneath it.
    services.sceneLayer = root().add<Group>();
    services.overlayLayer = root().add<Group>();
}

Runtime::~Runtime() {
    // Callbacks may own things whose destructors use the services, so they go while all of those still stand.
    clearStage();
    services_->posted.clear();
    events().removeAllListeners();
    // A second pass, for what the callbacks and listeners retired while they were destroyed.
    freeRetired();
    services_->root.reset();
}

void Runtime::step() {
    require(!services_->isStepping, "ERROR : Runtime - step was called from inside a step");
    services_->isStepping = true;
    ++services_->frame;

    // Taken out first: a callback that posts another adds to the new list, which neither disturbs
    // this loop nor runs before the next step.
    const auto posted = std::exchange(services_->posted, {});
    input().step();
    for (const auto& callback : posted) protect(callback);
    protect([this] { http().step(); });
    protect([this] { audio().step(); });
    physics().step();
    timers().step();
    tweens().step();
    broadcast(kEnterFrame, {.time = now(), .frame = services_->frame});
    scenes().step();

    // Freed with the flag still set, so that a destructor that clears the stage does not start a
    // second pass inside this one.
    freeRetired();
    services_->isStepping = false;
}

void Runtime::sendSystemEvent(const SystemEvent& event) {
    if (event.type == SystemEvent::Type::kApplicationSuspend) input().cancelTouches();
    broadcast(kSystem, event);
}

// Counted in frames, not read from a clock, so it stays the same throughout a step. At 60 steps a
// second, frame 180 would give 180000 / 60 = 3000 ms.
Millis Runtime::now() const {
    // Multiplied before it is divided, so that whole seconds are exact.
    return Millis(static_cast<double>(services_->frame) * 1000 / kStepsPerSecond);
}

double Runtime::wallClock() const {
    return services_->device.wallClock();
}

void Runtime::post(Lifetime owner, std::function<void()> callback) {
    services_->posted.emplace_back(guarded(std::move(owner), std::move(callback)));
}

// The pointer to void still carries the deleter of the real type, so objects of any type can wait
// here.
void Runtime::retire(std::shared_ptr<const void> object) {
    services_->retired.push_back(std::move(object));
}

void Runtime::freeRetired() {
    timers().sweep();
    tweens().sweep();
    // One at a time, because a destructor may retire more.
    auto& retired = services_->retired;
    // The object leaves the list before it dies at the end of the loop's body, so its destructor
    // finds the list whole and may add to it.
    while (!retired.empty()) {
        const auto last = std::move(retired.back());
        retired.pop_back();
    }
}

bool Runtime::protect(const std::function<void()>& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        reportError(error.what());
        return false;
    }
}

void Runtime::reportError(const std::string& message) {
    log().print("Runtime error: " + message);
    // A listener of `kUnhandledError` that throws comes back here through `protect`. Its message
    // is printed but not dispatched, or the two would call each other without end.
    if (std::exchange(services_->isReportingError, true)) return;
    broadcast(kUnhandledError, {.errorMessage = message, .stackTrace = withCallTrace(message)});
    services_->isReportingError = false;
}

void Runtime::clearStage() {
    dialogs().clear();
    scenes().clear();
    physics().stop();
    overlayLayer().removeChildren();
    sceneLayer().removeChildren();
    // Backwards, so that a removal does not shift the children still to be visited. With the two
    // layers at 0 and 1 and others at 2 and 3, it removes 3, then 2, and keeps the layers.
    for (std::size_t index = root().numChildren(); index-- > 0;) {
        DisplayObject& child = root().child(index);
        if (&child != &sceneLayer() && &child != &overlayLayer()) child.removeSelf();
    }
    // Inside a step the caller may itself be among the retired.
    if (!services_->isStepping) freeRetired();
}

// clang-format off
Group& Runtime::root() { return *services_->root; }
Group& Runtime::sceneLayer() { return *services_->sceneLayer; }
Group& Runtime::overlayLayer() { return *services_->overlayLayer; }
const Screen& Runtime::screen() const { return services_->screen; }
EventDispatcher& Runtime::events() { return services_->events; }
// The optional services are dereferenced unchecked, so none may be used before the constructor has
// built it.
Timers& Runtime::timers() { return *services_->timers; }
Tweens& Runtime::tweens() { return *services_->tweens; }
Input& Runtime::input() { return *services_->input; }
Physics& Runtime::physics() { return *services_->physics; }
Scenes& Runtime::scenes() { return *services_->scenes; }
Textures& Runtime::textures() { return *services_->textures; }
Fonts& Runtime::fonts() { return *services_->fonts; }
Audio& Runtime::audio() { return *services_->audio; }
Dialogs& Runtime::dialogs() { return *services_->dialogs; }
Http& Runtime::http() { return *services_->http; }
Files& Runtime::files() { return services_->files; }
Random& Runtime::random() { return services_->random; }
Log& Runtime::log() { return services_->device.log(); }
Device& Runtime::device() { return services_->device; }
Diagnostics& Runtime::diagnostics() { return services_->diagnostics; }
// clang-format on

}  // namespace engine

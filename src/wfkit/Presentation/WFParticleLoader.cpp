/*
 * Adds timekeeping to the engine's emitter and builds such emitters from JSON. A start runs the
 * emission timer, if the description sets a duration; its end, or a stop, announces that emission
 * is over and starts a second timer for the longest particle life, after which the end is
 * announced. Both timers belong to the emitter's own timer controls, so pausing and resuming must
 * go through this class to keep them in step with the particles.
 */
#include "wfkit/Presentation/WFParticleLoader.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"

namespace wfkit {
namespace {

constexpr std::string_view kEmissionTimer = "emitterDuration";

// Descriptions count in seconds: 1.5 becomes 1500 ms.
engine::Millis timeOf(const engine::Json& description, const char* key, double fallback = 0) {
    return engine::Seconds(description.value(key, fallback));
}

}  // namespace

TimedEmitter::TimedEmitter(const CoreContext& context, const engine::Json& description)
    : Emitter(context.runtime, description),
      TimerControls(context.timer),
      lifespanTime_(timeOf(description, "particleLifespan") + timeOf(description, "particleLifespanVariance")) {
    // A negative or absent duration leaves the time unset, and emission then lasts until `stop`.
    if (const engine::Millis duration = timeOf(description, "duration", -1); duration >= 0ms) emissionTime_ = duration;
}

void TimedEmitter::start() {
    if (state_ == State::kEmitting) return resume();
    // The last emission's timer must not end this one.
    stopAllTimers();
    if (emissionTime_) startTimer(kEmissionTimer, *emissionTime_, [this] { endEmission(State::kRunningOut); });
    state_ = State::kEmitting;
    isPaused_ = false;
    // The base's versions are named because the own `stop` would cancel the timer just started.
    Emitter::stop();
    Emitter::start();
}

void TimedEmitter::stop() {
    Emitter::stop();
    isPaused_ = false;
    // Must come before `endEmission`, whose new timer it would otherwise cancel.
    stopAllTimers();
    if (started()) endEmission(State::kIdle);
}

void TimedEmitter::pause() {
    if (std::exchange(isPaused_, true)) return;
    // Remembered so that `resume` does not set an emitter emitting again that was only running
    // out.
    wasEmitting_ = isEmitting();
    pauseAllTimers();
    Emitter::pause();
}

void TimedEmitter::resume() {
    if (!std::exchange(isPaused_, false)) return;
    resumeAllTimers();
    // Either one lets the living particles move again.
    wasEmitting_ ? Emitter::start() : Emitter::stop();
}

void TimedEmitter::endEmission(State next) {
    state_ = next;
    // Started before the event below, so that a listener which calls `start` cancels it along with
    // the other timers.
    startTimer(lifespanTime_, [this] {
        // Set before the event, or it would overwrite the state of a listener's new `start`.
        state_ = State::kIdle;
        dispatch(kEmitter, {EmitterEvent::Phase::kEnded, this});
    });
    if (!isRemoved()) dispatch(kEmitter, {EmitterEvent::Phase::kStopped, this});
}

void TimedEmitter::addOnCompleteToEmmiter(OnComplete params) {
    // Shared with the listener so that it can end its own subscription and act just once.
    const auto subscription = std::make_shared<engine::Subscription>();
    *subscription = on(kEmitter, [this, subscription, params = std::move(params)](const EmitterEvent& event) {
        if (event.phase != EmitterEvent::Phase::kEnded) return;
        subscription->reset();
        if (params.callback) params.callback();
        if (!params.keepAlive) removeSelf();
    });
}

std::shared_ptr<TimedEmitter> WFParticleLoader::newEmitter(const CoreContext& context, const EmitterConfig& config) {
    try {
        const std::optional<std::string> text = context.runtime.files().read(config.filePath, config.baseDir);
        engine::require(text.has_value(), "there is no such file");
        engine::Json description = engine::Json::parse(*text);
        // Replaced before the loop, so that this name gets the path in front as well.
        if (config.textureFileName) description["textureFileName"] = *config.textureFileName;
        for (const char* key : {"configName", "textureFileName"}) {
            if (description.contains(key)) description[key] = config.assetsPath + description[key].get<std::string>();
        }
        return std::make_shared<TimedEmitter>(context, description);
    } catch (const std::exception& error) {
        throw engine::Error("ERROR : WFParticleLoader : newEmitter - " + config.filePath + ": " + error.what());
    }
}

}  // namespace wfkit

/// Emitters from JSON descriptions, which tell when they have stopped emitting and when their last particle has died.
///
///     auto& smoke = insert(WFParticleLoader::newEmitter(context, {.filePath = "assets/Particles/Smoke.json"}));
#pragma once

#include <optional>
#include <string>

#include "engine/display/Emitter.h"
#include "engine/io/Files.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFTimer.h"

namespace wfkit {

struct EmitterEvent {
    enum class Phase { kStopped, kEnded };
    Phase phase = Phase::kStopped;
    engine::Emitter* target = nullptr;
};
inline constexpr engine::Event<EmitterEvent> kEmitter{"emitter"};

/// Like any emitter it emits from its creation, but it keeps time only from a `start`.
class TimedEmitter final : public engine::Emitter, public TimerControls {
public:
    struct OnComplete {
        std::function<void()> callback;
        bool keepAlive = false;
    };

    TimedEmitter(const CoreContext& context, const engine::Json& description);

    void start() override;
    void stop() override;
    void pause() override;
    void resume();
    /// From a start until it is stopped, or has run out and its particles have died.
    bool started() const { return state_ != State::kIdle; }

    /// At the next end, calls back and then removes the emitter unless it is to be kept.
    void addOnCompleteToEmmiter(OnComplete params);

private:
    enum class State { kIdle, kEmitting, kRunningOut };

    void endEmission(State next);

    std::optional<engine::Millis> emissionTime_;
    engine::Millis lifespanTime_;
    State state_ = State::kIdle;
    bool isPaused_ = false;
    bool wasEmitting_ = false;
};

struct EmitterConfig {
    std::string filePath;
    engine::Directory baseDir = engine::Directory::kResource;
    /// Put in front of the texture's name.
    std::string assetsPath = "assets/Particles/";
    /// In place of the description's.
    std::optional<std::string> textureFileName;
};

namespace WFParticleLoader {
/// Throws, naming the file, for a description that is missing or not valid.
std::shared_ptr<TimedEmitter> newEmitter(const CoreContext& context, const EmitterConfig& config);
}  // namespace WFParticleLoader

}  // namespace wfkit

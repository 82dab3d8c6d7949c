/// The library's particle system, whose particles are ordinary display objects. Types say what particles are like,
/// emitters where and when they appear, and FX fields what happens to them on the way; each goes by a name.
///
///     particles.createParticleType("spark", ParticleProperties{.imagePath = {"spark.png"}, .velocityStart = 90});
///     particles.createEmitter("fuse", {.x = 240, .y = 160, .loop = true});
///     particles.attachParticleType("fuse", "spark", {.emissionRate = 40, .duration = 1s});
///     particles.startEmitter("fuse");
///     particles.startAutoUpdate();
///
/// A name that is unknown, or taken, is reported on the console and changes nothing. Listeners run inside the update
/// and may call anything here, or destroy the system. An emitter, field or particle that is removed with its group
/// counts as deleted.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "wfkit/Particles/FXField.h"
#include "wfkit/Particles/ParticleEmitter.h"
#include "wfkit/Particles/ParticleMaker.h"
#include "wfkit/Particles/ParticleSlots.h"

namespace wfkit {

class WFParticles : public engine::Trackable {
public:
    explicit WFParticles(const CoreContext& context);
    WFParticles(const WFParticles&) = delete;
    WFParticles& operator=(const WFParticles&) = delete;
    /// Takes everything that it made off the stage.
    ~WFParticles() override;

    /// Multiplies the weight of each particle as it is emitted.
    double gGravity = 0.98;
    /// Speeds up emission rates and motion, but not lifetimes and delays.
    double timeScale = 1;

    void startAutoUpdate();
    void stopAutoUpdate() { frames_.reset(); }
    /// Emits, and then moves every particle. Does nothing while frozen, or from inside an update.
    void update();
    /// Nothing moves or ages while frozen. The system does this on a suspend, and undoes only its own freeze.
    void freeze(bool bySystem = false);
    void wakeUp(bool bySystem = false);
    /// Traces the operations on the console.
    void enableDebug(bool state) { debug_ = state; }

    void createParticleType(const std::string& name, std::optional<ParticleProperties> properties);
    /// Detaches it from every emitter. Its live particles carry on.
    void deleteParticleType(std::string_view name);
    /// `setParticleProperty("spark", &ParticleProperties::weight, 0.2)`. One that was left absent cannot be set.
    template <class T>
    void setParticleProperty(std::string_view name, T ParticleProperties::*property, std::type_identity_t<T> value) {
        changeProperty(
            name, [&](const ParticleProperties& record) { return describeProperty(record, &(record.*property)); },
            [&](ParticleProperties& record) { record.*property = std::move(value); });
    }
    /// Brings a type's values into range; creating and changing a type both end with it.
    void prepareParticleSettings(std::string_view name);

    /// Inactive, above every scene. Insert `getEmitter` into the group that its particles belong in.
    void createEmitter(const std::string& name, const ParticleEmitterOptions& options = {});
    /// Its particles live on, and its sound plays on.
    void deleteEmitter(std::string_view name);
    /// Null, without a message, when there is none.
    ParticleEmitter* getEmitter(std::string_view name) const;
    bool emitterIsActive(std::string_view name) const;
    /// Applies to the size, the speed and the spread of its particles.
    void setEmitterScale(std::string_view name, double scale);
    std::optional<double> getEmitterScale(std::string_view name) const;
    /// Starts afresh. In one-shot mode each type makes one burst. Refused while frozen.
    void startEmitter(std::string_view name, bool oneShotMode = false);
    void stopEmitter(std::string_view name);
    /// The type takes part from the emitter's next start.
    void attachParticleType(std::string_view emitterName, std::string_view particleName,
                            const AttachedTypeSettings& settings);
    /// Stops the emitter and detaches one type or, without a name, all.
    void detachParticleTypes(std::string_view emitterName, std::string_view particleName = {}, bool keepSound = false);
    void changeEmissionRate(std::string_view emitterName, std::string_view particleName, double emissionRate);
    /// Has the end of its particles announced from now on. The listener hears those of other emitters too.
    void setEmitterListener(std::string_view name, std::function<void(const ParticleKilledEvent&)> listener = {});
    /// Without a sound, or a target, each of these takes the present one away.
    void setEmitterSound(std::string_view name, EmitterSound sound = {});
    void setEmitterTarget(std::string_view emitterName, EmitterTarget target = {});
    void defineEmissionShape(std::string_view name, const CustomEmissionShape& shape);
    void deleteEmissionShape(std::string_view name);
    int countEmitters(bool activeOnly = false) const;
    /// Prints the types, and the emitters with theirs.
    void listEmitters() const;
    /// Of every emitter's arrow.
    void setEmitterColor(engine::Color color);

    void createFXField(const std::string& name, const FXFieldOptions& options = {});
    void deleteFXField(std::string_view name);
    /// Null, without a message, when there is none.
    FXField* getFXField(std::string_view name) const;
    void enableFXField(std::string_view name, bool state);
    void addFXListener(std::string_view name, std::function<void(const FXFieldEvent&)> listener);
    void removeFXListener(std::string_view name);

    /// Those that the last update visited, including the ones that ended in it.
    int countParticles() const { return particlesRendered_; }
    /// No slot above it holds a particle.
    int getMaxParticles() const { return slots_.highest(); }
    /// Slots count from 1. Null for a free one; valid until the next update.
    Particle* getParticle(int index) { return slots_.find(index); }
    /// Neither of these announces anything.
    void deleteParticle(int index);
    void clearParticles(std::optional<std::string_view> emitterName = std::nullopt);
    /// Deletes everything, stops the automatic update and ends a freeze. The settings stay.
    void cleanUp();
    /// For the types with a `spriteSet`.
    void useSpriteAPI(SpriteAPI spriteAPI);

private:
    enum class Frozen { kNo, kByCaller, kBySystem };
    /// A console text with "{}" for each name.
    using Text = std::string_view;

    engine::Millis now() const;
    ParticleStep beginStep();
    void runEmitter(ParticleEmitter& emitter, const ParticleStep& step);
    void moveParticles(const ParticleStep& step);

    std::shared_ptr<ParticleType> findType(std::string_view name) const;
    void changeProperty(std::string_view name,
                        const std::function<ParticlePropertyInfo(const ParticleProperties&)>& describe,
                        const std::function<void(ParticleProperties&)>& assign);
    /// Each of these reports a name that it does not know.
    std::shared_ptr<ParticleType> typeFor(std::string_view tag, Text notFound, std::string_view name) const;
    ParticleEmitter* emitterFor(std::string_view tag, Text notFound, std::string_view name) const;
    FXField* fieldFor(std::string_view tag, std::string_view name) const;

    void print(std::string_view line) const;
    void traceLine(std::string_view line) const;
    template <class... Names>
    void complain(std::string_view tag, Text text, const Names&... names) const;
    template <class... Names>
    void trace(std::string_view tag, Text text, const Names&... names) const;

    engine::Runtime& runtime_;
    const engine::Bounds defaultDrawArea_;
    engine::Color emitterColor_ = engine::kWhite;
    bool debug_ = false;

    // In the order of their creation.
    std::vector<std::shared_ptr<ParticleType>> particleTypes_;
    std::vector<engine::Handle<ParticleEmitter>> emitters_;
    std::vector<engine::Handle<FXField>> fxFields_;
    int lastFieldID_ = 0;

    ParticleSlots slots_;
    ParticleMaker maker_;
    int particlesRendered_ = 0;

    Frozen frozen_ = Frozen::kNo;
    /// On the particle clock, which is game time less `lostTime_`.
    std::optional<engine::Millis> lastTime_;
    engine::Millis suspTime_{};
    engine::Millis lostTime_{};
    bool cleanUpCalled_ = false;
    bool isUpdating_ = false;

    engine::Subscription frames_;
    engine::Subscription systemEvents_;
};

}  // namespace wfkit

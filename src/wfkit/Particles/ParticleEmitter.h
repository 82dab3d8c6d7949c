/// Where particles come from, and when. The group holds only a drawing of its direction and shape: the particles go
/// into its parent, so hiding, moving or deleting an emitter leaves them alone. Its position, rotation, opacity and
/// parent are the caller's to change; everything else goes through `WFParticles`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "wfkit/Particles/Particle.h"

namespace wfkit {

struct ParticleEmitterOptions {
    double x = 0;
    double y = 0;
    double rotation = 0;
    /// Shows the drawing.
    bool visible = false;
    /// Once all of its types have ended it starts again or, failing that, is deleted.
    bool loop = false;
    bool autoDestroy = false;
};

struct AttachedTypeSettings {
    /// Particles a second; in one-shot mode, the size of the burst.
    double emissionRate = 0;
    engine::Millis duration{};
    /// From the emitter's start.
    engine::Millis delay{};
};

/// Played once for each start of the emitter.
struct EmitterSound {
    std::shared_ptr<engine::Sound> sound;
    engine::Millis soundDelay{};
    /// Stops with the emitter.
    bool autoStop = false;
    engine::PlayOptions soundProperties{.channel = 1};
};

/// Followed while the emitter is active and the object exists.
struct EmitterTarget {
    engine::Handle<engine::DisplayObject> followObject;
    bool followRotation = false;
    double followRotationOffset = 0;
    /// In the followed object's parent.
    double xOffset = 0;
    double yOffset = 0;
};

/// A path from the emitter's point along which particles appear.
struct CustomEmissionShape {
    /// Pairs of a length and an angle, clockwise from the emitter's x axis. Each segment starts where the last ended.
    std::vector<double> lines;
    /// Off, a segment's angle is added to the direction of its particles.
    bool useEmitterRotation = false;
    /// Emits only from the segments' starts.
    bool cornersOnly = false;
    bool visible = false;
};

class ParticleEmitter final : public engine::Group {
public:
    /// The point and the base direction of one particle.
    struct Origin {
        engine::Vec2 point;
        double direction = 0;
    };
    struct Batch {
        std::shared_ptr<ParticleType> type;
        std::size_t count = 0;
    };

    ParticleEmitter(engine::Runtime& runtime, std::string name, const ParticleEmitterOptions& options,
                    engine::Color color);

    const std::string name;
    bool loop;
    bool autoDestroy;

    bool isActive() const { return active_; }
    double scale() const { return scale_; }
    bool hasListener() const { return static_cast<bool>(listener_); }
    Origin pickOrigin() const;

private:
    friend class WFParticles;

    struct AttachedType : AttachedTypeSettings {
        std::shared_ptr<ParticleType> type;
        engine::Millis startTime{};
        engine::Millis endTime{};
        /// The fraction of a particle that is carried into the next update.
        double particlesToEmit = 0;
        bool active = false;
    };
    struct Segment {
        engine::Vec2 start;
        engine::Vec2 end;
        double angle = 0;
    };
    struct Shape {
        std::vector<Segment> segments;
        bool useEmitterRotation = false;
        bool cornersOnly = false;
        engine::Handle<engine::Group> drawing;
    };

    void start(engine::Millis now, bool oneShot);
    void stop();
    void followTarget();
    void playSoundWhenDue(const ParticleStep& step);
    /// What its types owe for this update. Those whose time is up end.
    std::vector<Batch> takeDueParticles(const ParticleStep& step);
    bool hasActiveTypes() const;

    AttachedType* findType(std::string_view typeName);
    /// Tells how many went.
    std::size_t detachType(std::string_view typeName);
    void defineShape(const CustomEmissionShape& definition);
    void deleteShape();

    engine::Line& arrow_;
    double scale_ = 1;
    bool active_ = false;
    bool oneShot_ = false;
    engine::Millis startTime_{};
    std::vector<AttachedType> types_;
    std::optional<Shape> shape_;
    EmitterTarget target_;
    EmitterSound sound_;
    /// 0 until the sound has played in this run.
    int soundChannel_ = 0;
    engine::Subscription listener_;
};

}  // namespace wfkit

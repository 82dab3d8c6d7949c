/// A circle that acts on the particles inside it, and can report them coming and going. Its place is compared with
/// theirs as it stands, each in its own parent. Its public values are read afresh in every update, though its drawing
/// stays as it was made.
#pragma once

#include <functional>
#include <string>

#include "wfkit/Particles/Particle.h"

namespace wfkit {

class FXField;

enum class FXFieldMode {
    /// Towards the centre, except very near it.
    kPull,
    /// Away from the centre.
    kPush,
    kDestroy,
    /// Gradually into the direction of the field's rotation.
    kSteer,
    /// At once to `strength` units a second in that direction.
    kSetVelocity,
};

struct FXFieldOptions {
    FXFieldMode mode = FXFieldMode::kPull;
    double x = 0;
    double y = 0;
    double strength = 1;
    double radius = 1;
    /// Shows the drawing.
    bool visible = false;
    int fxID = 0;
};

/// Dispatched on the field, under the field's name. A particle remembers one field at a time: it enters only when it
/// remembers none, and leaves only the one that it remembers.
struct FXFieldEvent {
    enum class Phase { kEnter, kLeave };
    Phase phase = Phase::kEnter;
    /// Both are valid during the call.
    FXField* field = nullptr;
    Particle* particle = nullptr;
    double x = 0;
    double y = 0;
    std::string particleType;
};

class FXField final : public engine::Group {
public:
    FXField(engine::Runtime& runtime, std::string name, int uniqueID, const FXFieldOptions& options,
            engine::Color color);

    const std::string name;
    /// From 1. No other field has had it.
    const int uniqueID;
    FXFieldMode mode;
    double strength;
    double radius;
    /// Acts only on the types of the same number.
    int fxID;
    bool enabled = true;

    /// An earlier listener goes on hearing, but only the last can be removed, which silences the field.
    void addListener(std::function<void(const FXFieldEvent&)> listener);
    void removeListener() { listener_.reset(); }

    /// Tells whether a listener ran, which may have deleted the particle, this field or anything else.
    bool actOn(Particle& particle, const ParticleStep& step);

private:
    void drawOutline(engine::Color color);
    void announce(FXFieldEvent::Phase phase, Particle& particle);
    bool covers(engine::Vec2 point) const;
    /// Full at the centre and nothing at the edge.
    double strengthAt(double distance) const;
    void affect(Particle& particle, const ParticleStep& step) const;
    void affectSpeed(Particle& particle, engine::Vec2 outwards, double distance) const;
    void affectBody(engine::DisplayObject& object, engine::Vec2 outwards, double distance) const;

    engine::Subscription listener_;
};

}  // namespace wfkit

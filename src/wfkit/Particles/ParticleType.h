/// What the particles of one kind look like and how they behave. A particle keeps a link to its type, so a change to
/// what governs its life (fading, scaling, bouncing, fields) reaches it at once, and a change to a start value only
/// reaches later ones.
///
/// Directions are degrees clockwise from up, and speeds are per second. A "variation" adds a random share of itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "wfkit/Core/ImageSheets.h"

namespace wfkit {

/// Components run from 0 to 255.
struct ParticleColor {
    double r = 0;
    double g = 0;
    double b = 0;

    engine::Color toFill() const { return engine::Color::fromBytes(r, g, b); }
    bool operator==(const ParticleColor&) const = default;
};

/// The line lies across the emitter's direction.
enum class EmissionShape { kPoint, kLine, kRing, kDisc };

/// How a particle takes a new direction at each interval. One with a body always jumps.
enum class RandomMotionMode { kNone, kJump, kGlide };

/// Set on a particle's body once it exists.
struct ParticlePhysicsProperties {
    std::optional<engine::BodyType> bodyType;
    std::optional<bool> isBodyActive;
    std::optional<bool> isSensor;
    std::optional<bool> isBullet;
    std::optional<bool> isFixedRotation;
    std::optional<bool> isSleepingAllowed;
    std::optional<double> gravityScale;
    std::optional<double> linearDamping;
    std::optional<double> angularDamping;
};

struct ParticleProperties {
    /// An index from 1, or a name.
    using Frame = std::variant<int, std::string>;

    // The look is the first that is given of `imageSheet`, `text`, `spriteSet` and `imagePath`. Each particle takes a
    // random entry of a list.
    std::vector<std::string> imagePath;
    double imageWidth = 16;
    double imageHeight = 16;
    /// The anchor, except of the sprite factory's sprites.
    double xReference = 0.5;
    double yReference = 0.5;
    std::optional<Sheet> imageSheet;
    std::vector<Frame> frames;
    /// Makes the sheet's particles sprites that play at once.
    std::vector<engine::Sequence> animationInfo;
    /// What the sprite factory is asked for.
    std::optional<std::string> spriteSet;
    std::string animSequence;
    std::optional<std::string> text;
    std::string font = engine::kSystemFont;
    double fontSize = 12;
    /// Never seen, since `colorStart` replaces it.
    ParticleColor textColor{255, 255, 255};
    ParticleColor colorStart{255, 255, 255};
    ParticleColor colorChange;
    engine::BlendMode blendMode = engine::BlendMode::kNormal;

    engine::Millis lifeTime{1000};

    // The place. The emitter's scale applies to the offsets and the radius.
    double xOffset = 0;
    double yOffset = 0;
    EmissionShape emissionShape = EmissionShape::kPoint;
    /// For a line, half its length.
    double emissionRadius = 0;
    /// Places particles this far apart instead of at random: in units along a line, in degrees around a ring or disc.
    std::optional<double> emissionStep;
    /// The next such place, shared by every emitter of the type.
    double lastEmissionStep = 0;

    double velocityStart = 0;
    /// Drawn for x and for y separately.
    double velocityVariation = 0;
    /// As a share of the present speed.
    double velocityChange = 0;
    double directionStart = 0;
    /// Centred on the direction.
    double directionVariation = 0;
    /// Pulls down by 1000 units a second each second, times the system's `gGravity`.
    double weight = 0;
    double weightVariation = 0;

    double rotationStart = 0;
    double rotationVariation = 0;
    double rotationChange = 0;
    /// Faces the way it moves instead of spinning.
    bool autoOrientation = false;
    bool useEmitterRotation = true;
    /// Faces and moves towards the emission point or, when false, away from it.
    std::optional<bool> faceEmitter;

    // Opacity and size change at their "in" speed and, once the delay is over, at their "out" speed unless that is 0.
    // A particle that fades or shrinks away ends; with a loop it returns to its start value and waits again.
    double alphaStart = 1;
    double alphaVariation = 0;
    double alphaMax = 1;
    double alphaMaxVariation = 0;
    double alphaMin = 0;
    double alphaMinVariation = 0;
    double fadeInSpeed = 0;
    double fadeOutSpeed = 0;
    engine::Millis fadeOutDelay{};
    std::optional<bool> fadeLoop;
    double scaleStart = 1;
    double scaleVariation = 0;
    double scaleInSpeed = 0;
    double scaleOutSpeed = 0;
    engine::Millis scaleOutDelay{};
    /// 0 is no limit.
    double scaleMax = 0;
    std::optional<bool> scaleLoop;

    // At the edges of `drawArea`.
    bool bounceX = false;
    bool bounceY = false;
    /// The share of its speed that it keeps, at an edge or in a field that pushes.
    double bounciness = 1;
    bool killOutsideScreen = true;
    /// In content coordinates. By default as large as the screen, from the content's origin.
    std::optional<engine::Bounds> drawArea;

    /// Only fields of the same number act on it.
    int fxID = 0;

    /// Gives each particle a dynamic body, and leaves moving and turning it to the physics engine.
    std::optional<engine::Fixture> physicsMaterial;
    std::optional<ParticlePhysicsProperties> physicsProperties;

    RandomMotionMode randomMotionMode = RandomMotionMode::kNone;
    engine::Millis randomMotionInterval{};
    /// In degrees, centred on the present direction.
    double randomMotionAmount = 0;

    /// One of them plays for each particle.
    std::vector<std::shared_ptr<engine::Sound>> sounds;
    engine::PlayOptions soundProps;

    /// Takes the particles in place of the emitter's parent, for as long as it exists.
    engine::Handle<engine::Group> drawParent;
    /// They tell whether they handled the event.
    std::function<bool(const engine::TapEvent&)> tapListener;
    std::function<bool(const engine::TouchEvent&)> touchListener;
};

struct ParticleType : ParticleProperties {
    std::string name;
    /// The image files used so far, so that none is read again after a moment without particles.
    std::map<std::string, std::shared_ptr<const engine::ImageSheet>> pictures;
};

/// A property as the console speaks of it.
struct ParticlePropertyInfo {
    std::string_view name;
    std::string_view kind;
    bool hasValue = false;
};

/// `field` is the address of one of the record's members.
ParticlePropertyInfo describeProperty(const ParticleProperties& record, const void* field);

}  // namespace wfkit

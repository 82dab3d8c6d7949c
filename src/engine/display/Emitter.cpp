/*
 * Simulates and draws particles in steps of fixed length, one for each frame event. The JSON
 * description is read once into constant settings, from which each particle draws its own values
 * at birth. The subscription in frames_ drives everything: while it is held, step() moves the
 * particles, drops the dead and emits new ones, and pausing merely lets go of it. Drawing changes
 * no state and works out size and colour from a particle's age.
 */
#include "engine/display/Emitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/display/Texture.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr double kStepSeconds = Seconds(kStep).count();

/// A value that each particle draws for itself.
struct Spread {
    // A speed of 100 with a speedVariance of 20 gives values from 80 to 120. Without the twin key
    // the variance is 0 and each particle gets the middle.
    Spread(const Json& description, const std::string& key, double fallback)
        : middle(description.value(key, fallback)), variance(description.value(key + "Variance", 0.0)) {}

    double draw(Random& random) const { return middle + random.real(-variance, variance); }

    double middle;
    double variance;
};

Color readColor(const Json& description, const char* key, Color fallback) {
    if (!description.contains(key)) return fallback;
    // An array of fewer than four numbers throws a JSON exception, which the constructor turns
    // into an Error.
    const auto [red, green, blue, alpha] = description[key].get<std::array<double, 4>>();
    return {red, green, blue, alpha};
}

BlendMode readBlendMode(const Json& description) {
    const std::string name = description.value("blendMode", "normal");
    require(name == "normal" || name == "add", "ERROR : Emitter - unknown blendMode " + name);
    return name == "add" ? BlendMode::kAdd : BlendMode::kNormal;
}

}  // namespace

struct Emitter::Settings {
    Settings(Textures& textures, const Json& json)
        : picture(ImageSheet::whole(textures.load(json.at("textureFileName").get<std::string>()))),
          duration(json.value("duration", -1.0)),
          emissionRate(json.value("emissionRate", 10.0)),
          maxParticles(json.value("maxParticles", 100.0)),
          lifespan(json, "particleLifespan", 1),
          sourceX(json, "sourceX", 0),
          sourceY(json, "sourceY", 0),
          angle(json, "angle", -90),
          speed(json, "speed", 0),
          gravity{json.value("gravityX", 0.0), json.value("gravityY", 0.0)},
          startSize(json, "startSize", picture->texture->size().width),
          finishSize(json, "finishSize", startSize.middle),
          rotation(json, "rotation", 0),
          spin(json, "spin", 0),
          startColor(readColor(json, "startColor", kWhite)),
          finishColor(readColor(json, "finishColor", startColor)),
          fadeIn(json.value("fadeIn", 0.0)) {
        // A rate or maximum of zero is accepted and gives an emitter without particles. Only the
        // middle of the lifespan is checked; newParticle() clamps what the variance makes of it.
        require(emissionRate >= 0 && maxParticles >= 0 && lifespan.middle > 0,
                "ERROR : Emitter - emissionRate, maxParticles and particleLifespan must be positive");
    }

    // Members are initialised in the order of declaration, and some defaults read earlier ones:
    // startSize needs picture, finishSize needs startSize, and finishColor needs startColor. Keep
    // them in this order.
    std::shared_ptr<const ImageSheet> picture;
    double duration, emissionRate, maxParticles;
    Spread lifespan, sourceX, sourceY, angle, speed;
    Vec2 gravity;
    Spread startSize, finishSize, rotation, spin;
    Color startColor, finishColor;
    double fadeIn;
};

Emitter::Emitter(Runtime& runtime, const Json& description)
    : DisplayObject(runtime), random_(runtime.random().integer(0, std::numeric_limits<int>::max())) {
    try {
        settings_ = std::make_unique<Settings>(runtime.textures(), description);
        blendMode = readBlendMode(description);
    } catch (const Json::exception& error) {
        throw Error(std::string("ERROR : Emitter - the description is not valid: ") + error.what());
    }
    beginEmission();
}

Emitter::~Emitter() = default;

void Emitter::start() {
    // Goes on only if the pause interrupted an emission, keeping its age and the fraction owed. In
    // any other case a new emission begins, and particles still alive stay.
    if (std::exchange(isPaused_, false) && isEmitting_) return followFrames();
    beginEmission();
}

void Emitter::stop() {
    isEmitting_ = isPaused_ = false;
    // After a pause the frames must be followed again, or the remaining particles would stay
    // frozen instead of living out their lives.
    followFrames();
}

void Emitter::pause() {
    isPaused_ = true;
    frames_.reset();
}

bool Emitter::isEmitting() const {
    return isEmitting_ && !isPaused_;
}

std::size_t Emitter::particleCount() const {
    return particles_.size();
}

void Emitter::beginEmission() {
    isEmitting_ = true;
    emissionAge_ = owed_ = 0;
    followFrames();
}

void Emitter::followFrames() {
    if (!frames_) frames_ = runtime().events().on(kEnterFrame, [this] { step(); });
}

void Emitter::step() {
    for (Particle& particle : particles_) {
        particle.age += kStepSeconds;
        // Velocity changes before position, so gravity already acts on this step's movement.
        particle.velocity += settings_->gravity * kStepSeconds;
        particle.position += particle.velocity * kStepSeconds;
        particle.rotation += particle.spin * kStepSeconds;
    }
    // The dead go before emit() counts, so their places under maxParticles are free in the same
    // step. Particles born there are first drawn where they start, as the movement above is over.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (isEmitting_) emit(kStepSeconds);
    // Lets go of the frames once there is nothing left to do; start() subscribes again.
    if (isRemoved() || (!isEmitting_ && particles_.empty())) frames_.reset();
}

void Emitter::emit(double seconds) {
    if (settings_->duration >= 0 && emissionAge_ + seconds >= settings_->duration) {
        // Cuts the last step to what remains: with a duration of 1 and an age of 0.75, a step of
        // 0.5 counts as 0.25. A duration of 0 therefore emits nothing.
        seconds = settings_->duration - emissionAge_;
        isEmitting_ = false;
    }
    emissionAge_ += seconds;
    owed_ += settings_->emissionRate * seconds;

    // Owing 1.5 gives one particle now and carries 0.5 over. The small addition keeps a sum that
    // rounding left just under a whole number from waiting another step.
    const double due = std::floor(owed_ + 1e-9);
    owed_ -= due;
    // Particles beyond the maximum are lost, not postponed, since owed_ has already been reduced.
    const double target = std::min(static_cast<double>(particles_.size()) + due, settings_->maxParticles);
    while (static_cast<double>(particles_.size()) < target) particles_.push_back(newParticle());
}

Emitter::Particle Emitter::newParticle() {
    const Settings& settings = *settings_;
    // Each draw advances random_, so changing the order of the draws changes what a given seed
    // produces.
    const double speed = settings.speed.draw(random_);
    return {.position = {settings.sourceX.draw(random_), settings.sourceY.draw(random_)},
            .velocity = Vec2{speed, 0}.rotated(settings.angle.draw(random_)),
            .lifespan = std::max(settings.lifespan.draw(random_), kStepSeconds),
            .startSize = std::max(settings.startSize.draw(random_), 0.0),
            .finishSize = std::max(settings.finishSize.draw(random_), 0.0),
            .rotation = settings.rotation.draw(random_),
            .spin = settings.spin.draw(random_)};
}

void Emitter::draw(Canvas& canvas) const {
    const ImageSheet& picture = *settings_->picture;
    const SheetFrame& frame = picture.frame(1);
    const auto scaleOf = [&frame](const Particle& particle) {
        // Sizes are widths, so a size of 32 on a frame 64 wide gives 0.5, used for both axes.
        return std::lerp(particle.startSize, particle.finishSize, particle.age / particle.lifespan) / frame.width;
    };
    double largestScale = 0;
    // The picture is sampled once for all particles, at the scale of the largest.
    for (const Particle& particle : particles_) largestScale = std::max(largestScale, scaleOf(particle));
    canvas.sampleAs(picture, frame, largestScale);

    for (const Particle& particle : particles_) {
        const double life = particle.age / particle.lifespan;
        Color color = settings_->startColor.mixed(settings_->finishColor, life);
        // With a fadeIn of 0.2, a particle at 0.1 of its life has half its alpha. A fadeIn of 0
        // never gets here, so it is never a divisor.
        if (life < settings_->fadeIn) color.a *= life / settings_->fadeIn;
        const double scale = scaleOf(particle);
        canvas.drawFrame(picture, frame, Bounds::around({}, frame.logicalSize()), {color},
                         Transform::of(particle.position, particle.rotation, {scale, scale}));
    }
}

}  // namespace engine

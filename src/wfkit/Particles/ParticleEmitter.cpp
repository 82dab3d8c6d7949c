/*
 * Works out when, where and how many particles an emitter should give off, and leaves making them
 * to its caller. `start` arms every attached type with its own time window, `takeDueParticles`
 * then turns each update into whole batches, and `pickOrigin` supplies a place and direction.
 * Fractions of a particle are carried in the attached types from one update to the next. The sound
 * and the followed target are served by separate calls.
 */
#include "wfkit/Particles/ParticleEmitter.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace wfkit {

using engine::Vec2;

namespace {

constexpr double kArrowStrokeWidth = 3;
constexpr engine::Color kSegmentColor{1, 1, 0};
/// Sixty steps at one particle a second must add up to a whole one.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

ParticleEmitter::ParticleEmitter(engine::Runtime& runtime, std::string emitterName,
                                 const ParticleEmitterOptions& options, engine::Color color)
    : Group(runtime),
      name(std::move(emitterName)),
      loop(options.loop),
      autoDestroy(options.autoDestroy),
      arrow_(add<engine::Line>(std::vector<Vec2>{{-8, 0}, {8, 0}, {0, -24}, {-8, 0}})) {
    // The arrow's tip at {0, -24} points up at rotation 0, in line with `headingVector`.
    setPosition({options.x, options.y});
    rotation = options.rotation;
    isVisible = options.visible;
    arrow_.strokeColor = color;
    arrow_.strokeWidth = kArrowStrokeWidth;
}

ParticleEmitter::Origin ParticleEmitter::pickOrigin() const {
    if (!shape_ || shape_->segments.empty()) return {position(), rotation};

    engine::Random& random = runtime().random();
    const Segment& segment = random.pick(shape_->segments);
    // 0 is the start of a segment, so with `cornersOnly` the far end of the last line is used only
    // if another line starts there.
    const double along = shape_->cornersOnly ? 0 : random.real();
    // In content coordinates, so it lies on the drawing only while the parent is not moved, scaled or turned.
    return {localToContent(segment.start + (segment.end - segment.start) * along),
            shape_->useEmitterRotation ? rotation : rotation + segment.angle};
}

void ParticleEmitter::start(engine::Millis now, bool oneShot) {
    active_ = true;
    oneShot_ = oneShot;
    startTime_ = now;
    // Forgets the channel without stopping it, which lets `playSoundWhenDue` play the sound again
    // for this run.
    soundChannel_ = 0;
    for (AttachedType& attached : types_) {
        // Started at 1000 with a delay of 200 and a duration of 500, a type emits from 1200 to
        // 1700.
        attached.startTime = now + attached.delay;
        attached.endTime = attached.startTime + attached.duration;
        attached.particlesToEmit = 0;
        attached.active = true;
    }
}

void ParticleEmitter::stop() {
    // The number is cleared as it is handed over, so a second `stop` cannot end a channel that has
    // since gone to another sound.
    if (sound_.autoStop && soundChannel_ > 0) runtime().audio().stop(std::exchange(soundChannel_, 0));
    for (AttachedType& attached : types_) attached.active = false;
    active_ = false;
}

void ParticleEmitter::followTarget() {
    const DisplayObject* followed = target_.followObject.get();
    // Without a living target and a parent on both sides there is nothing to convert between, so
    // the emitter stays where it is.
    if (!followed || !followed->parent() || !parent()) return;
    const Vec2 point = followed->position() + Vec2{target_.xOffset, target_.yOffset};
    // Goes through content coordinates because the two may have different parents. The offset is
    // added in the target's parent, so it does not turn with the target.
    setPosition(parent()->contentToLocal(followed->parent()->localToContent(point)));
    if (target_.followRotation) rotation = followed->rotation + target_.followRotationOffset;
}

void ParticleEmitter::playSoundWhenDue(const ParticleStep& step) {
    // A channel other than 0 means that the sound has been played in this run, which keeps it to
    // once for each `start`.
    if (!sound_.sound || soundChannel_ != 0 || !step.isPast(startTime_ + sound_.soundDelay)) return;
    engine::Audio& audio = runtime().audio();
    if (sound_.soundProperties.channel > 0) audio.stop(sound_.soundProperties.channel);
    soundChannel_ = audio.play(sound_.sound, sound_.soundProperties);
}

std::vector<ParticleEmitter::Batch> ParticleEmitter::takeDueParticles(const ParticleStep& step) {
    std::vector<Batch> batches;
    for (AttachedType& attached : types_) {
        if (!attached.active || !step.isPast(attached.startTime)) continue;
        // In a one-shot the rate is a plain count: 25 means 25 at once. Otherwise 25 a second over
        // 0.1 seconds adds 2.5, of which 2 go out now and 0.5 waits for the next update.
        attached.particlesToEmit += attached.emissionRate * (oneShot_ ? 1 : step.seconds());
        const double whole = std::floor(attached.particlesToEmit + kRoundingSlack);
        if (whole >= 1) {
            // The slack can leave this a hair below zero, which the next addition absorbs.
            attached.particlesToEmit -= whole;
            batches.push_back({attached.type, static_cast<std::size_t>(whole)});
        }
        // Tested after emitting, so the update that passes the end still gives its full share.
        if (oneShot_ || step.isPast(attached.endTime)) attached.active = false;
    }
    return batches;
}

bool ParticleEmitter::hasActiveTypes() const {
    // A type still waiting out its delay counts as active. An emitter without types has none.
    return std::ranges::any_of(types_, [](const AttachedType& attached) { return attached.active; });
}

// Points into `types_`, so the result must not be kept once types are attached or detached.
ParticleEmitter::AttachedType* ParticleEmitter::findType(std::string_view typeName) {
    const auto found = std::ranges::find_if(types_, [&](const auto& entry) { return entry.type->name == typeName; });
    return found == types_.end() ? nullptr : &*found;
}

std::size_t ParticleEmitter::detachType(std::string_view typeName) {
    // Particles already emitted are unaffected, as they share ownership of their type.
    return std::erase_if(types_, [&](const auto& entry) { return entry.type->name == typeName; });
}

void ParticleEmitter::defineShape(const CustomEmissionShape& definition) {
    deleteShape();
    shape_ = Shape{.useEmitterRotation = definition.useEmitterRotation,
                   .cornersOnly = definition.cornersOnly,
                   .drawing = add<Group>()};
    Vec2 start;
    // The numbers come in pairs of length and angle, each line starting where the last one ended.
    // Angles are absolute: {100, 0, 50, 90} is a line of 100 and then one of 50 at right angles to
    // it. An odd number at the end is ignored.
    for (std::size_t i = 0; i + 1 < definition.lines.size(); i += 2) {
        const double angle = definition.lines[i + 1];
        const Vec2 end = start + Vec2{definition.lines[i], 0}.rotated(angle);
        shape_->segments.push_back({start, end, angle});
        // Hidden lines are still recorded above and emit just the same.
        if (definition.visible) shape_->drawing->add<engine::Line>(std::vector{start, end}).strokeColor = kSegmentColor;
        start = end;
    }
}

void ParticleEmitter::deleteShape() {
    // The drawing goes first, since the reset drops the handle to it. Afterwards `pickOrigin`
    // falls back on the emitter's own position.
    if (shape_) engine::remove(shape_->drawing);
    shape_.reset();
}

}  // namespace wfkit

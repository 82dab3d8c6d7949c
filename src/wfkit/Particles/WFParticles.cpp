/*
 * Runs the particle system: it keeps types, emitters and FX fields in lists searched by name, and
 * drives the frame-by-frame update. Each update takes a time step from the particle clock, has the
 * active emitters hand their due batches to the maker, then moves the particles in the slots and
 * frees those that ended. Emitters and fields are display objects held by handles that can empty
 * at any time, so lists are copied without the empty ones before a walk. Caller code may run in
 * the middle of an update and change the lists or destroy the system, which is why state is
 * checked again after such calls. Freezing stops the clock by adding the frozen span to the lost
 * time on waking.
 */
#include "wfkit/Particles/WFParticles.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Particles/ParticleMotion.h"

namespace wfkit {

using engine::Handle;
using engine::Millis;
using std::string_view;

namespace {

constexpr engine::Color kFXFieldColor{0, 1, 1};
// Stands in for a start scale of 0 or less, so that a prepared type always starts above 0.
constexpr double kSmallestScale = 0.0001;

// The "{}" places are filled in order by complain(). The two texts that begin with a kind, such as
// "EMITTER", need that kind before the name.
constexpr string_view kEmitterNotFound = "EMITTER '{}' NOT FOUND.";
constexpr string_view kEmitterNotFoundLoudly = "EMITTER '{}' NOT FOUND!";
constexpr string_view kCouldNotFindEmitter = "COULD NOT FIND EMITTER '{}'";
constexpr string_view kNameInUse = "{} '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.";
constexpr string_view kCouldNotDelete = "COULD NOT DELETE {} '{}' (NOT FOUND)";

template <class T>
T* findNamed(const std::vector<Handle<T>>& list, string_view name) {
    // An entry can be empty once its object has left the stage, so it is tested before its name is
    // read. This also makes the name of a removed object free for use again.
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry && entry->name == name; });
    return found == list.end() ? nullptr : found->get();
}

/// A copy to walk while the list changes, without those that are gone.
template <class T>
std::vector<Handle<T>> living(std::vector<Handle<T>> list) {
    // The list comes in by value: a caller that passes its member gets a filtered copy, and one
    // that moves its member in and assigns the result prunes it in place.
    std::erase_if(list, [](const auto& entry) { return !entry; });
    return list;
}

}  // namespace

// The maker is given the slots, so `slots_` has to stay declared before `maker_` in the class,
// since members are built in that order.
WFParticles::WFParticles(const CoreContext& context)
    : runtime_(context.runtime),
      defaultDrawArea_{0, 0, context.screen.screenWidth, context.screen.screenHeight},
      maker_(context, slots_) {
    systemEvents_ = runtime_.events().on(engine::kSystem, [this](const engine::SystemEvent& event) {
        // Both calls are marked as the system's. If the caller had frozen the particles before the
        // suspend, this freeze does nothing and the resume leaves the caller's freeze in place.
        if (event.type == engine::SystemEvent::Type::kApplicationSuspend) freeze(true);
        if (event.type == engine::SystemEvent::Type::kApplicationResume) wakeUp(true);
    });
}

WFParticles::~WFParticles() {
    slots_.clear();
    for (const auto& field : fxFields_) engine::remove(field);
    for (const auto& emitter : emitters_) engine::remove(emitter);
}

// The console

void WFParticles::print(string_view line) const {
    runtime_.log().print(line);
}

void WFParticles::traceLine(string_view line) const {
    if (debug_) print(line);
}

template <class... Names>
void WFParticles::complain(string_view tag, Text text, const Names&... names) const {
    // The text is only known at run time, so the compiler does not check it: with fewer names than
    // "{}" places, fmt throws. complain("DeleteEmitter", kCouldNotDelete, "EMITTER", "fuse")
    // prints "!!! Particles.DeleteEmitter(): COULD NOT DELETE EMITTER 'fuse' (NOT FOUND)". Names
    // go in as arguments, so braces in them are printed as they are.
    print(fmt::format("!!! Particles.{}(): {}", tag, fmt::format(fmt::runtime(text), names...)));
}

template <class... Names>
void WFParticles::trace(string_view tag, Text text, const Names&... names) const {
    // Nothing is formatted while debugging is off, so a text with too few names shows itself only
    // once debugging is on.
    if (debug_) print(fmt::format("--> Particles.{}(): {}", tag, fmt::format(fmt::runtime(text), names...)));
}

std::shared_ptr<ParticleType> WFParticles::typeFor(string_view tag, Text notFound, string_view name) const {
    auto type = findType(name);
    if (!type) complain(tag, notFound, name);
    return type;
}

// The pointer does not keep the emitter alive. Use it at once, and look the name up again after
// anything that may remove emitters.
ParticleEmitter* WFParticles::emitterFor(string_view tag, Text notFound, string_view name) const {
    ParticleEmitter* emitter = getEmitter(name);
    if (!emitter) complain(tag, notFound, name);
    return emitter;
}

FXField* WFParticles::fieldFor(string_view tag, string_view name) const {
    FXField* field = getFXField(name);
    // Printed whether debugging is on or not, although it carries the arrow of the traces.
    if (!field) print(fmt::format("--> Particles.{}(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.", tag, name));
    return field;
}

void WFParticles::listEmitters() const {
    const std::string rule(27, '-');
    print("");
    print(rule);
    print(fmt::format("{} PARTICLE TYPES:", particleTypes_.size()));
    for (const auto& type : particleTypes_) print(fmt::format("- '{}'", type->name));
    print("");
    // Counts only emitters that still exist, so the number agrees with the list below it.
    print(fmt::format("{} EMITTERS:", countEmitters()));
    for (const auto& emitter : living(emitters_)) {
        print("");
        print(fmt::format("EMITTER: '{}'", emitter->name));
        for (const auto& attached : emitter->types_) print(fmt::format("|-{}'", attached.type->name));
    }
    print(rule);
    print("");
}

// The clock and the update

Millis WFParticles::now() const {
    // Frozen at 5000 ms and woken at 8000, the system has lost 3000 ms, so at game time 9000 this
    // gives 6000. The loss is only added on waking: during a freeze the result still runs on, so
    // nothing should be timed by it then.
    return runtime_.now() - lostTime_;
}

void WFParticles::startAutoUpdate() {
    // A second call keeps the present subscription, so the update still runs once a frame.
    if (!frames_) frames_ = runtime_.events().on(engine::kEnterFrame, [this] { update(); });
}

void WFParticles::freeze(bool bySystem) {
    // The first freeze wins. A second one must not move `suspTime_`, or the time before it would
    // count as lived.
    if (frozen_ != Frozen::kNo) return;
    frozen_ = bySystem ? Frozen::kBySystem : Frozen::kByCaller;
    suspTime_ = runtime_.now();
    traceLine("--> Particles.Freeze() - PARTICLE SYSTEM FROZEN.");
}

void WFParticles::wakeUp(bool bySystem) {
    // The caller can end either kind of freeze, the system only its own.
    if (frozen_ == Frozen::kNo || (bySystem && frozen_ == Frozen::kByCaller)) return;
    frozen_ = Frozen::kNo;
    lostTime_ += runtime_.now() - suspTime_;
    traceLine("--> Particles.WakeUp() - PARTICLE SYSTEM RESUMED.");
}

void WFParticles::update() {
    // A listener that calls update() from inside one ends up here, so particles are not moved
    // twice in a step.
    if (frozen_ != Frozen::kNo || isUpdating_) return;
    // No error gets past the flag: listeners and emission are each protected.
    isUpdating_ = true;
    const ParticleStep step = beginStep();
    // The walk uses a copy, since creating an emitter replaces the member list. An emitter made
    // during the walk waits for the next update, and one removed before its turn is caught by the
    // test of its handle.
    for (const auto& emitter : living(emitters_)) {
        if (emitter && emitter->isActive()) runEmitter(*emitter, step);
    }
    const engine::Lifetime self(*this);
    moveParticles(step);
    // A listener may have destroyed the system while the particles moved, and then the flag no
    // longer exists to be written.
    if (self.isAlive()) isUpdating_ = false;
}

ParticleStep WFParticles::beginStep() {
    const Millis time = now();
    // The first step has no earlier time, so the difference is 0. Only the elapsed part is scaled:
    // 16 ms at a `timeScale` of 0.5 become 8, while the step's time stays unscaled.
    const Millis elapsed = (time - lastTime_.value_or(time)) * timeScale;
    lastTime_ = time;
    // An elapsed time of 0, as on the first step, is passed on as 1 ms.
    return {time, elapsed == 0ms ? 1ms : elapsed};
}

void WFParticles::runEmitter(ParticleEmitter& emitter, const ParticleStep& step) {
    // Following comes before emission, so that this step's particles start from the emitter's new
    // place.
    emitter.followTarget();
    emitter.playSoundWhenDue(step);
    for (const auto& batch : emitter.takeDueParticles(step)) {
        // Each batch has its own protection, so an error in one does not cost the emitter its
        // other batches.
        runtime_.protect([&] { maker_.emit(emitter, batch, step.now, gGravity); });
    }
    // Emitting may have removed or stopped the emitter, so both are asked again. One with a type
    // still active has more to do and goes on.
    if (emitter.isRemoved() || !emitter.isActive() || emitter.hasActiveTypes()) return;

    // A loop starts again in the same mode, one-shot or not, and returns, so `autoDestroy` has no
    // effect on a looping emitter.
    if (emitter.loop) return startEmitter(emitter.name, emitter.oneShot_);
    stopEmitter(emitter.name);
    if (emitter.autoDestroy) deleteEmitter(emitter.name);
}

void WFParticles::moveParticles(const ParticleStep& step) {
    const engine::Lifetime self(*this);
    ParticleMotion motion(runtime_, step, living(fxFields_), self);
    particlesRendered_ = 0;
    // The highest slot is read anew in each round, because listeners can add or clear particles
    // during the walk.
    for (int index = 1; index <= slots_.highest(); ++index) {
        Particle* particle = slots_.find(index);
        if (particle) ++particlesRendered_;
        const bool lives = particle && motion.advance(*particle, index);
        // This must come before any member is touched, as the listeners that ran in advance() may
        // have destroyed the system.
        if (!self.isAlive()) return;
        // An empty slot counts as not living too, so its index is released along with those of
        // ended particles. The removal itself waits until the walk is over.
        if (!lives) slots_.release(index);
    }
    slots_.removeReleased();
    slots_.trim();
}

// Types

std::shared_ptr<ParticleType> WFParticles::findType(string_view name) const {
    const auto found = std::ranges::find_if(particleTypes_, [&](const auto& type) { return type->name == name; });
    return found == particleTypes_.end() ? nullptr : *found;
}

void WFParticles::createParticleType(const std::string& name, std::optional<ParticleProperties> properties) {
    constexpr string_view kTag = "CreateParticleType";
    if (findType(name)) return complain(kTag, kNameInUse, "PARTICLE TYPE", name);
    if (!properties) return complain(kTag, "'{}' NOT CREATED - PLEASE SPECIFY A PROPERTIES TABLE AS PARAMETER!", name);
    // The properties fill the base part and the name follows. `pictures` starts out empty.
    particleTypes_.push_back(std::make_shared<ParticleType>(ParticleType{std::move(*properties), name}));
    // Looks the type up by name, so it has to come after the type is in the list.
    prepareParticleSettings(name);
    trace(kTag, "CREATED PARTICLE TYPE '{}'.", name);
}

void WFParticles::prepareParticleSettings(string_view name) {
    const auto type = typeFor("PrepareParticleSettings", "PARTICLE TYPE '{}' NOT FOUND!", name);
    if (!type) return;
    if (type->scaleStart <= 0) type->scaleStart = kSmallestScale;
    // The default was taken from the screen's size when the system was built. An area that the
    // caller gave is kept.
    if (!type->drawArea) type->drawArea = defaultDrawArea_;
}

void WFParticles::changeProperty(string_view name,
                                 const std::function<ParticlePropertyInfo(const ParticleProperties&)>& describe,
                                 const std::function<void(ParticleProperties&)>& assign) {
    constexpr string_view kTag = "SetParticleProperty";
    const auto type = typeFor(kTag, "COULD NOT FIND PARTICLE TYPE '{}'", name);
    if (!type) return;
    // The template in the header wraps the member pointer in two functions, so this code needs no
    // knowledge of the value's type. Describing comes first, because only a property that has a
    // value may be assigned.
    const ParticlePropertyInfo property = describe(*type);
    if (!property.hasValue) {
        complain(kTag, "YOU TRIED TO SET AN UNKNOWN PROPERTY: ");
        return print(property.name);
    }
    assign(*type);
    // The new value may be out of range: a `scaleStart` set to 0 is stored as 0.0001.
    prepareParticleSettings(name);
    trace(kTag, "SET {}.{} ({}).", name, property.name, property.kind);
}

void WFParticles::deleteParticleType(string_view name) {
    constexpr string_view kTag = "DeleteParticleType";
    // This shared pointer also keeps the name valid. cleanUp() passes the type's own name, which
    // would otherwise go with the type at the erase below, before the last trace reads it.
    const auto type = findType(name);
    if (!type) return complain(kTag, kCouldNotDelete, "PARTICLE TYPE", name);
    for (const auto& emitter : living(emitters_)) {
        if (emitter->detachType(name) > 0) trace(kTag, "REMOVING '{}' FROM EMITTER '{}'", name, emitter->name);
    }
    std::erase(particleTypes_, type);
    trace(kTag, "DELETED PARTICLE TYPE '{}'", name);
}

// Emitters

ParticleEmitter* WFParticles::getEmitter(string_view name) const {
    return findNamed(emitters_, name);
}

void WFParticles::createEmitter(const std::string& name, const ParticleEmitterOptions& options) {
    if (getEmitter(name)) return complain("CreateEmitter", kNameInUse, "EMITTER", name);
    // cleanUp() sets the lost time back to 0, which makes the particle clock jump. Forgetting the
    // last time keeps that jump, and the idle time since, out of the next step. The exchange makes
    // this happen once per clean-up.
    if (std::exchange(cleanUpCalled_, false)) lastTime_.reset();
    // Deleting leaves an empty handle in the list, and this is where those are dropped.
    emitters_ = living(std::move(emitters_));
    emitters_.emplace_back(runtime_.overlayLayer().add<ParticleEmitter>(name, options, emitterColor_));
    trace("CreateEmitter", "ADDED EMITTER '{}'", name);
}

void WFParticles::deleteEmitter(string_view name) {
    ParticleEmitter* emitter = getEmitter(name);
    if (!emitter) return complain("DeleteEmitter", kCouldNotDelete, "EMITTER", name);
    // Finds the emitter by its name, so it must run before the emitter leaves the stage.
    deleteEmissionShape(name);
    emitter->removeSelf();
    trace("DeleteEmitter", "DELETED EMITTER '{}'", name);
}

bool WFParticles::emitterIsActive(string_view name) const {
    const ParticleEmitter* emitter = emitterFor("EmitterIsActive", kCouldNotFindEmitter, name);
    return emitter && emitter->isActive();
}

void WFParticles::setEmitterScale(string_view name, double scale) {
    ParticleEmitter* emitter = emitterFor("SetEmitterScale", kCouldNotFindEmitter, name);
    if (!emitter) return;
    // Both have to be set together: getEmitterScale() reads the display object's scale, not this
    // one.
    emitter->scale_ = scale;
    emitter->setScale(scale);
}

std::optional<double> WFParticles::getEmitterScale(string_view name) const {
    const ParticleEmitter* emitter = emitterFor("GetEmitterScale", kCouldNotFindEmitter, name);
    return emitter ? std::optional(emitter->scale()) : std::nullopt;
}

void WFParticles::startEmitter(string_view name, bool oneShotMode) {
    constexpr string_view kTag = "StartEmitter";
    // The start time would be wrong. Frozen at 5000 ms, started at 7000 and woken at 8000, the
    // emitter would have a start 2000 ms ahead of the clock, which goes on from 5000.
    if (frozen_ != Frozen::kNo) return complain(kTag, "CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME FIRST!");
    ParticleEmitter* emitter = emitterFor(kTag, kEmitterNotFoundLoudly, name);
    if (!emitter) return;
    emitter->start(now(), oneShotMode);
    trace(kTag, "EMITTER '{}' STARTED.", name);
}

void WFParticles::stopEmitter(string_view name) {
    ParticleEmitter* emitter = emitterFor("StopEmitter", kEmitterNotFoundLoudly, name);
    if (!emitter) return;
    emitter->stop();
    trace("StopEmitter", "EMITTER '{}' STOPPED.", name);
}

void WFParticles::attachParticleType(string_view emitterName, string_view particleName,
                                     const AttachedTypeSettings& settings) {
    constexpr string_view kTag = "AddParticleType";
    ParticleEmitter* emitter = emitterFor(kTag, kEmitterNotFound, emitterName);
    if (!emitter) return;
    const auto type = typeFor(kTag, "PARTICLE TYPE '{}' NOT FOUND.", particleName);
    if (!type) return;
    // A type is attached once per emitter, since rates are changed and types detached by name.
    if (emitter->findType(particleName)) {
        return complain(kTag, "PARTICLE TYPE '{}' ALREADY ATTACHED TO EMITTER '{}'.", particleName, emitterName);
    }
    // The settings belong to this emitter alone, while the type is shared with every other emitter
    // that has it.
    emitter->types_.push_back({settings, type});
    trace(kTag, "ADDED PARTICLE TYPE '{}' TO EMITTER '{}'.", particleName, emitterName);
}

void WFParticles::detachParticleTypes(string_view emitterName, string_view particleName, bool keepSound) {
    constexpr string_view kTag = "RemoveParticleType";
    ParticleEmitter* emitter = emitterFor(kTag, kEmitterNotFound, emitterName);
    if (!emitter) return;
    stopEmitter(emitterName);
    if (!keepSound) setEmitterSound(emitterName);
    // Without a name, the whole list is swapped for an empty one and the old one counted, so three
    // attached types give 3.
    const std::size_t count =
        particleName.empty() ? std::exchange(emitter->types_, {}).size() : emitter->detachType(particleName);
    trace(kTag, "REMOVED {} PARTICLE TYPE(S) FROM EMITTER '{}'.", count, emitterName);
}

void WFParticles::changeEmissionRate(string_view emitterName, string_view particleName, double emissionRate) {
    constexpr string_view kTag = "SetEmissionRate";
    ParticleEmitter* emitter = emitterFor(kTag, kEmitterNotFound, emitterName);
    if (!emitter) return;
    if (auto* attached = emitter->findType(particleName)) {
        attached->emissionRate = emissionRate;
    } else if (debug_) {
        complain(kTag, "PARTICLE TYPE '{}' NOT ATTACHED TO EMITTER '{}'.", particleName, emitterName);
    }
}

void WFParticles::setEmitterListener(string_view name, std::function<void(const ParticleKilledEvent&)> listener) {
    ParticleEmitter* emitter = emitterFor("SetEmitterListener", kCouldNotFindEmitter, name);
    if (!emitter) return;
    // An emitter holds one listener. The old one goes first, so an empty function simply leaves it
    // without any.
    emitter->listener_.reset();
    if (listener) emitter->listener_ = runtime_.events().on(kParticleKilled, std::move(listener)).limitedTo(*emitter);
}

void WFParticles::setEmitterSound(string_view name, EmitterSound sound) {
    constexpr string_view kTag = "SetEmitterSound";
    ParticleEmitter* emitter = emitterFor(kTag, "COULD NOT FIND EMITTER '{}' OR MISSING SOUND ID.", name);
    if (!emitter) return;
    // Noted before the sound is moved away, since the trace still needs it. Without a sound, the
    // other settings passed along are dropped as well.
    const bool isGiven = sound.sound != nullptr;
    emitter->sound_ = isGiven ? std::move(sound) : EmitterSound{};
    trace(kTag, isGiven ? "ATTACHED SOUND TO EMITTER '{}'." : "REMOVED SOUND FROM EMITTER '{}'.", name);
}

void WFParticles::setEmitterTarget(string_view emitterName, EmitterTarget target) {
    if (auto* emitter = emitterFor("FollowTarget", kEmitterNotFound, emitterName)) emitter->target_ = std::move(target);
}

void WFParticles::defineEmissionShape(string_view name, const CustomEmissionShape& shape) {
    constexpr string_view kTag = "AddCustomEmissionShape";
    ParticleEmitter* emitter = emitterFor(kTag, kEmitterNotFoundLoudly, name);
    if (!emitter) return;
    emitter->defineShape(shape);
    trace(kTag, "ADDED EMISSION SHAPE TO EMITTER '{}'", name);
}

void WFParticles::deleteEmissionShape(string_view name) {
    ParticleEmitter* emitter = emitterFor("DeleteEmissionShape", kEmitterNotFoundLoudly, name);
    // An emitter without a shape is no error, which lets deleteEmitter() call this for any
    // emitter.
    if (!emitter || !emitter->shape_) return;
    emitter->deleteShape();
    trace("DeleteEmissionShape", "REMOVED EMISSION SHAPE FROM EMITTER '{}'", name);
}

int WFParticles::countEmitters(bool activeOnly) const {
    return static_cast<int>(std::ranges::count_if(
        emitters_, [&](const auto& emitter) { return emitter && (!activeOnly || emitter->isActive()); }));
}

void WFParticles::setEmitterColor(engine::Color color) {
    // Kept for the emitters still to come. The loop recolours the present ones.
    emitterColor_ = color;
    for (const auto& emitter : living(emitters_)) emitter->arrow_.strokeColor = color;
}

// Fields

FXField* WFParticles::getFXField(string_view name) const {
    return findNamed(fxFields_, name);
}

void WFParticles::createFXField(const std::string& name, const FXFieldOptions& options) {
    if (getFXField(name)) return complain("CreateFXField", kNameInUse, "FX FIELD", name);
    fxFields_ = living(std::move(fxFields_));
    // The number goes up for each field and is not set back, even by cleanUp(), so no two fields
    // of a system share one. The first gets 1.
    fxFields_.emplace_back(runtime_.overlayLayer().add<FXField>(name, ++lastFieldID_, options, kFXFieldColor));
    trace("CreateFxField", "ADDED FX FIELD '{}'", name);
}

void WFParticles::deleteFXField(string_view name) {
    FXField* field = getFXField(name);
    if (!field) return complain("DeleteFXField", kCouldNotDelete, "FX FIELD", name);
    field->removeSelf();
    trace("DeleteFXField", "DELETED FX FIELD '{}'", name);
}

void WFParticles::enableFXField(string_view name, bool state) {
    if (FXField* field = fieldFor("EnableFXField", name)) field->enabled = state;
}

void WFParticles::addFXListener(string_view name, std::function<void(const FXFieldEvent&)> listener) {
    if (FXField* field = fieldFor("AddFXListener", name)) field->addListener(std::move(listener));
}

void WFParticles::removeFXListener(string_view name) {
    if (FXField* field = fieldFor("RemoveFXListener", name)) field->removeListener();
}

// Particles, and the system as a whole

void WFParticles::deleteParticle(int index) {
    slots_.release(index);
    slots_.removeReleased();
}

void WFParticles::clearParticles(std::optional<string_view> emitterName) {
    if (emitterName) {
        for (int index = 1; index <= slots_.highest(); ++index) {
            const Particle* particle = slots_.find(index);
            // Compares the name that the particle carries, so this also finds particles whose
            // emitter has been deleted, and those of an earlier emitter of the same name.
            if (particle && particle->emitterName == *emitterName) slots_.release(index);
        }
        slots_.removeReleased();
    } else {
        slots_.clear();
    }
    traceLine("--> Particles.ClearParticles()");
}

void WFParticles::cleanUp() {
    // Stops the frame updates first. Types go before emitters, so each is detached from the
    // emitters that still hold it, and the loop over them ends because every deletion takes out
    // the front one.
    stopAutoUpdate();
    clearParticles();
    for (const auto& field : living(fxFields_)) deleteFXField(field->name);
    while (!particleTypes_.empty()) deleteParticleType(particleTypes_.front()->name);
    for (const auto& emitter : living(emitters_)) deleteEmitter(emitter->name);
    // The freeze ends without wakeUp(), so its span is not added to the loss. The clock now equals
    // game time, and `cleanUpCalled_` tells the next createEmitter() to forget the last step's
    // time.
    lostTime_ = 0ms;
    frozen_ = Frozen::kNo;
    particlesRendered_ = 0;
    cleanUpCalled_ = true;
    trace("CleanUp", "FINISHED.");
}

void WFParticles::useSpriteAPI(SpriteAPI spriteAPI) {
    // An empty function is refused, and the one set before stays in use.
    if (!spriteAPI) return print("--> Particles.UseSpriteAPI() - SPRITE API NOT FOUND!");
    maker_.spriteAPI = std::move(spriteAPI);
    traceLine("--> Particles.UseSpriteAPI() - SPRITE API SET.");
}

}  // namespace wfkit

/*
 * Checks the particle system as a whole: its clock, slots and names, what goes when an owner goes,
 * the messages it prints and finally a drawn scene. Expected offsets serve as the clock, since a
 * known speed shows how much time an update counted. Printed lines are collected by the fixture's
 * device and emptied by takePrinted(), so each check sees only what came after the last one. Tests
 * that destroy a whole system build a second one beside the fixture's.
 */
#include <set>

#include "wfkit/Particles/ParticlesTest.h"

namespace wfkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ParticleSystem = ParticlesTest;

TEST_F(ParticleSystem, FrozenTimeAgesNothingAndOnlyTheCallerEndsItsOwnFreeze) {
    burst({.lifeTime = 100ms, .velocityStart = 60});
    particles.freeze();
    advance(1s);
    // Coming back from the background lifts only the freeze that going there caused. The caller's
    // own freeze outlasts it, so the second after it does not count either.
    suspend();
    resume();
    advance(1s);
    particles.startEmitter("e");
    EXPECT_FALSE(particles.emitterIsActive("e"));
    EXPECT_THAT(
        takePrinted(),
        ElementsAre("!!! Particles.StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME FIRST!"));

    particles.wakeUp();
    step();
    EXPECT_THAT(offsets(), ElementsAre(IsAt(0, -2)));
    // Here no freeze of the caller's is in force, so resume() sets the system going again by
    // itself, and the second in between adds no age.
    suspend();
    advance(1s);
    resume();
    // Six counted steps make exactly 100 ms, which the particle survives; the step after that ends
    // it.
    step(4);
    EXPECT_THAT(offsets(), ElementsAre(IsAt(0, -6)));
    step();
    // getMaxParticles() follows the slots in use and falls to 0, while countParticles() goes on
    // counting a particle that has died.
    EXPECT_EQ(particles.getMaxParticles(), 0);
    EXPECT_EQ(particles.countParticles(), 1);
}

TEST_F(ParticleSystem, CleanUpLeavesNothingAndTheNextUpdateCountsOneMillisecond) {
    particles.createFXField("f");
    burst({}, 3);
    particles.freeze();
    // Called on a frozen system on purpose: the clean-up must lift the freeze as well, or the
    // later start would be refused.
    particles.cleanUp();
    EXPECT_EQ(runtime().overlayLayer().numChildren(), 0);
    EXPECT_EQ(particles.getMaxParticles() + particles.countParticles() + particles.countEmitters(), 0);

    advance(1s);
    particles.createEmitter("e", {.x = kMiddle.x, .y = kMiddle.y});
    // cleanUp() has removed the type "t" too, so burst() can create it again. The step inside it
    // moves nothing, as nobody calls update().
    burst({.velocityStart = 1000});
    EXPECT_EQ(liveCount(), 0) << "the automatic update is off";
    particles.update();
    // At 1000 a second, 1 up means 1 ms. The second that passed since the clean-up is not made up
    // for.
    EXPECT_THAT(offsets(), ElementsAre(IsAt(0, -1)));

    // An update counts at least 1 ms, even with a time scale of 0: from -1 to -2. With a scale of
    // 3, the 16.67 ms of a step become 50, so the particle goes on to -52.
    for (const auto& [timeScale, y] : {std::pair{0.0, -2.0}, {3.0, -52.0}}) {
        particles.timeScale = timeScale;
        step();
        particles.update();
        EXPECT_THAT(offsets(), ElementsAre(IsAt(0, y)));
    }
}

TEST_F(ParticleSystem, FreedSlotsAreReusedLowestFirst) {
    burst({}, 4);
    const engine::Handle<engine::Painted> second = object(2);
    particles.deleteParticle(4);
    particles.deleteParticle(2);
    // A number beyond the slots is ignored.
    particles.deleteParticle(99);
    EXPECT_FALSE(second);
    // Slot 4 is free, but the maximum comes down only with the next update, as seen below.
    EXPECT_EQ(particles.getMaxParticles(), 4);

    // Without a position the emitter sits at (0, 0), which is (-240, -160) from the middle. That
    // tells its particle from those of "e".
    particles.createEmitter("other");
    particles.attachParticleType("other", "t", {.emissionRate = 1});
    particles.startEmitter("other", true);
    step();
    // Slots 2 and 4 were both free, and the lower one is taken.
    EXPECT_EQ(particle(2).emitterName, "other");
    EXPECT_EQ(particles.getMaxParticles(), 3);
    particles.clearParticles("e");
    EXPECT_THAT(offsets(), ElementsAre(IsAt(-240, -160)));
}

TEST_F(ParticleSystem, FieldsAlikeAndFieldsRemadeHaveNumbersOfTheirOwn) {
    // A particle tells the field that it is in by this number alone.
    std::set<int> numbers;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 100; ++i) {
            const std::string name = "f" + std::to_string(i);
            // Every field has the same place and size, and the second round repeats the names of
            // the first. A number drawn from any of these, or handed out again after a deletion,
            // would leave fewer than 200.
            particles.createFXField(name, {.x = 10, .y = 10, .radius = 5});
            numbers.insert(particles.getFXField(name)->uniqueID);
            particles.deleteFXField(name);
        }
    }
    EXPECT_EQ(numbers.size(), 200);
}

TEST_F(ParticleSystem, ChangedPropertiesReachLiveParticlesUnlessTheyAreStartValues) {
    burst({.velocityStart = 60});
    // A start value is read at birth, so only the second particle goes 10 a step; the first stays
    // at 1.
    particles.setParticleProperty("t", &ParticleProperties::velocityStart, 600);
    // A rate is read while the particle lives: 120 a second turns the first one by 2 in the next
    // step.
    particles.setParticleProperty("t", &ParticleProperties::rotationChange, 120);
    // A scale below zero is raised to 0.0001 when the particle is made.
    particles.setParticleProperty("t", &ParticleProperties::scaleStart, -1);
    // The type was created without a text, and a property that was never given is refused with a
    // message.
    particles.setParticleProperty("t", &ParticleProperties::text, "never given");
    particles.startEmitter("e", true);
    step();
    EXPECT_THAT(offsets(), ElementsAre(IsAt(0, -2), IsAt(0, -10)));
    EXPECT_NEAR(object(1).rotation, 2, 1e-9);
    EXPECT_EQ(object(2).xScale, 0.0001);
    EXPECT_THAT(findAll<engine::Text>(), IsEmpty());
    EXPECT_THAT(takePrinted(),
                ElementsAre("!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ", "text"));

    // Live particles do not depend on their type or emitter: they move on by 1 and by 10.
    particles.deleteParticleType("t");
    particles.deleteEmitter("e");
    step();
    EXPECT_THAT(offsets(), ElementsAre(IsAt(0, -3), IsAt(0, -20)));
}

TEST_F(ParticleSystem, WhatGoesWithItsSceneCountsAsDeleted) {
    auto& scene = stage().add<engine::Group>();
    // Particles are drawn in the emitter's parent, so removing the scene takes emitter, field and
    // particles at once, past the system's own delete methods.
    scene.insert(emitter());
    particles.createFXField("f", {.radius = 1000});
    scene.insert(*particles.getFXField("f"));
    particles.setEmitterListener("e", [](const auto&) {});
    attach({}, {.emissionRate = 60, .duration = 1s});
    particles.startEmitter("e");
    step(3);

    scene.removeSelf();
    step();
    EXPECT_EQ(particles.getMaxParticles(), 0);
    EXPECT_EQ(runtime().events().listenerCount(kParticleKilled.name), 0);
    // Names of lost objects have to be free again; otherwise these two calls would print that they
    // already exist.
    particles.createEmitter("e");
    particles.createFXField("f");
    EXPECT_THAT(takePrinted(), IsEmpty());
}

TEST_F(ParticleSystem, ADestroyedSystemLeavesNoObjectAndNoListener) {
    // The fixture's own system is in both counts, so only what "other" left behind could make a
    // difference.
    const auto census = [&] { return std::pair(runtime().displayObjectCount(), runtime().events().listenerCount()); };
    const auto before = census();
    {
        WFParticles other(context());
        other.createParticleType("t", ParticleProperties{.text = "x"});
        other.createEmitter("e");
        other.createFXField("f");
        other.attachParticleType("e", "t", {.emissionRate = 60, .duration = 1s});
        other.setEmitterListener("e", [](const auto&) {});
        other.startEmitter("e");
        other.startAutoUpdate();
        step(3);
    }
    // Gives the runtime one more step after the destruction, so that a leftover update would get
    // its chance to run.
    step();
    EXPECT_EQ(census(), before);
}

TEST_F(ParticleSystem, AListenerMayDestroyTheSystem) {
    using enum FXFieldEvent::Phase;
    // A field's listener as the particle enters or leaves it, and without one the emitter's as it dies.
    for (const auto phase : {std::optional(kEnter), std::optional(kLeave), std::optional<FXFieldEvent::Phase>()}) {
        auto other = std::make_unique<WFParticles>(context());
        // At 10 a step the particle leaves the radius of 50 after a few steps, well before its
        // life of 30 steps ends, so both phases do occur.
        other->createParticleType("t", ParticleProperties{.text = "x", .lifeTime = 500ms, .velocityStart = 600});
        other->createEmitter("e", {.x = kMiddle.x, .y = kMiddle.y});
        other->createFXField("f", {.x = kMiddle.x, .y = kMiddle.y, .radius = 50});
        other->attachParticleType("e", "t", {.emissionRate = 3});
        int calls = 0;
        // The count goes up first, because the system whose update is still running is gone after
        // the reset. The other two particles must not bring a second call.
        const auto destroy = [&] { ++calls, other.reset(); };
        if (phase) {
            other->addFXListener("f", [&](const FXFieldEvent& event) { event.phase == *phase ? destroy() : void(); });
        } else {
            other->setEmitterListener("e", [&](const auto&) { destroy(); });
        }
        other->startEmitter("e", true);
        other->startAutoUpdate();
        advance(1s);
        EXPECT_EQ(calls, 1) << "case " << (phase ? static_cast<int>(*phase) : -1);
        EXPECT_THAT(findAll<engine::Text>(), IsEmpty());
    }
}

TEST_F(ParticleSystem, MisuseIsReportedAndChangesNothing) {
    attach({}, {});
    particles.createFXField("f", {.radius = 5});
    // Takes the printed lines away as it compares them, so a misuse that printed nothing, or more
    // than its one line, would fail here.
    const auto expect = [&](const std::string& line) { EXPECT_THAT(takePrinted(), ElementsAre(line)); };
    const std::string inUse = " NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.";

    particles.createEmitter("e");
    expect("!!! Particles.CreateEmitter(): EMITTER 'e'" + inUse);
    particles.createFXField("f");
    expect("!!! Particles.CreateFXField(): FX FIELD 'f'" + inUse);
    particles.createParticleType("t", ParticleProperties{});
    expect("!!! Particles.CreateParticleType(): PARTICLE TYPE 't'" + inUse);
    particles.createParticleType("x", std::nullopt);
    expect("!!! Particles.CreateParticleType(): 'x' NOT CREATED - PLEASE SPECIFY A PROPERTIES TABLE AS PARAMETER!");
    particles.attachParticleType("e", "x", {});
    expect("!!! Particles.AddParticleType(): PARTICLE TYPE 'x' NOT FOUND.");
    particles.attachParticleType("e", "t", {});
    expect("!!! Particles.AddParticleType(): PARTICLE TYPE 't' ALREADY ATTACHED TO EMITTER 'e'.");
    // Braces in a name have to come out as they are and not be treated as a place to fill in by
    // the formatting.
    particles.deleteEmitter("{}");
    expect("!!! Particles.DeleteEmitter(): COULD NOT DELETE EMITTER '{}' (NOT FOUND)");
    particles.defineEmissionShape("x", {});
    expect("!!! Particles.AddCustomEmissionShape(): EMITTER 'x' NOT FOUND!");
    particles.setEmitterTarget("x");
    expect("!!! Particles.FollowTarget(): EMITTER 'x' NOT FOUND.");
    EXPECT_EQ(particles.getEmitterScale("x"), std::nullopt);
    expect("!!! Particles.GetEmitterScale(): COULD NOT FIND EMITTER 'x'");
    particles.enableFXField("x", true);
    expect("--> Particles.EnableFXField(): SPECIFIED FX FIELD 'x' DOES NOT EXIST.");
    particles.useSpriteAPI({});
    expect("--> Particles.UseSpriteAPI() - SPRITE API NOT FOUND!");
    // Prints nothing while debugging is off. The check after the second call allows a single line,
    // so it would also catch one from here.
    particles.changeEmissionRate("e", "x", 1);
    particles.enableDebug(true);
    particles.changeEmissionRate("e", "x", 1);
    expect("!!! Particles.SetEmissionRate(): PARTICLE TYPE 'x' NOT ATTACHED TO EMITTER 'e'.");

    // The refused calls carried default values. Had they replaced the emitter or the field, its
    // place or radius would have changed.
    EXPECT_EQ(emitter().position(), kMiddle);
    EXPECT_EQ(particles.getFXField("f")->radius, 5);
    particles.listEmitters();
    const std::string rule(27, '-');
    EXPECT_EQ(takePrinted(), (std::vector<std::string>{"", rule, "1 PARTICLE TYPES:", "- 't'", "", "1 EMITTERS:", "",
                                                       "EMITTER: 'e'", "|-t'", rule, ""}));
}

TEST_F(ParticleSystem, TracesShowWhatEachOperationBringsWithIt) {
    attach({}, {});
    particles.createFXField("f");
    particles.defineEmissionShape("e", {});
    particles.enableDebug(true);
    particles.setParticleProperty("t", &ParticleProperties::bounceX, true);
    // Although no type matches, detaching stops the emitter and removes its sound first, which
    // accounts for the two lines before "REMOVED 0".
    particles.detachParticleTypes("e", "absent");
    // The order is particles, fields, types, then emitters. "t" is still attached at this point,
    // so deleting it first takes it off "e", and the emitter's shape goes before the emitter.
    particles.cleanUp();
    EXPECT_THAT(
        takePrinted(),
        ElementsAre("--> Particles.SetParticleProperty(): SET t.bounceX (boolean).",
                    "--> Particles.StopEmitter(): EMITTER 'e' STOPPED.",
                    "--> Particles.SetEmitterSound(): REMOVED SOUND FROM EMITTER 'e'.",
                    "--> Particles.RemoveParticleType(): REMOVED 0 PARTICLE TYPE(S) FROM EMITTER 'e'.",
                    "--> Particles.ClearParticles()", "--> Particles.DeleteFXField(): DELETED FX FIELD 'f'",
                    "--> Particles.DeleteParticleType(): REMOVING 't' FROM EMITTER 'e'",
                    "--> Particles.DeleteParticleType(): DELETED PARTICLE TYPE 't'",
                    "--> Particles.DeleteEmissionShape(): REMOVED EMISSION SHAPE FROM EMITTER 'e'",
                    "--> Particles.DeleteEmitter(): DELETED EMITTER 'e'", "--> Particles.CleanUp(): FINISHED."));
}

TEST_F(ParticleSystem, DrawsItsParticlesEmittersAndFields) {
    stage().add<engine::Rect>(engine::Size{2000, 2000}).fillColor = engine::Color::gray(0.1);
    // Type and emitter share a name, so each call needs a name of its own. The duration of an hour
    // keeps the emitter running until the picture is taken.
    const auto show = [&](const std::string& name, Vec2 at, ParticleProperties properties, double rate) {
        properties.imagePath = {"assets/Particles/puff.png"};
        particles.createParticleType(name, std::move(properties));
        particles.createEmitter(name, {.x = at.x, .y = at.y, .visible = true});
        particles.attachParticleType(name, name, {.emissionRate = rate, .duration = 1h});
        particles.startEmitter(name);
    };
    const auto dots = [](EmissionShape shape) {
        return ParticleProperties{
            .colorStart = {255, 120, 60}, .emissionShape = shape, .emissionRadius = 35, .scaleStart = 0.3};
    };
    show("line", {50, 55}, dots(EmissionShape::kLine), 60);
    show("ring", {140, 55}, dots(EmissionShape::kRing), 150);
    show("disc", {230, 55}, dots(EmissionShape::kDisc), 300);
    show("path", {290, 85}, dots(EmissionShape::kPoint), 50);
    // Three sides of 70 at 0, -120 and 120 degrees lead right, up to the left and down to the
    // left, back to the start: a closed triangle.
    particles.defineEmissionShape("path", {.lines = {70, 0, 70, -120, 70, 120}, .visible = true});
    show("words", {420, 100}, {.text = "+1", .velocityStart = 80, .directionVariation = 60, .fadeOutSpeed = -1}, 8);
    show("flame", {45, 300},
         {.colorStart = {255, 190, 60},
          .colorChange = {0, -220, -120},
          .blendMode = engine::BlendMode::kAdd,
          .velocityStart = 70,
          .velocityVariation = 50,
          .directionVariation = 30,
          .alphaStart = 0.6,
          .fadeOutSpeed = -0.6,
          .scaleStart = 1.2},
         120);
    for (int mode = 0; mode < 5; ++mode) {
        const std::string name = "field" + std::to_string(mode);
        const double x = 125 + 76 * mode;
        const double strengths[] = {8, 1, 1, 12, 80};
        // The number mode + 1 goes to the field and to the fxID of the particles that rise towards
        // it, so neighbouring fields leave each other's particles alone.
        particles.createFXField(name, {static_cast<FXFieldMode>(mode), x, 210, strengths[mode], 30, true, mode + 1});
        particles.getFXField(name)->rotation = 45;
        show(name, {x, 305},
             {.lifeTime = 1800ms,
              .emissionShape = EmissionShape::kLine,
              .emissionRadius = 25,
              .velocityStart = 100,
              .directionVariation = 10,
              .scaleStart = 0.25,
              .fxID = mode + 1},
             100);
    }
    particles.setEmitterColor({0, 1, 0});
    // Longer than the 1800 ms that a particle lives under the fields, so those streams have
    // reached their full length.
    advance(2s);
    snapshot("particles");

    const support::Picture picture = draw();
    // The middle of the ring's emitter. The dots stay 35 away from it, so they do not cover the
    // emitter's own mark.
    EXPECT_THAT(picture.at({140, 55}), support::LooksLike(engine::Color{0, 1, 0})) << "the base of an arrow";
    // The centre of the field with mode 2, as 125 + 76 * 2 = 277. The fill covers a quarter: 0.1 *
    // 0.75 = 0.075 of the grey remains, and green and blue gain 0.25.
    EXPECT_THAT(picture.at({277, 210}), support::LooksLike(engine::Color{0.075, 0.325, 0.325})) << "a field's fill";
}

}  // namespace
}  // namespace wfkit

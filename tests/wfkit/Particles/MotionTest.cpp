/*
 * Follows particles from birth to death: movement, colour, opacity, scale, wandering, draw area,
 * force fields, physics bodies and the listeners called on the way. Many tests look at the state
 * right after burst(), which is one step of a sixtieth of a second, so a rate per second shows up
 * divided by 60. The field tests place a field "f" relative to the emitter and compare the
 * particle's speed and place with worked values. The last tests let listeners delete things or
 * throw while an update is under way.
 */
#include "wfkit/Particles/ParticlesTest.h"

namespace wfkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ParticleLife : public ParticlesTest {
protected:
    /// A field "f" whose centre lies this far from the emitter.
    FXField& addField(FXFieldMode mode, Vec2 offset, double strength, double radius) {
        particles.createFXField("f", {mode, kMiddle.x + offset.x, kMiddle.y + offset.y, strength, radius});
        // The reference is good only until the field is deleted, which the next reset() does.
        return *particles.getFXField("f");
    }
    // A particle's speed is kept per millisecond, while the properties are given per second.
    Vec2 speedPerSecond() { return particle().speed * 1000; }
};

TEST_F(ParticleLife, MovesSlowsFallsAndChangesColourUnderItsEmittersScaleAndOpacity) {
    particles.setEmitterScale("e", 2);
    emitter().alpha = 0.5;
    // One step adds 10, -10 and 1 to the colour; 260 and -5 are held to 255 and 0. velocityChange
    // is relative: -6 a second takes a tenth off 600, leaving 540. The emitter's scale doubles the
    // move from 10 to 20 but not the speed itself. The move uses the speed from before the change,
    // so the fall of 49 does not show in the offset yet.
    burst({.colorStart = {250, 5, 100},
           .colorChange = {600, -600, 60},
           .velocityStart = 600,
           .velocityChange = -6,
           .directionStart = 90,
           .weight = 3,
           .alphaStart = 0.8,
           .scaleStart = 0.25});
    EXPECT_THAT(offsets(), ElementsAre(IsAt(20, 0)));
    EXPECT_THAT(speedPerSecond(), IsAt(540, 49));
    EXPECT_DOUBLE_EQ(object().yScale, 0.5);
    EXPECT_DOUBLE_EQ(object().alpha, 0.4);
    EXPECT_THAT(object().fillColor, support::LooksLike(engine::Color::fromBytes(255, 0, 101)));
}

TEST_F(ParticleLife, OpacityAndScaleTakeTheirCourses) {
    // In the first case 18 a second is 0.3 a step: 30, then 60 held to 50. After the delay of 50
    // ms it loses 20 a step, 30 and 10, and the particle dies when nothing is left. With fadeLoop,
    // 55 less 15 would be 40, below the start of 50, so the course goes back to 50. When the
    // limits cross, alphaMin wins. A life of 1 ms still shows one step, a life of 0 none.
    const struct {
        ParticleProperties properties;
        double engine::DisplayObject::*value;
        /// In hundredths, for up to six steps.
        std::vector<long> course;
    } cases[] = {
        {{.alphaStart = 0, .alphaMax = 0.5, .fadeInSpeed = 18, .fadeOutSpeed = -12, .fadeOutDelay = 50ms},
         &engine::DisplayObject::alpha,
         {30, 50, 50, 30, 10}},
        {{.alphaStart = 0.5, .fadeInSpeed = 6, .fadeOutSpeed = -9, .fadeOutDelay = 30ms, .fadeLoop = true},
         &engine::DisplayObject::alpha,
         {60, 70, 55, 50, 60, 50}},
        {{.lifeTime = 1ms, .alphaMax = 0.2, .alphaMin = 0.4}, &engine::DisplayObject::alpha, {40}},
        {{.lifeTime = 1ms, .alphaStart = 0.01}, &engine::DisplayObject::alpha, {0}},
        {{.scaleInSpeed = 60, .scaleOutSpeed = -60, .scaleOutDelay = 30ms, .scaleMax = 2.5},
         &engine::DisplayObject::xScale,
         {200, 250, 150, 50}},
        {{.scaleInSpeed = 60, .scaleOutSpeed = -90, .scaleOutDelay = 30ms, .scaleLoop = true},
         &engine::DisplayObject::xScale,
         {200, 300, 150, 100, 200, 100}},
        {{.lifeTime = 0ms}, &engine::DisplayObject::xScale, {}},
    };
    for (const auto& test : cases) {
        reset();
        std::vector<long> course;
        // burst() has already run the first step, so the value is read before the loop steps
        // again. Hundredths are rounded because the sums of fractions are not exact.
        for (burst(test.properties); liveCount() > 0 && course.size() < 6; step()) {
            course.push_back(std::lround(object().*test.value * 100));
        }
        EXPECT_EQ(course, test.course) << "case " << &test - cases;
    }
}

TEST_F(ParticleLife, WanderingKeepsTheSpeedAndJumpsOrGlides) {
    for (const auto mode : {RandomMotionMode::kJump, RandomMotionMode::kGlide}) {
        reset();
        // The amount is the full spread, so a target lies within 40 to either side. A jump takes
        // it at once, while a glide covers an eighth of it in the first step. The target is drawn
        // in that step and holds for the 6 steps of 100 ms; the one after draws anew.
        burst({.velocityStart = 60, .randomMotionMode = mode, .randomMotionInterval = 100ms, .randomMotionAmount = 80});
        const double target = particle().nextRandomDir;
        EXPECT_LE(std::abs(target), 40);
        EXPECT_NEAR(headingOf(particle().speed), mode == RandomMotionMode::kJump ? target : target / 8, 1e-6);
        step(6);
        EXPECT_EQ(particle().nextRandomDir, target);
        step();
        EXPECT_NE(particle().nextRandomDir, target);
        EXPECT_NEAR(speedPerSecond().length(), 60, 1e-6);
    }
}

TEST_F(ParticleLife, TheDrawAreaIsInContentCoordinatesAndHandlesOneAxisAStep) {
    auto& layer = stage().add<engine::Group>();
    layer.x = 100;
    layer.insert(emitter());
    // The factor of root two gives 600 along each axis, so a step is 10 right and 10 down. From
    // (340, 160) on the screen this would cross both the right edge at 345 and the bottom at 165.
    // The first step handles x alone: that part of the move is dropped and the speed turns into
    // -300. The next step finds the particle below the area, and without bounceY it dies.
    burst({.velocityStart = 600 * std::numbers::sqrt2,
           .directionStart = 135,
           .bounceX = true,
           .bounciness = 0.5,
           .drawArea = engine::Bounds{0, 0, 345, 165}});
    EXPECT_THAT(offsets(), ElementsAre(IsAt(0, 10)));
    EXPECT_THAT(speedPerSecond(), IsAt(-300, 600));
    step();
    EXPECT_EQ(liveCount(), 0);
}

TEST_F(ParticleLife, EachFieldModeChangesTheSpeedAndRemakesTheMove) {
    // The particle goes up at 600 a second, so its first move ends 10 above the emitter. The fields point right.
    const struct {
        FXFieldMode mode;
        Vec2 offset;
        double strength;
        double radius;
        Vec2 speed;
    } cases[] = {
        {FXFieldMode::kPull, {50, -10}, 3, 100, {50, -600}},
        {FXFieldMode::kPull, {15, -10}, 3, 100, {0, -600}},
        {FXFieldMode::kPull, {101, -10}, 3, 100, {0, -600}},
        {FXFieldMode::kPush, {30, -50}, 1, 100, {0, 240}},
        {FXFieldMode::kSteer, {50, -10}, 300, 100, {100, -540}},
        {FXFieldMode::kSetVelocity, {50, -10}, 120, 100, {120, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        reset();
        // The rotation matters to the modes that act along the field's direction, not towards or
        // away from its centre.
        addField(test.mode, test.offset, test.strength, test.radius).rotation = 90;
        burst({.velocityStart = 600, .bounciness = 0.5});
        // A pull of 3 adds 50 in a step, but nothing at a distance of 15 or beyond the radius. For
        // the push the centre is 30 across and 40 up, 50 away, so the rebound is 600 * 0.5 * 40 /
        // 50 = 240. kSetVelocity discards the old speed.
        EXPECT_THAT(speedPerSecond(), IsAt(test.speed.x, test.speed.y));
        EXPECT_THAT(offsets(), ElementsAre(IsAt(test.speed.x * kStepSeconds, test.speed.y * kStepSeconds)));
    }
}

TEST_F(ParticleLife, AFieldOfNoSizeLeavesAParticleOnItsCentreFinite) {
    for (const auto mode : {FXFieldMode::kPull, FXFieldMode::kPush, FXFieldMode::kSteer}) {
        reset();
        addField(mode, {}, 1, 0);
        burst({});
        // A speed spoilt by dividing by a distance of 0 would make the length NaN, and NaN fails
        // this comparison too.
        EXPECT_LT(offsets().at(0).length(), 1);
    }
}

TEST_F(ParticleLife, OnlyAnEnabledFieldOfItsNumberDestroysIt) {
    FXField& field = addField(FXFieldMode::kDestroy, {}, 1, 10);
    burst({.fxID = 2});
    // Until here the numbers differed; from here on only the disabled state protects the particle.
    field.fxID = 2;
    particles.enableFXField("f", false);
    step();
    EXPECT_EQ(liveCount(), 1);
    particles.enableFXField("f", true);
    step();
    EXPECT_EQ(liveCount(), 0);
}

TEST_F(ParticleLife, AParticleRemembersOneFieldAtATime) {
    std::vector<std::string> heard;
    // The particle rises from 160 and meets the fields at 125 to 155, 105 to 135 and 45 to 75. The
    // first two overlap, so it passes from one to the other without a word: neither "leave near"
    // nor "enter far" is heard. A strength of 0 keeps its speed unchanged.
    for (const auto& [name, y] : {std::pair{"near", 140.0}, {"far", 120.0}, {"apart", 60.0}}) {
        particles.createFXField(name, {.x = kMiddle.x, .y = y, .strength = 0, .radius = 15});
        particles.addFXListener(name, [&](const FXFieldEvent& event) {
            heard.push_back((event.phase == FXFieldEvent::Phase::kEnter ? "enter " : "leave ") + event.field->name);
        });
    }
    burst({.velocityStart = 240});
    advance(1s);
    EXPECT_THAT(heard, ElementsAre("enter near", "leave far", "enter apart", "leave apart"));
}

TEST_F(ParticleLife, ABodyIsLaunchedPushedAndNeverBounced) {
    runtime().physics().start();
    const ParticleProperties ball{.velocityStart = 60,
                                  .rotationChange = 90,
                                  .bounceY = true,
                                  .drawArea = engine::Bounds{0, 140, 480, 320},
                                  .physicsMaterial = engine::Fixture{.radius = 8},
                                  .physicsProperties = ParticlePhysicsProperties{.gravityScale = 0}};
    burst(ball);
    // Eleven steps have run but the ball has moved for ten: the first one only launches the body.
    // The same holds for the turn, 10 * 1.5 = 15 degrees.
    step(10);
    EXPECT_THAT(offsets(), ElementsAre(IsAt(0, -10)));
    EXPECT_NEAR(object().rotation, 15, 1e-3);
    // Some 22 up passes the edge at 140. Despite bounceY the ball is removed, and its body with
    // it.
    step(12);
    EXPECT_EQ(runtime().physics().bodyCount(), 0);

    // The field lies to the right and points left. Only the pull draws the ball to the right; the
    // push drives it off and the other two follow the field's direction.
    for (const auto& [mode, sign] : {std::pair{FXFieldMode::kPull, 1},
                                     {FXFieldMode::kPush, -1},
                                     {FXFieldMode::kSteer, -1},
                                     {FXFieldMode::kSetVelocity, -1}}) {
        reset();
        addField(mode, {50, 0}, 5, 100).rotation = -90;
        burst(ball);
        step();
        EXPECT_GT(object().body()->linearVelocity().x * sign, 1);
    }
    runtime().physics().stop();
    // The last ball still exists, so this step updates a particle whose physics has been stopped.
    step();
}

TEST_F(ParticleLife, EveryListenerHearsOfParticlesWhoseEmitterHadOne) {
    std::vector<std::string> heard;
    particles.createEmitter("bystander");
    particles.setEmitterListener("bystander", [&](const ParticleKilledEvent& event) {
        heard.push_back(event.emitterName + event.typeName + std::to_string(event.particleIndex));
        EXPECT_EQ(object(event.particleIndex).y, event.y);
    });
    burst({.lifeTime = 50ms, .velocityStart = 60});
    // Particle 1 was born before "e" had a listener, so its death is announced to nobody, not even
    // to "bystander". Particle 2 is announced to both listeners.
    particles.setEmitterListener("e", [&](const auto&) { heard.push_back("own"); });
    particles.startEmitter("e", true);
    advance(1s);
    EXPECT_THAT(heard, ElementsAre("et2", "own"));
}

TEST_F(ParticleLife, AListenerMayDeleteAnything) {
    // Three particles are due for a call. In the first case the call for particle 1 also deletes
    // particle 2, so only particle 3 calls again: 2 in all. A nested update() must not announce a
    // particle twice, hence 3.
    const struct {
        std::function<void()> act;
        int calls;
    } cases[] = {
        {[&] { particles.deleteParticle(1), particles.deleteParticle(2); }, 2},
        {[&] { particles.clearParticles(), particles.deleteParticleType("t"); }, 1},
        {[&] { particles.deleteFXField("f"), particles.deleteEmitter("e"); }, 1},
        {[&] { particles.cleanUp(); }, 1},
        {[&] { runtime().overlayLayer().removeChildren(); }, 1},
        {[&] { particles.update(); }, 3},
    };
    for (const auto& test : cases) {
        for (const bool fromField : {true, false}) {
            reset();
            int calls = 0;
            const auto listener = [&](const auto&) { ++calls, test.act(); };
            addField(FXFieldMode::kPull, {}, 1, 50);
            // Covers the same place as "f", so a particle has another field to deal with besides
            // the one whose listener deleted something.
            particles.createFXField("second", {.radius = 1000});
            fromField ? particles.addFXListener("f", listener) : particles.setEmitterListener("e", listener);
            burst({.lifeTime = 0ms}, 3);
            EXPECT_EQ(calls, test.calls) << "case " << &test - cases << (fromField ? " from a field" : "");
            EXPECT_THAT(findAll<engine::Image>(), IsEmpty());
        }
    }
}

TEST_F(ParticleLife, AListenersErrorStopsNothing) {
    addField(FXFieldMode::kDestroy, {}, 1, 50);
    particles.addFXListener("f", [](const auto&) { throw engine::Error("oops"); });
    burst({}, 2);
    // One error for each particle: the first throw keeps neither particle 1 from being destroyed
    // nor particle 2 from being handled.
    EXPECT_THAT(takeUnhandledErrors(), ElementsAre(HasSubstr("oops"), HasSubstr("oops")));
    EXPECT_EQ(liveCount(), 0);
}

}  // namespace
}  // namespace wfkit

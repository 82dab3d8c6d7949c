/*
 * Checks how an emitter turns time into particles through delay, rate, duration and looping, then
 * where a new particle starts, which way it heads and what it is drawn with. The tests share the
 * fixture's emitter "e" and type "t". burst() attaches the type, starts the emitter as a one-shot
 * and runs one step, so an expected offset already holds one step of movement. A step is a
 * sixtieth of a second, so a speed of 60 moves a particle by 1. reset() replaces the emitter, so
 * its settings have to be made after that call.
 */
#include "wfkit/Particles/ParticlesTest.h"

namespace wfkit {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using ParticleEmission = ParticlesTest;

TEST_F(ParticleEmission, ATypeWaitsCarriesItsFractionsAndEnds) {
    emitter().autoDestroy = true;
    attach({.lifeTime = 1h}, {.emissionRate = 30, .duration = 1s, .delay = 100ms});
    particles.startEmitter("e");
    // The delay of 100 ms takes 6 steps, and 30 a second is half a particle a step. Step 7 brings
    // the sum to 0.5, which makes nothing yet; step 8 completes the first particle.
    step(7);
    EXPECT_EQ(liveCount(), 0);
    step();
    EXPECT_EQ(liveCount(), 1);
    // This makes 66 steps or 1100 ms, the delay plus the whole duration, hence 30 particles.
    step(58);
    EXPECT_EQ(liveCount(), 30);
    EXPECT_EQ(particles.countEmitters(true), 1);

    particles.changeEmissionRate("e", "t", 600);
    // At 600 a second a step yields 10. Only 10 are added in five steps, so emission ends after
    // one of them, and autoDestroy then takes the emitter away.
    step(5);
    EXPECT_EQ(liveCount(), 40);
    EXPECT_EQ(particles.getEmitter("e"), nullptr);
}

TEST_F(ParticleEmission, ALoopingEmitterBurstsAndSoundsOnceForEachStart) {
    const std::string bang = "assets/Sounds/sfx_burger_fry.mp3";
    const std::string tick = "assets/Sounds/sfx_cash.mp3";
    engine::Audio& audio = runtime().audio();
    emitter().loop = true;
    particles.setEmitterSound("e", {.sound = audio.loadSound(bang), .soundDelay = 20ms, .autoStop = true});
    attach({.sounds = {audio.loadSound(tick)}}, {.emissionRate = 7, .delay = 40ms});
    particles.startEmitter("e", true);
    step();
    EXPECT_EQ(device.timesPlayed(bang), 0);
    // The delay of 40 ms is over at step 3, where the first 7 particles appear and the loop starts
    // again; step 6 brings the next 7. The starts at 0, 3 and 6 each sound 20 ms later, at steps
    // 2, 5 and 8, so the third sound comes before the third burst.
    step(7);
    EXPECT_EQ(liveCount(), 14);
    EXPECT_EQ(device.timesPlayed(tick), 14);
    EXPECT_EQ(device.timesPlayed(bang), 3);

    EXPECT_TRUE(audio.isPlaying(1));
    particles.stopEmitter("e");
    EXPECT_FALSE(audio.isPlaying(1));
}

TEST_F(ParticleEmission, SteppedShapesRunTheirCourseAndStartOver) {
    emitter().rotation = 90;
    particles.setEmitterScale("e", 2);
    // The line lies across the heading, so at rotation 90 it is vertical. The scale doubles
    // xOffset to 2 and the radius to 10 but leaves the step at 10: -10, 0, 10, and then the start
    // again. xOffset is not turned with the emitter.
    burst({.xOffset = 1, .emissionShape = EmissionShape::kLine, .emissionRadius = 5, .emissionStep = 10}, 4);
    EXPECT_THAT(offsets(), ElementsAre(IsAt(2, -10), IsAt(2, 0), IsAt(2, 10), IsAt(2, -10)));

    reset();
    emitter().rotation = 45;
    // Angle 0 is up and 270 is left. The next sum, 540, is past the full circle, so the course
    // restarts at 0 instead of wrapping to 180. The emitter's 45 degrees do not shift the points.
    burst({.emissionShape = EmissionShape::kRing, .emissionRadius = 10, .emissionStep = 270}, 3);
    EXPECT_THAT(offsets(), ElementsAre(IsAt(0, -10), IsAt(-10, 0), IsAt(0, -10)));
}

TEST_F(ParticleEmission, ADiscIsFilled) {
    burst({.emissionShape = EmissionShape::kDisc, .emissionRadius = 50}, 200);
    EXPECT_THAT(offsets(), Each(testing::Property(&Vec2::length, testing::Le(50))));
    EXPECT_THAT(offsets(), Contains(testing::Property(&Vec2::length, testing::Le(5))));
    EXPECT_THAT(offsets(), Contains(testing::Field(&Vec2::x, testing::Le(-40))));
}

TEST_F(ParticleEmission, ACustomShapeEmitsFromItsSegmentsInTheirDirections) {
    // The numbers are pairs of length and angle. The segments run 40 right, 30 down and 10 left,
    // and emit up, right and down. With cornersOnly, particles come from the start of each
    // segment, (0, 0), (40, 0) and (40, 30), then move by 1. The unpaired 99 is ignored.
    particles.defineEmissionShape("e", {.lines = {40, 0, 30, 90, 10, 180, 99}, .cornersOnly = true});
    burst({.velocityStart = 60}, 40);
    EXPECT_THAT(offsets(), Each(AnyOf(IsAt(0, -1), IsAt(41, 0), IsAt(40, 31))));
    EXPECT_THAT(offsets(), Contains(IsAt(40, 31)));

    reset();
    emitter().rotation = 90;
    // The segment's 90 and the emitter's 90 add up to 180, so the line runs left from the emitter.
    particles.defineEmissionShape("e", {.lines = {40, 90}, .useEmitterRotation = true});
    burst({}, 40);
    EXPECT_THAT(offsets(), Each(testing::Field(&Vec2::y, testing::DoubleNear(0, 1e-9))));
    EXPECT_THAT(offsets(), Contains(testing::Field(&Vec2::x, testing::Le(-30))));
    EXPECT_EQ(object().rotation, 90);

    reset();
    particles.defineEmissionShape("e", {.lines = {40}});
    burst({});
    EXPECT_THAT(offsets(), ElementsAre(IsAt(0, 0))) << "there is no whole segment";
}

TEST_F(ParticleEmission, RotationAndDirection) {
    // The emitter is at 180, so a directionStart of 90 gives a heading of 270, to the left.
    // faceEmitter has three states: unset keeps the emitter's rotation, while true and false both
    // replace it. The case with yOffset shows that true heads towards the emitter, from 10 below
    // it to 9.
    const struct {
        ParticleProperties properties;
        double rotation;
        Vec2 offset;
    } cases[] = {
        {{.velocityStart = 60, .directionStart = 90, .rotationStart = 5}, 185, {-1, 0}},
        {{.velocityStart = 60, .rotationVariation = 1, .useEmitterRotation = false}, 1, {0, 1}},
        {{.velocityStart = 60, .faceEmitter = false}, 90, {1, 0}},
        {{.velocityStart = 60, .faceEmitter = true}, -90, {-1, 0}},
        {{.yOffset = 10, .velocityStart = 60, .faceEmitter = true}, 0, {0, 9}},
        {{.velocityStart = 60, .directionStart = 180, .autoOrientation = true}, 0, {0, -1}},
        {{.autoOrientation = true}, -90, {0, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        reset();
        emitter().rotation = 180;
        burst(test.properties);
        EXPECT_NEAR(object().rotation, test.rotation, 1e-6);
        EXPECT_THAT(offsets(), ElementsAre(IsAt(test.offset.x, test.offset.y)));
    }
}

TEST_F(ParticleEmission, AnActiveEmitterFollowsItsTargetUntilThatIsGone) {
    auto& world = stage().add<engine::Group>();
    world.setScale(2);
    auto& ship = world.add<engine::Group>();
    ship.setPosition({50, 40});
    ship.rotation = 30;
    auto& layer = stage().add<engine::Group>();
    layer.x = 20;
    layer.insert(emitter());
    // The offset counts in the coordinates of the target's parent: 50 + 10 = 60 there, times 2 is
    // 120 on the stage, less the layer's 20 is 100.
    particles.setEmitterTarget(
        "e", {.followObject = ship, .followRotation = true, .followRotationOffset = 5, .xOffset = 10});
    step();
    EXPECT_EQ(emitter().position(), kMiddle);

    attach({.drawParent = world}, {.emissionRate = 60, .duration = 1s});
    particles.startEmitter("e");
    step();
    EXPECT_THAT(emitter().position(), IsAt(100, 80));
    EXPECT_EQ(emitter().rotation, 35);
    EXPECT_EQ(object().parent(), &world);
    EXPECT_THAT(object().position(), IsAt(60, 40));

    world.removeSelf();
    step();
    // Without its drawParent a new particle goes into the emitter's own parent, at the place where
    // the emitter last followed the target.
    EXPECT_EQ(object(2).parent(), &layer);
    EXPECT_THAT(object(2).position(), IsAt(100, 80));
}

TEST_F(ParticleEmission, EachLook) {
    const Sheet sheet = context().sheets.newImageSheet(SheetPaths::of("assets/ScreenGame/Hud-sheet"));
    burst({.imageWidth = 30, .xReference = 0, .tapListener = [](const engine::TapEvent& tap) {
               tap.target->removeSelf();
               return true;
           }});
    EXPECT_EQ(object().contentBounds(), (engine::Bounds{240, 152, 270, 168}));
    tap(object());
    // No step is needed: the slot counts as free as soon as its object is gone.
    EXPECT_EQ(liveCount(), 0);

    reset();
    burst({.text = "+1", .textColor = {0, 0, 255}, .colorStart = {255, 51, 0}});
    EXPECT_THAT(shownTexts(), ElementsAre("+1"));
    EXPECT_THAT(object().fillColor, support::LooksLike(engine::Color{1, 0.2, 0}));

    reset();
    // A frame that the sheet lacks gives no particle, so fewer than 30 are alive. The sheet also
    // takes precedence over the text.
    burst({.imageSheet = sheet, .frames = {"holder_time", "no such frame", 9999}, .text = "unused"}, 30);
    EXPECT_THAT(liveCount(), testing::AllOf(testing::Gt(0), testing::Lt(30)));
    EXPECT_EQ(dynamic_cast<engine::Image&>(object()).frameIndex(), sheet.sheetInfo->getFrameIndex("holder_time"));

    reset();
    burst({.imageSheet = sheet, .animationInfo = {{"spin", {1, 2}}}});
    EXPECT_TRUE(dynamic_cast<engine::Sprite&>(object()).isPlaying());

    reset();
    burst({.spriteSet = "coins", .animSequence = "coins-b"});
    const std::string rule(56, '-');
    EXPECT_THAT(takePrinted(), ElementsAre(rule, HasSubstr("Particles.Update(): SPRITE API NOT SET!"), rule));
    particles.useSpriteAPI([&](const std::string& set) {
        return context().sheets.newSprite(sheet, {{set + "-a", {1}}, {set + "-b", {2, 3}}});
    });
    particles.startEmitter("e", true);
    step();
    // "coins-b" is the second sequence, so the sprite cannot merely be showing its first one.
    EXPECT_EQ(dynamic_cast<engine::Sprite&>(object()).sequence(), "coins-b");
    EXPECT_TRUE(dynamic_cast<engine::Sprite&>(object()).isPlaying());
}

TEST_F(ParticleEmission, ATypeWithoutAPictureIsAnErrorThatSparesTheOthers) {
    particles.createParticleType("bare", ParticleProperties{});
    // Attached before "t", so the error comes up while another type still has to emit. It is
    // reported once, despite the rate of 5.
    particles.attachParticleType("e", "bare", {.emissionRate = 5});
    burst({});
    EXPECT_THAT(takeUnhandledErrors(), ElementsAre(HasSubstr("'bare' has no imagePath")));
    EXPECT_EQ(liveCount(), 1);
    EXPECT_FALSE(particles.emitterIsActive("e"));
}

}  // namespace
}  // namespace wfkit

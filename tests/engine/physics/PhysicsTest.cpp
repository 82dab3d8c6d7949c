/*
 * Builds small scenes of boxes with bodies, steps the simulation and checks what collisions report
 * and where the boxes end up. Moving an object moves its body, and the simulation moves the object
 * in turn. Collision events pass through watch() into a shared list of strings, which hearStep()
 * hands over and empties. The fixture starts the world without gravity, so a box stays put until a
 * test pushes, pulls or drops it.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bodies : public support::EngineTest {
protected:
    Bodies() {
        physics.setGravity({});
        physics.start();
    }

    Rect& addBox(Vec2 position, BodyType type, const Fixture& fixture = {.isSensor = true}) {
        auto& box = layer.add<Rect>(Size{30, 30});
        box.setPosition(position);
        physics.addBody(box, type, {fixture});
        return box;
    }

    void watch(DisplayObject& object) {
        object.on(kCollision, object, [this](const CollisionEvent& event) {
            heard.push_back(std::string(event.phase == CollisionEvent::Phase::kBegan ? "began" : "ended") +
                            (event.other->isRemoved() ? " with the removed" : ""));
        });
    }

    // The exchange leaves an empty list behind, so each call returns what was heard since the one
    // before, including anything heard between the steps.
    std::vector<std::string> hearStep() {
        step();
        return std::exchange(heard, {});
    }

    Physics& physics = runtime().physics();
    Group& layer = stage().add<Group>();
    std::vector<std::string> heard;
};

TEST_F(Bodies, SensorsMeetWhenTheirFiltersAgreeAndFollowTheirObjectsEvenAfterALongRest) {
    Rect& hand = addBox({100.1, 100.1}, BodyType::kDynamic, {.isSensor = true, .filter = {1, 2}});
    Rect& customer = addBox({300, 100}, BodyType::kStatic, {.isSensor = true, .filter = {2, 1}});
    // It lies on the hand, yet no contact may begin: the hand's 2 matches its 2, but its 4 does
    // not match the hand's 1, and both sides must agree.
    addBox({100, 100}, BodyType::kStatic, {.isSensor = true, .filter = {2, 4}});
    watch(hand);
    advance(5s);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(hand.position(), (Vec2{100.1, 100.1}));

    stage().add<Group>().insert(customer);
    // In the new group the customer lies at 300 - 175 = 125 and spans 110 to 140, over the hand's
    // right edge at 115.1. Ten units more put its left edge at 120, clear of the hand.
    customer.parent()->x = -175;
    EXPECT_THAT(hearStep(), ElementsAre("began"));
    advance(5s);
    customer.x += 10;
    EXPECT_THAT(hearStep(), ElementsAre("ended"));
}

TEST_F(Bodies, SurvivorHearsTheEndHoweverTheOtherLeaves) {
    watch(addBox({}, BodyType::kDynamic));
    const std::pair<std::function<void(Rect&)>, std::string> ways[] = {
        {[](Rect& box) { box.removeSelf(); }, "ended with the removed"},
        {[](Rect& box) { box.detach(); }, "ended"},
        {[](Rect& box) { box.body()->setActive(false); }, "ended"},
        {[&](Rect& box) { physics.removeBody(box); }, "ended"}};
    for (const auto& [leave, expected] : ways) {
        Rect& visitor = addBox({}, BodyType::kStatic);
        EXPECT_THAT(hearStep(), ElementsAre("began"));
        leave(visitor);
        EXPECT_THAT(hearStep(), ElementsAre(expected));
    }
}

TEST_F(Bodies, FallInContentCoordinatesUnlessPausedAndLandOnTheGround) {
    layer.setScale(2);
    physics.setGravity({0, 10});
    Rect& stone = addBox({}, BodyType::kDynamic, {.radius = 10, .bounce = 0});
    addBox({0, 150}, BodyType::kStatic, {.bounce = 0});
    physics.pause();
    advance(1s);
    EXPECT_EQ(stone.y, 0);
    physics.start();
    advance(1s);
    // A fall of 10 * 1 * 1 / 2 = 5 metres is 150 content units at 30 units to a metre, whatever
    // the layer's scale.
    EXPECT_NEAR(stone.localToContent().y, 150, 3);
    advance(2s);
    // The ground's centre is at 150 * 2 = 300 in content, but its half height of 15 and the
    // stone's radius of 10 are not scaled.
    EXPECT_NEAR(stone.localToContent().y, 300 - 15 - 10, 1);
}

TEST_F(Bodies, ForceSurvivesALookForContactsAndActsForOneStep) {
    Rect& box = addBox({}, BodyType::kDynamic);
    box.body()->applyForce({60, 0}, box.position());
    physics.updateContacts(box);
    step(2);
    // A force of 60 for 1/60 second gives a mass of one a speed of 1 metre per second. Two steps
    // have run, so a force that lingered would give twice that.
    EXPECT_NEAR(box.body()->linearVelocity().x, Physics::kUnitsPerMetre, 1e-3);
}

TEST_F(Bodies, SoftJointPullsGraduallyAndAStiffOneAtOnce) {
    Rect& box = addBox({}, BodyType::kDynamic);
    const auto joint = box.body()->newTouchJoint({});
    joint->setTarget({100, 0});
    step();
    EXPECT_THAT(box.x, testing::AllOf(testing::Gt(0), testing::Lt(50)));
    advance(2s);
    EXPECT_NEAR(box.x, 100, 0.1);

    physics.setGravity({0, 10});
    joint->setSpring({.frequency = 10'000});
    joint->setTarget({900, -500});
    step();
    EXPECT_NEAR((box.position() - Vec2{900, -500}).length(), 0, 1e-3);
}

TEST_F(Bodies, WorldCanBeStoppedFromACollisionAndJointsOutliveIt) {
    Rect& box = addBox({}, BodyType::kDynamic);
    addBox({}, BodyType::kStatic);
    const auto joint = box.body()->newTouchJoint({});
    box.on(kCollision, box, [&] { physics.stop(); });
    step(2);
    // The joint is still held here though its body went with the world, so these calls must do no
    // harm.
    joint->setTarget({5, 5});
    joint->setSpring({});
    EXPECT_EQ(box.body(), nullptr);
    EXPECT_EQ(physics.bodyCount(), 0);
    EXPECT_THROW(physics.addBody(box, BodyType::kStatic), Error);
}

TEST_F(Bodies, FlatShapesAreHarmlessAndImpossibleOnesAreErrors) {
    addBox({}, BodyType::kDynamic, {.shape = {{0, 0}, {5, 0}, {10, 0}}});
    physics.addBody(layer.add<Group>(), BodyType::kDynamic);
    EXPECT_THROW(addBox({}, BodyType::kDynamic, {.shape = std::vector<Vec2>(9)}), Error);
    step();
    // The flat shape and the empty group count as bodies; the box that threw must not.
    EXPECT_EQ(physics.bodyCount(), 2);
}

}  // namespace
}  // namespace engine

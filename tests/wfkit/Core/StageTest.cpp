/*
 * Exercises what happens on a scrolling stage: records that wait in a buffer become items when
 * their place comes into view, and items leave the group when they are far enough out of it. Each
 * update() does one round of this, so the tests move the group, call update() and look at the
 * group's children and the buffer. The last two tests cover a group that moves its children in its
 * own place and a skeleton that queues and blends its animations.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/WFPhysicsGroup.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Core/WFSkeleton.h"
#include "wfkit/Core/WFStage.h"

namespace wfkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum StageEvent::Phase;

/// The screen shows x from -44 to 524, so the insert frame runs from -74 to 554.
class Stage : public support::CoreTest {
protected:
    // Makes a record whose item is a rectangle at the trigger position. The item is built when the
    // stage calls newItem, so a record that is not due has no display object.
    WFStage::Record recordAt(double x, engine::Size size = {10, 10}) {
        auto record = std::make_shared<StageItemParams>();
        record->triggerX = x;
        record->triggerWidth = size.width;
        record->triggerHeight = size.height;
        record->newItem = [this, size](const StageItemParams& params) {
            auto item = std::make_shared<engine::Rect>(runtime(), size);
            item->x = params.triggerX;
            return item;
        };
        return record;
    }

    std::vector<double> itemsInWorld() const {
        std::vector<double> positions;
        for (const auto& item : world.children()) positions.push_back(item->x);
        return positions;
    }

    engine::Group& world = stage().add<engine::Group>();
};

TEST_F(Stage, StreamsItemsAsItsGroupMovesAndKeepsThemUpToTheRemoveFrame) {
    double next = 0;
    // Each call places a record 300 further on, and the stage calls it to keep at least two
    // records waiting.
    const auto buildAhead = [&](WFStage& stream) { stream.addParamsToBuffer(recordAt(next += 300)); };
    WFStage stream(context(), world, {.minimumBufferSize = 2, .stageExitOffsetLeft = -200}, buildAhead);
    stream.init();
    EXPECT_THAT(itemsInWorld(), ElementsAre(300));

    const auto scrollTo = [&](double x) {
        // Moves in steps of 5 with an update after each one, so the stage sees the positions in
        // between and not just the last.
        for (; world.x > x; stream.update()) world.x -= 5;
    };
    scrollTo(-505);
    // At -505 the right edge of the item at 300 stands exactly at the exit offset, 305 - 505 =
    // -200, and the item stays. Another 5 puts it past the offset and it goes.
    EXPECT_THAT(itemsInWorld(), ElementsAre(300, 600, 900));
    scrollTo(-510);
    EXPECT_THAT(itemsInWorld(), ElementsAre(600, 900));
    EXPECT_EQ(stream.firstItem()->x, 600);
    EXPECT_EQ(stream.lastItem()->x, 900);
    // The insert frame is given in the group's own coordinates: -74 + 510 = 436 and 554 + 510 =
    // 1064.
    EXPECT_EQ(stream.getInsertFrame(), (engine::Bounds{436, -30, 1064, 350}));

    stream.finish();
    EXPECT_THAT(itemsInWorld(), IsEmpty());
    EXPECT_THAT(stream.itemParamsBuffer(), IsEmpty());
}

TEST_F(Stage, RecordIsDueByItsRectangleAndItsTicksOrDroppedOutOfSight) {
    WFStage stream(context(), world);
    // The frame ends at 554 and records are measured around their centre. At 585 with width 100
    // the left edge is 535, which is due. The tall one at 584 is only 10 wide and starts at 579,
    // so its height must not make it due.
    const auto tall = recordAt(584, {10, 100}), removable = recordAt(2000), delayed = recordAt(1);
    removable->isRemovable = true;
    // The record is due at the third update. The 5 and 7 passed to update() do not count as ticks,
    // or it would appear after the first.
    delayed->triggerTick = 3;
    for (const auto& record : {recordAt(585, {100, 10}), tall, removable, delayed}) stream.addParamsToBuffer(record);

    stream.update(5);
    stream.update(7);
    EXPECT_THAT(itemsInWorld(), ElementsAre(585));
    stream.update();
    EXPECT_THAT(itemsInWorld(), ElementsAre(585, 1));
    stream.removeParamsFromBuffer(*removable);
    stream.removeParamsFromBuffer(2);
    EXPECT_THAT(stream.itemParamsBuffer(), ElementsAre(tall));
}

TEST_F(Stage, EventsReachTheGroupFirstAndListenersMayChangeTheStage) {
    WFStage stream(context(), world);
    const auto farAhead = recordAt(5000);
    std::vector<std::pair<char, StageEvent::Phase>> events;
    world.on(kStageEvent, world, [&](const StageEvent& event) {
        events.emplace_back('g', event.phase);
        // The listener changes the buffer and marks the new item for removal while the stage is
        // still announcing it, so the removal waits for the next update.
        if (event.phase == kAdd) stream.addParamsToBuffer(farAhead), stream.removeItemOnUpdate(*event.item);
        // The listener takes the item away itself, and the stage must still go on to announce
        // kDidRemove.
        if (event.phase == kRemove) event.item->removeSelf();
    });
    runtime().events().on(kStageEvent, world, [&](const StageEvent& event) { events.emplace_back('r', event.phase); });

    stream.addParamsToBuffer(recordAt(0));
    stream.update();
    stream.update();
    EXPECT_THAT(stream.itemParamsBuffer(), ElementsAre(farAhead));
    EXPECT_EQ(stream.lastItem(), nullptr);
    // In each phase the group hears the event before the runtime does.
    const decltype(events) expected{{'g', kAdd},    {'r', kAdd},       {'g', kRemove},
                                    {'r', kRemove}, {'g', kDidRemove}, {'r', kDidRemove}};
    EXPECT_EQ(events, expected);
}

TEST_F(Stage, PhysicsGroupMovesItsChildrenInsteadOfItself) {
    auto& group = world.add<WFPhysicsGroup>();
    auto& early = group.add<engine::Circle>(1);
    group.setX(100);
    auto& late = group.add<engine::Circle>(1);
    // The children are shifted by the difference, here 50. The early circle has made both moves
    // and stands at 150, while the late one joined at 0 and stands at 50. The group itself stays
    // at the origin.
    group.setX(150);
    EXPECT_EQ(early.localToContent().x, 150);
    EXPECT_EQ(late.x, 50);
    EXPECT_EQ(group.position(), engine::Vec2{});
    EXPECT_EQ(group.virtualY(), std::nullopt);
}

TEST_F(Stage, SkeletonPlaysItsQueueAndCrossFadesWhileAlive) {
    std::vector<std::string> started;
    const auto onStart = [&](WFSkeleton& skeleton, const std::string& animation) {
        started.push_back(animation);
        // Queued from the start callback, so "pressed" follows when "pressing" has run out.
        if (animation == "pressing") skeleton.addAnimationByName("pressed", true);
    };
    const SkeletonConfig skeletonConfig{
        .data = {.animations = {{"pressing", {490ms, {{.scale = 1}, {.scale = 0.51}}}},
                                {"pressed", {100ms, {{.scale = 0.5}}}}}},
        .animationStates = {{"general", {{"pressing", "pressed", "released"}, onStart}}},
        .mixes = {{"pressed", "released", 200ms}}};
    auto& skeleton = world.insert((*context().modules.load<WFSkeleton::Factory>("wfkit.WFSkeleton"))(skeletonConfig));
    const engine::DisplayObject& bone = skeleton.child(0);

    skeleton.setAnimationByName("pressing", false);
    // Time does not move the animation until the object is started. After that, 250 of 490 ms give
    // 1 - 0.49 * 250 / 490 = 0.75.
    advance(1s);
    skeleton.gameObject_start();
    advance(250ms);
    EXPECT_NEAR(bone.xScale, 0.75, 1e-6);
    advance(1s);
    // "released" is a known state without animation data, so the bone returns to scale 1. Halfway
    // through the 200 ms mix it is between 0.5 and 1, at 0.75. A name that is not among the states
    // throws.
    skeleton.setAnimationByName("released", true);
    advance(100ms);
    EXPECT_NEAR(bone.xScale, 0.75, 1e-6);
    EXPECT_THAT(started, ElementsAre("pressing", "pressed", "released"));
    EXPECT_THROW(skeleton.setAnimationByName("dancing", false), engine::Error);
}

}  // namespace
}  // namespace wfkit

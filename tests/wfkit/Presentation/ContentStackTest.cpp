/*
 * Tests for a stack of screen contents and for the lock that keeps touches from reaching what lies
 * beneath. Contents come from factories, and a probe writes its starts and stops to a shared
 * story, so the tests can compare both the order on the stack and the order of events. Pushing and
 * starting are separate steps, and a content can be stopped while it still holds its place. The
 * locker tests reuse the same fixture with a scene that counts touches.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/Presentation/WFDefaultContent.h"
#include "wfkit/Presentation/WFTouchLocker.h"

namespace wfkit {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

// Holds a bare pointer to the story, which belongs to the fixture and has to outlive the probe.
class Probe final : public Content {
public:
    Probe(WFContentStack& stack, Story* story, std::string name)
        : Content(stack), name(std::move(name)), story_(story) {}

    const std::string name;

private:
    void onStart() override { story_->push_back("start " + name); }
    void onStop() override { story_->push_back("stop " + name); }

    Story* story_;
};

class ContentStack : public support::CoreTest {
protected:
    WFContentStack& startStack(const ContentStackConfig& stackConfig = {}) {
        auto& stack = stage().add<WFContentStack>(context(), stackConfig);
        stack.gameObject_start();
        return stack;
    }
    ContentFactory probe(const char* name) { return contentOf<Probe>(&story, name); }

    // Reads from index 1, the bottom, to the top. The cast is unchecked, so use it only on stacks
    // that hold nothing but probes.
    static std::string names(const WFContentStack& stack) {
        std::string all;
        for (int index = 1; index <= stack.getAmountContents(); ++index) {
            all += static_cast<Probe*>(stack.peekContent(index))->name;
        }
        return all;
    }

    /// A scene under everything else that counts the touches and taps it gets.
    void addScene() {
        auto& scene = stage().add<engine::Rect>(engine::Size{2000, 2000});
        scene.on(engine::kTouch, scene, [this] { ++sceneEvents; });
        scene.on(engine::kTap, scene, [this] { ++sceneEvents; });
    }

    Story story;
    int sceneEvents = 0;
};

TEST_F(ContentStack, PlacesContentsByIndexFromEitherEnd) {
    WFContentStack& stack = startStack();
    Content& b = stack.pushContent(probe("B"));
    stack.pushContentAtIndex(1, probe("A"));
    // When pushing, 0 means on top and -1 just below the top, so E lands last and D slips in under
    // it. When peeking, -1 is the top itself, which makes -2 the same D.
    stack.pushContentAtIndex(0, probe("E"));
    Content& d = stack.pushContentAtIndex(-1, probe("D"));
    stack.pushUnderContentAndStart(d, probe("C"));
    EXPECT_EQ(names(stack), "ABCDE");
    // Of the five contents, only C was pushed with a start.
    EXPECT_THAT(story, ElementsAre("start C"));
    EXPECT_EQ(stack.peekContent(-2), &d);
    EXPECT_EQ(stack.getIndexOfContent(b), 2);

    EXPECT_EQ(stack.popContentAtIndex(2), &b);
    EXPECT_EQ(b.currentContentStack(), nullptr);
    // B has left the stack, so there is no place under it and the push returns null, whereas
    // popping an index out of range throws.
    EXPECT_EQ(stack.pushUnderContent(b, probe("X")), nullptr);
    EXPECT_THROW(stack.popContentAtIndex(9), engine::Error);
    EXPECT_EQ(names(stack), "ACDE");
}

TEST_F(ContentStack, ContentsThatFinishBelowTheTopLeaveWhenTheyReachIt) {
    WFContentStack& stack = startStack();
    stack.pushContentAndStart(probe("A"));
    Content& b = stack.pushContentAndStart(probe("B"));
    Content& c = stack.pushContentAndStart(probe("C"));
    auto& d = stack.pushContentAndStart<Probe>(&story, "D");
    story.clear();

    // B and C are not on top, so they stop at once but keep their places. Popping D uncovers C and
    // then B, which leave without a second stop, and the running A remains.
    stack.popOrStopContent(b);
    stack.popOrStopContent(c);
    EXPECT_EQ(names(stack), "ABCD");
    stack.popOrStopContent(d);
    EXPECT_EQ(names(stack), "A");
    EXPECT_THAT(story, ElementsAre("stop B", "stop C", "stop D"));
}

TEST_F(ContentStack, AContentWhoseCancelledTweenPopsAgainTakesNoOtherWithIt) {
    WFContentStack& stack = startStack();
    stack.pushContentAndStart(probe("A"));
    Content& closing = stack.pushContentAndStart(probe("B"));
    // Popping B cancels this tween, so the callback runs in the middle of that pop. Its own pop
    // must not take A, and its request to remove B again must not take C, which by then is on top.
    closing.transitionTo(closing, {.alpha = 0, .onCancel = [&] {
                                       stack.popContent();
                                       stack.pushContentAndStart(probe("C"));
                                       stack.popOrStopContent(closing);
                                   }});
    stack.popContent();
    EXPECT_EQ(names(stack), "AC");
}

TEST_F(ContentStack, StoppingPopsEverythingAfterTheOwnersCallbackAndPausingNothing) {
    WFContentStack& stack = startStack({.gameObjectConfig = {{.onStop = [&] { story.push_back("owner"); }}}});
    stack.pushContentAndStart(probe("A"));
    Content& top = stack.pushContentAndStart(probe("B"));
    story.clear();

    // Pausing the stack leaves its contents alive, while stopping it runs the owner's callback and
    // then empties it from the top down.
    stack.gameObject_pause();
    EXPECT_EQ(top.gameObject_state(), GameObjectState::kStateAlive);
    stack.gameObject_stop();
    EXPECT_THAT(story, ElementsAre("owner", "stop B", "stop A"));
    EXPECT_EQ(stack.popContent(), nullptr);
    EXPECT_EQ(device.timesPrinted("attempting to popContent on an empty contentStack"), 1);
}

TEST_F(ContentStack, AnUnknownPathShowsThePlaceholderWhichLocksWhileItFadesAndLeavesOnATouch) {
    addScene();
    WFContentStack& stack = startStack();
    const engine::Vec2 center = context().screen.center();
    // The stack stays usable when a path names no known module: a placeholder takes the content's
    // place.
    ASSERT_TRUE(dynamic_cast<WFDefaultContent*>(&stack.pushContentAndStart(contentAt("Screens.Nowhere"))));
    // This tap falls within the placeholder's fade, so it must neither reach the scene nor dismiss
    // the placeholder.
    tap(center);
    advance(600ms);
    EXPECT_EQ(sceneEvents, 0);
    EXPECT_THAT(shownTexts(), ElementsAre("ContentStack\nDefault Content"));
    snapshot("default-content");

    tap(center);
    advance(600ms);
    EXPECT_TRUE(stack.isEmpty());

    stack.pushContentAndStart({});
    // Popped straight away, before any fade could finish, so the lock has to be released on this
    // route too.
    stack.popContent();
    EXPECT_EQ(WFTouchLocker::touchLock(stack), nullptr);
}

TEST_F(ContentStack, TheLoadingContentComesFirstExceptOnTheSimulator) {
    const auto pushWithLoading = [&](WFContentStack& stack) {
        stack.pushContentAndStartWithConfigurableLoading(
            {.callback = [&] { story.push_back("loaded"); }, .loadingTime = 100ms}, probe("A"));
    };
    context().modules.defineValue<ContentModule<LoadingConfig>>(
        "wfkit.WFContents.WFContentLoading.WFContentLoading", [&](WFContentStack& stack, const LoadingConfig& loading) {
            auto content = std::make_shared<Probe>(stack, &story, "L");
            // The config is copied because the timer fires after the reference parameter has gone.
            // Popping comes before the callback, which gives the order stop L, loaded, start A.
            content->startTimer(loading.loadingTime, [&stack, loading] { stack.popContent(), loading.callback(); });
            return content;
        });
    pushWithLoading(startStack());
    advance(120ms);
    EXPECT_THAT(story, ElementsAre("start L", "stop L", "loaded", "start A"));

    quit();
    story.clear();
    device.deviceInfo.environment = "simulator";
    pushWithLoading(startStack());
    // No time is advanced here: the simulator skips the loading content, but its callback still
    // runs first.
    EXPECT_THAT(story, ElementsAre("loaded", "start A"));
}

using TouchLocker = ContentStack;

TEST_F(TouchLocker, LocksAreNotCountedAndSpareOnesThatTheCallerInserted) {
    addScene();
    auto& group = stage().add<engine::Group>();
    WFTouchLocker::lockGlobalTouch(group);
    // The second call replaces the first lock with one 8 units wider on each side, so the group
    // still has one child and a single unlock frees it.
    WFTouchLocker::lockGlobalTouch(group, 8);
    ASSERT_EQ(group.numChildren(), 1U);
    EXPECT_NEAR(group.contentBounds().xMin, context().screen.screenLeft - 8, 0.5);
    EXPECT_NEAR(group.contentBounds().yMax, context().screen.screenBottom + 8, 0.5);
    tap({100, 100});
    EXPECT_EQ(sceneEvents, 0);

    WFTouchLocker::unlockTouch(group);
    tap({100, 100});
    // One tap that gets through counts three times over the scene's touch and tap handlers.
    EXPECT_EQ(sceneEvents, 3);

    // A locker the caller inserted is the caller's to remove, so unlocking leaves it in the group.
    group.insert(WFTouchLocker::newGlobalLocker(group));
    WFTouchLocker::unlockTouch(group);
    EXPECT_EQ(group.numChildren(), 1U);
}

TEST_F(TouchLocker, ALocalLockCoversTheGroupFromAWholeUnit) {
    auto& group = stage().add<engine::Group>();
    group.setPosition({100, 100});
    // With the 2 unit margin the left edge falls at 108.499995 and the top at 108.49998. The first
    // is close enough to a half to round up to 109, the second goes down to 108; plain rounding
    // would send both down. The width is 40 plus 2 on each side.
    group.add<engine::Rect>(engine::Size{40, 20}).setPosition({30.499995, 20.49998});
    WFTouchLocker::lockLocalTouch(group, 2);
    const engine::Bounds bounds = WFTouchLocker::touchLock(group)->contentBounds();
    EXPECT_NEAR(bounds.xMin, 109, 1e-9);
    EXPECT_NEAR(bounds.yMin, 108, 1e-9);
    EXPECT_NEAR(bounds.width(), 44, 1e-9);
}

}  // namespace
}  // namespace wfkit

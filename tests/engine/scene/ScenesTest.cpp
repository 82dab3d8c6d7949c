/*
 * Checks the order of scene callbacks when scenes are changed, preloaded, overlaid or cannot be
 * built. The test scenes write a line per callback to one story shared with the fixture, so whole
 * sequences are compared, including what must not happen. A visit asks for a scene, runs one step
 * so that the change takes place, then returns the lines gathered so far and leaves the story
 * empty.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

using Story = std::vector<std::string>;

struct Greeting : SceneParams {
    explicit Greeting(std::string words) : text(std::move(words)) {}
    std::string text;
};

class TalkingScene final : public Scene {
public:
    TalkingScene(Runtime& runtime, std::string name, Story& story) : Scene(runtime), name_(name), story_(story) {
        tell("create");
        add<Rect>(Size{50, 50}).on(kTap, *this, [this] { tell("tapped"); });
    }

    void onEnter(const SceneParams* params) override {
        // The cast is to a reference, so parameters of another type throw std::bad_cast instead of
        // being misread.
        tell(params ? "enter " + dynamic_cast<const Greeting&>(*params).text : "enter");
    }
    void onExit() override { tell("exit"); }
    void onDestroy() override { tell("destroy"); }
    void onOverlayBegan() override { tell("covered"); }
    void onOverlayEnded() override { tell("uncovered"); }

private:
    void tell(const std::string& what) { story_.push_back(name_ + " " + what); }

    std::string name_;
    Story& story_;
};

class SceneChanges : public support::EngineTest {
protected:
    SceneChanges() {
        for (const std::string name : {"home", "day", "shop"}) {
            // name is captured by value because the loop variable is gone by the time a scene is
            // built.
            scenes.registerScene(name,
                                 [=, this](auto) { return std::make_shared<TalkingScene>(runtime(), name, story); });
        }
        visit("home");
    }

    Story visit(const std::string& path, Scenes::Params params = nullptr) {
        scenes.gotoScene(path, std::move(params));
        step();
        return std::exchange(story, {});
    }

    Scenes& scenes = runtime().scenes();
    Story story;
};

TEST_F(SceneChanges, LastRequestWinsAndTheOldSceneIsGoneBeforeTheNewIsBuilt) {
    scenes.setPurgeOnSceneChange(true);
    const std::size_t objects = runtime().displayObjectCount();
    EXPECT_THROW(scenes.gotoScene("nowhere"), Error);
    // Replaced before a step runs, so shop is never built and adds no line.
    scenes.gotoScene("shop");
    EXPECT_THAT(visit("day", std::make_shared<Greeting>("hello")),
                ElementsAre("home exit", "home destroy", "day create", "day enter hello"));
    EXPECT_EQ(scenes.previousPath(), "home");
    EXPECT_THAT(visit("day"), ElementsAre("day exit", "day destroy", "day create", "day enter"));
    // The first count was taken with home alone, so anything left over from home or the first day
    // would show here.
    EXPECT_EQ(runtime().displayObjectCount(), objects);
}

TEST_F(SceneChanges, KeptAndPreloadedScenesWaitHidden) {
    // Builds day without showing it: the tap still reaches home, though both have a rectangle at
    // that spot.
    scenes.loadScene("day");
    tap({0, 0});
    EXPECT_THAT(visit("day"), ElementsAre("day create", "home tapped", "home exit", "day enter"));
    tap({0, 0});
    EXPECT_THAT(visit("home"), ElementsAre("day tapped", "day exit", "home enter"));
}

TEST_F(SceneChanges, ModalOverlayShieldsTheSceneAndGoesWithIt) {
    scenes.showOverlay("shop", nullptr, true);
    tap({0, 0});
    // The overlay is closed before home exits. There is no "home tapped" line, because a modal
    // overlay keeps the tap to itself.
    EXPECT_THAT(visit("day"), ElementsAre("shop create", "shop enter", "home covered", "shop tapped", "shop exit",
                                          "shop destroy", "home uncovered", "home exit", "day create", "day enter"));
    scenes.showOverlay("shop");
    story.clear();
    tap({0, 0});
    EXPECT_THAT(story, ElementsAre("shop tapped", "day tapped"));
}

TEST_F(SceneChanges, SceneThatCannotBeBuiltIsReportedAndCanBeLeft) {
    scenes.registerScene("broken", [](auto) -> std::shared_ptr<Scene> { throw Error("no art"); });
    visit("broken");
    EXPECT_THAT(takeUnhandledErrors(), ElementsAre("no art"));
    EXPECT_EQ(scenes.current(), nullptr);
    // home was kept when it was left, so it comes back without a second create.
    EXPECT_THAT(visit("home"), ElementsAre("home enter"));
}

}  // namespace
}  // namespace engine

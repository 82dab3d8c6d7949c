// What shows time passing: the loading screen, the loading bar and timed emitters.
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Presentation/WFLoadingBar.h"
#include "wfkit/Presentation/WFLoadingScreen.h"
#include "wfkit/Presentation/WFParticleLoader.h"

namespace wfkit {
namespace {

using testing::ElementsAre;

// Runs the loading screen as if on different devices. The tests look at the current scene path,
// which is empty until a first scene has been opened.
class LoadingScreen : public support::LibraryTest {
protected:
    // Quits first so that the next run starts with the changed device data. The scene is
    // registered again because it belongs to the new runtime, and references from an earlier run
    // must not be used afterwards.
    WFLoadingScreen& bootAs(const char* platformName, const char* model = "") {
        quit();
        device.deviceInfo.platformName = platformName;
        device.deviceInfo.model = model;
        runtime().scenes().registerScene("Title", [this](auto) { return std::make_shared<engine::Scene>(runtime()); });
        return context().loadingScreen;
    }
    const std::string& scene() { return runtime().scenes().currentPath(); }
};

// On a desktop the scene changes within a step and no screen is involved. On Android the change
// waits for loadTime: at 1900 of 2000 ms there is still no scene, and at 2050 the scene is there
// and the screen gone.
TEST_F(LoadingScreen, CoversTheChangeOfSceneOnlyOnAPhone) {
    bootAs("Linux").gotoSceneWithLoading("Title");
    step();
    EXPECT_EQ(scene(), "Title");

    bootAs("Android").gotoSceneWithLoading("Title", {.loadTime = 2s});
    advance(1900ms);
    EXPECT_EQ(scene(), "");
    EXPECT_THAT(shownTexts(), ElementsAre("Loading..."));
    advance(150ms);
    EXPECT_EQ(scene(), "Title");
    EXPECT_THAT(shownTexts(), ElementsAre());
}

// Showing a second screen replaces the one that was to lead to "Title" and must cancel its timer
// too. The plain screen has no target, so it stays until it is hidden.
TEST_F(LoadingScreen, AScreenThatIsReplacedLeadsNowhereAndTheNewOneStays) {
    WFLoadingScreen& screen = bootAs("Android");
    screen.gotoSceneWithLoading("Title");
    screen.showLoadingScreen();
    advance(6s);
    EXPECT_EQ(scene(), "");
    EXPECT_THAT(shownTexts(), ElementsAre("Loading..."));
    screen.hideLoadingScreen();
    EXPECT_THAT(shownTexts(), ElementsAre());
}

// The picture depends on platform, model and pixel size. Upright pictures are turned by -90
// degrees on a landscape screen; the iPad's landscape picture is used unturned.
TEST_F(LoadingScreen, PicksTheLaunchPictureForTheDevice) {
    const struct {
        const char *platform, *model;
        engine::Size pixels;
        const char* picture;
        double rotation;
    } cases[] = {
        {"Android", "", {1136, 640}, "Default-568h@2x.png", -90},
        {"Android", "", {960, 640}, "Default.png", -90},
        {"iPhone OS", "iPhone", {640, 960}, "Default@2x~iphone.png", 0},
        {"iPhone OS", "iPhone", {480, 320}, "Default~iphone.png", -90},
        {"iPhone OS", "iPad", {1024, 768}, "Default-Landscape@2x~ipad.png", 0},
    };
    for (int number = 0; const auto& [platform, model, pixels, picture, rotation] : cases) {
        quit();
        device.deviceInfo.pixels = pixels;
        bootAs(platform, model).showLoadingScreen();
        const engine::Image& image = *findAll<engine::Image>().at(0);
        EXPECT_EQ(image.sheet().texture->fileName(), picture);
        EXPECT_EQ(image.rotation, rotation);
        advance(2s);
        snapshot("loading-screen-" + std::to_string(++number));
    }
}

// The missing files are taken away before the boot, so the screen has to choose among the rest. A
// null picture in the table means that none fits and only the text may appear, as on a landscape
// screen of 1136 by 640 without its first choices, where an upright one still finds a substitute.
TEST_F(LoadingScreen, APictureThatIsMissingFallsBackOnlyToThoseOfTheSameShape) {
    const struct {
        const char *platform, *model;
        engine::Size pixels;
        std::vector<std::string> missing;
        const char* picture;
    } cases[] = {
        {"Android", "", {1136, 640}, {"Default-568h@2x.png"}, "Default.png"},
        {"Android", "", {1136, 640}, {"Default-568h@2x.png", "Default.png"}, nullptr},
        {"Android", "", {640, 1136}, {"Default-568h@2x.png", "Default.png"}, "Default~iphone.png"},
        {"iPhone OS", "iPhone", {1136, 640}, {"Default-568h@2x.png"}, nullptr},
        {"iPhone OS", "iPhone", {640, 1136}, {"Default-568h@2x.png"}, "Default@2x~iphone.png"},
    };
    for (const auto& [platform, model, pixels, missing, picture] : cases) {
        quit();
        device.deviceInfo.pixels = pixels;
        // The resources are links to the shipped files, so a test may take some away and put them back.
        std::vector<std::pair<std::filesystem::path, std::filesystem::path>> hidden;
        for (const std::string& name : missing) {
            const std::filesystem::path link = std::filesystem::path(device.paths.resource) / name;
            // The target has to be read before the link is removed, since it is needed to recreate
            // the link after the checks.
            hidden.emplace_back(link, std::filesystem::read_symlink(link));
            std::filesystem::remove(link);
        }
        bootAs(platform, model).showLoadingScreen();
        advance(300ms);
        const auto images = findAll<engine::Image>();
        if (picture) {
            ASSERT_EQ(images.size(), 1u) << picture;
            EXPECT_EQ(images[0]->sheet().texture->fileName(), picture);
        } else {
            EXPECT_THAT(images, ElementsAre()) << platform << " " << pixels.width;
            EXPECT_THAT(shownTexts(), ElementsAre("Loading..."));
        }
        for (const auto& [link, target] : hidden) std::filesystem::create_symlink(target, link);
    }
}

class LoadingBar : public support::LibraryTest {
protected:
    // Passes a function instead of an object, so a new rectangle of 60 by 10 is made whenever the
    // function is called.
    LoadingBarFill fill(double speed = 1) {
        return {.image =
                    [this] {
                        return std::make_shared<engine::Rect>(runtime(), engine::Size{60, 10});
                    },
                .speed = speed};
    }
    WFLoadingBar& addBar(const LoadingBarParams& params) { return stage().add<WFLoadingBar>(context(), params); }
};

// The offset is -orientation * size * (1 - value / 100): at 50 a bar 60 wide stands at -30, and a
// vertical one 10 high at -5. A value beyond the maximum moves on past 0, so 150 gives +30, and
// -10 is placed like 10, at -54.
TEST_F(LoadingBar, PlacesItsFillByValueAndOrientation) {
    const struct {
        engine::Vec2 orientation;
        double value;
        engine::Vec2 position;
    } cases[] = {{{1, 0}, 0, {-60, 0}},   {{1, 0}, 50, {-30, 0}}, {{1, 0}, 150, {30, 0}},
                 {{1, 0}, -10, {-54, 0}}, {{-1, 0}, 0, {60, 0}},  {{0, 1}, 50, {0, -5}}};
    for (const auto& [orientation, value, position] : cases) {
        const auto& bar = addBar({.initialValue = value, .fillImages = {fill()}, .orientation = orientation});
        EXPECT_EQ(bar.fillImage().position(), position) << value;
    }

    auto& scaling = addBar({.fillImages = {fill()}, .animation = LoadingBarAnimation::kLoadingBarAnimationScale});
    // When scaling, an empty fill keeps a scale of 0.001 instead of 0. Only the axis of the
    // orientation is scaled, so yScale remains 1.
    EXPECT_EQ(scaling.fillImage().xScale, 0.001);
    scaling.setValue(100, true);
    advance(70ms);
    EXPECT_DOUBLE_EQ(scaling.fillImage().xScale, 1);
    EXPECT_EQ(scaling.fillImage().yScale, 1);
}

// At 0.1 points per ms the 60 points take the plain fill 600 ms and the one with speed 2 only 300.
// The callback belongs to the request and not to a fill, so it must run once, after the slower
// one.
TEST_F(LoadingBar, CompletesOnceWhenTheSlowestFillArrives) {
    int completions = 0;
    auto& bar = addBar({.fillImages = {fill(2), fill()}, .speed = 0.1});
    bar.setValue(100, true, [&] { ++completions; });
    advance(400ms);
    bar.pause();
    advance(1s);
    bar.resume();
    advance(150ms);
    // 400 + 150 ms have been played, as the paused second does not count. The next 100 ms pass the
    // 600 mark.
    EXPECT_EQ(completions, 0);
    advance(100ms);
    EXPECT_EQ(completions, 1);

    bar.setValue(0, true, [&] { ++completions; });
    // Stopping drops the callback of the interrupted change, so the count stays at 1.
    bar.stop();
    advance(1s);
    EXPECT_EQ(completions, 1);
}

// Speed 0 puts the fill straight at its final place, without a frame passing. A maximum of 0
// leaves the fill empty at -60 whatever the value, where a division would give no usable position.
TEST_F(LoadingBar, NeitherASpeedNorARangeOfZeroDivides) {
    int completions = 0;
    auto& still = addBar({.fillImages = {fill()}, .speed = 0});
    still.setValue(100, true, [&] { ++completions; });
    EXPECT_EQ(still.fillImage().x, 0);

    auto& empty = addBar({.maxValue = 0, .fillImages = {fill()}});
    empty.setValue(5, false, [&] { ++completions; });
    EXPECT_EQ(empty.fillImage().x, -60);
    EXPECT_EQ(completions, 1);
}

// Compares the half-full bar with the empty one, so the test does not depend on the colours of the
// artwork. At 50 percent the fill covers -1 to 0 of its width around the bar's centre, but the
// mask begins at -0.5: the point at -0.75 must not change, the one at -0.25 must, and 0.25 is not
// reached yet.
TEST_F(LoadingBar, TheMaskHidesWhatIsNotFilled) {
    const auto tab = SheetPaths::of("assets/ScreenTab/Tab-sheet");
    auto& bar = addBar({.y = 160,
                        .backgroundImage = {tab, "xpbar_barbg"},
                        .foregroundImage = {tab, "xpbar_barfg"},
                        .fillImages = {{.image = {tab, "xpbar_fill"}}},
                        .mask = "assets/ScreenTab/xpbar_fillmask.png"});
    const double width = bar.fillImage().width();
    const support::Picture empty = draw();
    bar.setValue(50);
    const support::Picture half = draw();
    for (const auto& [share, changes] : {std::pair{-0.75, false}, {-0.25, true}, {0.25, false}}) {
        const engine::Vec2 point{bar.x + share * width, bar.y};
        EXPECT_EQ(half.at(point) != empty.at(point), changes) << share;
    }
    snapshot("loading-bar");
}

// Records the emitter's events with the simulated time in ms. "stopped" means that no new
// particles come, "ended" that the last ones have had time to die as well.
class Emitters : public support::LibraryTest {
protected:
    /// Its particles live 400 ms at the longest.
    TimedEmitter& addEmitter(const std::string& duration) {
        device.addResource("puffs.json", R"({"textureFileName": "none.png", "emissionRate": 60, "particleLifespan": 0.3,
            "particleLifespanVariance": 0.1, "duration": )" +
                                             duration + "}");
        auto& emitter = stage().insert(
            WFParticleLoader::newEmitter(context(), {.filePath = "puffs.json", .textureFileName = "puff.png"}));
        emitter.on(kEmitter, emitter, [this](const EmitterEvent& event) {
            const char* name = event.phase == EmitterEvent::Phase::kStopped ? "stopped " : "ended ";
            story.push_back(name + std::to_string(std::lround(runtime().now().count())));
        });
        // Gives the tests an idle emitter that they start themselves. This call leaves no entry in
        // the story.
        emitter.stop();
        return emitter;
    }

    std::vector<std::string> story;
};

// The 200 ms of emission are interrupted after 150, so the paused 300 ms push the stop from 200 to
// 500. The second pause falls into the 400 ms in which the particles die out, so the end comes at
// 500 + 400 + 300 = 1200.
TEST_F(Emitters, APauseHoldsTheTimersAndResumingRestoresWhatRan) {
    TimedEmitter& emitter = addEmitter("0.2");
    emitter.start();
    for (const bool isEmitting : {true, false}) {
        advance(150ms);
        emitter.pause();
        advance(300ms);
        emitter.resume();
        // Resuming must not switch emission on again when it was over before the pause.
        EXPECT_EQ(emitter.isEmitting(), isEmitting);
    }
    advance(1s);
    EXPECT_THAT(story, ElementsAre("stopped 500", "ended 1200"));
    EXPECT_EQ(emitter.particleCount(), 0U);
}

// A duration of -1 sets no end, so only stop() ends the emission. The first stop would bring the
// end at 400 ms; the start at 100 ms must cancel that timer, and the emitter is still running at
// 1000.
TEST_F(Emitters, ARestartIsNotEndedByTheEarlierTimer) {
    TimedEmitter& emitter = addEmitter("-1");
    int completions = 0;
    emitter.addOnCompleteToEmmiter({.callback = [&] { ++completions; }, .keepAlive = true});
    emitter.start();
    emitter.stop();
    advance(100ms);
    emitter.start();
    advance(900ms);
    EXPECT_TRUE(emitter.started() && emitter.isEmitting());

    emitter.stop();
    advance(500ms);
    // Replaces the earlier completion settings, so the counter stays at 1. Without keepAlive the
    // emitter leaves the stage when it ends, and the reference must not be used after that.
    emitter.addOnCompleteToEmmiter({});
    emitter.start();
    emitter.stop();
    advance(500ms);
    EXPECT_THAT(story, ElementsAre("stopped 0", "stopped 1000", "ended 1400", "stopped 1500", "ended 1900"));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(findAll<TimedEmitter>(), ElementsAre());
}

// No such resource was added, so creation has to fail with the file's name in the message.
TEST_F(Emitters, AMissingDescriptionIsNamed) {
    EXPECT_THAT([&] { WFParticleLoader::newEmitter(context(), {.filePath = "smoke.json"}); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("smoke.json")));
}

}  // namespace
}  // namespace wfkit

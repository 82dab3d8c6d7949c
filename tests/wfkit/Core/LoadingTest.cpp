/*
 * Exercises the code that turns names, files and device data into usable objects: modules, booted
 * services, build settings, screen and platform data, image sheets and linked levels. Most tests
 * put in-memory resources or settings on a fake device, ask the context for a service and compare
 * the result, the printed lines or the error text. The context is built from the device data, so a
 * test that changes that data after using the context has to quit first. Bad input ends in one of
 * two ways here: a null or empty result the caller can test, or an engine::Error that names the
 * culprit.
 */
#include <gmock/gmock.h>

#include "support/wfkit/CoreTest.h"
#include "wfkit/Core/Boot.h"
#include "wfkit/Core/ImageSheets.h"
#include "wfkit/Core/WFDameReader.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFGameObject.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Core/WFTransitionImproved.h"

namespace wfkit {
namespace {

using engine::Size;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Loader = support::CoreTest;

TEST_F(Loader, ResolvesRedirectsAndVersionsAndPrintsEachFailedAttempt) {
    // A redirect may replace a whole path or just its last part: "Alias" turns "lib.Alias" into
    // "lib.Style". Its target is resolved again, so "Dated" becomes "lib.Style-v1" and ends at
    // "wfkit.old.Style-v1".
    config.redirects = {{"widget", "lib.own.widget"}, {"Alias", "Style"}, {"Dated", "lib.Style-v1"}};
    for (const std::string path : {"widget", "lib.own.widget", "lib.Style", "wfkit.old.Style-v1", "lib.Style-v2"}) {
        // Each module's value is its own path, so a loaded value tells which definition was
        // chosen.
        context().modules.defineValue(path, path);
    }
    const struct {
        const char *path, *loaded;
        std::size_t failures;
    } cases[] = {
        {"widget", "lib.own.widget", 0},     {"lib.Alias", "lib.Style", 0},
        {"Dated", "wfkit.old.Style-v1", 0},  {"lib.Style-v1", "wfkit.old.Style-v1", 0},
        {"lib.Style-v2", "lib.Style-v2", 0}, {"lib.Style-v3", "lib.Style", 1},
        {"lib.Style-v3", "lib.Style", 0},    {"widget-v9", "widget", 1},
        {"lib.Missing", "nothing", 2},       {"lib.Missing", "nothing", 2},
    };
    // The rows share one loader and depend on their order. The first "lib.Style-v3" prints one
    // failure and falls back to "lib.Style"; the second prints none because the outcome is
    // remembered. "lib.Missing" prints two lines both times, so a complete failure is not
    // remembered.
    for (const auto& [path, loaded, failures] : cases) {
        const std::string* module = context().modules.load<std::string>(path);
        EXPECT_EQ(module ? *module : "nothing", loaded) << path;
        // Taking the printed lines out leaves the list empty, so each row counts its own failures
        // alone.
        EXPECT_EQ(std::exchange(device.printed, {}).size(), failures) << path;
    }
    EXPECT_EQ(context().modules.load<int>("widget"), nullptr) << "a remembered module of another type";
}

TEST_F(Loader, ModuleIsBuiltOnceWhenAskedForAndItsFailureStopsNobody) {
    WFRequire& modules = context().modules;
    int builds = 0;
    // The comma operator runs the check before the value is made. Builds 1 and 2 throw "not yet",
    // and build 3 returns 7.
    modules.define<int>("flaky", [&] { return engine::require(++builds > 2, "not yet"), std::make_shared<int>(7); });
    // The builder asks for the module it is building. The load further down must end in null
    // instead of recursing without end.
    modules.define<int>("loop", [&] { return std::make_shared<int>(modules.oldRequire<int>("loop")); });
    EXPECT_EQ(builds, 0);

    // One load runs the failing builder twice, which is why the message is counted twice and the
    // next load is already build 3.
    EXPECT_EQ(modules.load<int>("flaky"), nullptr);
    EXPECT_EQ(device.timesPrinted("not yet"), 2);
    // Both calls yield the same pointer whichever is evaluated first, and the count of 3 below
    // shows that a built module is kept.
    EXPECT_EQ(modules.load<int>("flaky"), modules.require<int>("flaky"));
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(modules.load<int>("loop"), nullptr);
    // A name that is already taken cannot be given a new value.
    EXPECT_THROW(modules.defineValue("flaky", 1), engine::Error);
}

TEST(ModulePaths, RelativePathClimbsNoFurtherThanTheRoot) {
    // The last part of the base path is dropped first, then one more for each "../". From "a.b.c",
    // "../y.X" drops "c" and "b" and gives "a.y.X"; the third "../" in the next case finds nothing
    // left to drop and is ignored.
    EXPECT_EQ(relativePath("X", "a.b.c"), "a.b.X");
    EXPECT_EQ(relativePath("../y.X", "a.b.c"), "a.y.X");
    EXPECT_EQ(relativePath("../../../X", "a.b.c"), "X");
    EXPECT_EQ(relativePath("X", "main"), "X");
}

using CoreBoot = support::CoreTest;

TEST_F(CoreBoot, ServiceThatCannotBeBuiltIsNamed) {
    struct Broken {
        explicit Broken(int) { throw std::runtime_error("disk full"); }
    };
    // The exception from the constructor comes out as an engine::Error that holds both the service
    // name and the original message, so a failed start can be traced to its service.
    EXPECT_THAT([] { wfkit::boot<Broken>("WFSettings", 1); },
                ThrowsMessage<engine::Error>(AllOf(HasSubstr("WFSettings"), HasSubstr("disk full"))));
}

TEST_F(CoreBoot, QuittingInTheMiddleOfThingsCallsNothingAndTheNextRunStartsClean) {
    for (int run = 0; run < 2; ++run) {
        // In the second run this proves that the restart left no timer and no listener behind. The
        // context is fetched anew each time because restart() replaces it.
        EXPECT_EQ(context().timer.activeCount() + context().notifications.listenerCount(), 0u);
        struct Busy : engine::Group, WFGameObject {
            // FAIL() returns from the function it stands in, so it can only be used in callbacks
            // that return void. Here and below it turns any stop or cancel callback during the
            // restart into a test failure.
            explicit Busy(const CoreContext& context)
                : Group(context.runtime), WFGameObject(context, {.stop = kWFWillBlockUI}, {.onStop = [] { FAIL(); }}) {}
        };
        auto& busy = stage().add<Busy>(context());
        busy.gameObject_start();
        busy.startTimer(1s, [] { FAIL(); });
        busy.transitionTo(busy, {.x = 1, .onCancel = [] { FAIL(); }});
        // This tween is started directly on the transition service, while the one above goes
        // through the game object, so both ways of owning a tween are cut short by the restart.
        context().improvedTransitions.to(busy, {.y = 1, .onStop = [] { FAIL(); }});
        step(3);
        restart();
    }
}

TEST_F(CoreBoot, BuildSettingsAreOptional) {
    // The version code is given as a number and read as the text "14". The app name has the wrong
    // type, which empties that one field and leaves the others readable.
    device.addResource("WFBuildSettings.json", R"({"version": "2.1", "versionCode": 14, "appName": []})");
    const auto info = WFBuildSettingsInfo::read(runtime()).value();
    EXPECT_EQ(info.version, "2.1");
    EXPECT_EQ(info.versionCode, "14");
    EXPECT_EQ(info.appName, std::nullopt);
    // Text that cannot be parsed gives an empty optional instead of an exception, so a caller has
    // to test the result before using it.
    device.addResource("WFBuildSettings.json", "{broken");
    EXPECT_FALSE(WFBuildSettingsInfo::read(runtime()));
}

TEST_F(CoreBoot, ScreenReachesBeyondTheContentAndLeavesOneDeviceItsMenuBar) {
    // The content is 480 by 320 and this screen shows 568 across, so 88 extra units are split into
    // 44 on either side.
    EXPECT_EQ(context().screen.bounds(), (engine::Bounds{-44, 0, 524, 320}));
    // The screen is measured when the context is built, so the old context must go before the
    // device data changes.
    quit();
    device.deviceInfo.pixels = {640, 1136};
    device.deviceInfo.model = "Kindle Fire";
    const WFScreenDimensions& screen = context().screen;
    // 640 by 1136 pixels at two pixels per unit give 320 by 568, from -44 to 524. This model loses
    // 10 units at the bottom, so the bounds end at 514, the height is 558 and the centre is (-44 +
    // 514) / 2 = 235. The content height keeps the full 568.
    EXPECT_EQ(screen.bounds(), (engine::Bounds{0, -44, 320, 514}));
    EXPECT_EQ(screen.size(), (Size{320, 558}));
    EXPECT_EQ(screen.center(), (engine::Vec2{160, 235}));
    EXPECT_EQ(screen.contentHeight, 568);
}

TEST(Devices, AreRecognisedByNameModelAndSize) {
    // Each row is compared as the names of the flags that are set, followed by the major version.
    // The version is the first number in the text, so "v10.3" gives 10, and an empty text gives 0.
    // An iPad model counts as a tablet on iOS but not under Android.
    const struct {
        engine::DeviceInfo device;
        std::string expected;
    } cases[] = {
        {{}, "0"},
        {{.platformName = "Android", .platformVersion = "4.4.2", .model = "KFOT", .inches = {{4.5, 6}}},
         "android kindle tablet 4"},
        {{.platformName = "Android", .platformVersion = "v10.3", .inches = {{3, 5}}}, "android 10"},
        {{.platformName = "Android", .model = "iPad"}, "android iPad 0"},
        {{.platformName = "iPhone OS", .model = "iPad Simulator", .environment = "simulator"},
         "ios iPad tablet simulator 0"},
        {{.platformName = "Mac OS X", .inches = {{20, 10}}}, "mac 0"},
    };
    for (const auto& [device, expected] : cases) {
        const Platform p = Platform::of(device);
        const std::pair<bool, std::string> flags[] = {
            {p.android, "android"}, {p.ios, "ios"},       {p.win, "win"},       {p.mac, "mac"},
            {p.iPad, "iPad"},       {p.kindle, "kindle"}, {p.tablet, "tablet"}, {p.simulator, "simulator"}};
        std::string described;
        for (const auto& [isSet, name] : flags) described += isSet ? name + " " : "";
        EXPECT_EQ(described + std::to_string(p.majorVersion), expected);
    }
}

// Supplies a sheet with two frames. Frame indexes count from one, and the name "frame3" stands for
// index 2. The first frame is trimmed: it takes 72 by 76 in the sheet but measures 69 by 75 as
// drawn. The second has no source size and so is not trimmed.
class Sheets : public support::CoreTest {
protected:
    Sheets() {
        device.addResource("test/a-sheet.json", R"({"frameIndex": {"frame1": 1, "frame3": 2}, "sheet": {
            "sheetContentWidth": 256, "sheetContentHeight": 256, "frames": [
            {"x": 0, "y": 0, "width": 72, "height": 76, "sourceX": 0, "sourceY": 0, "sourceWidth": 69, "sourceHeight": 75},
            {"x": 80, "y": 0, "width": 100, "height": 40}]}})");
    }
    ImageSheets& sheets() { return context().sheets; }

    // The description is named by a dotted path, which resolves to the resource
    // "test/a-sheet.json".
    const SheetPaths paths{"icon.png", "test.a-sheet"};
};

TEST_F(Sheets, TrimmedFrameMeasuresAsItWasDrawnByItsOwnScaleAlone) {
    const Sheet sheet = sheets().newImageSheet(paths);
    auto& holder = stage().add<engine::Group>();
    // The parent's scale must not enter the content size, but it does move the bounds: x = 10 in a
    // group scaled by 3 has its centre at 30.
    holder.setScale(3);
    auto& image = holder.insert(sheets().imageFromImageSheet(sheet, "frame1"));
    EXPECT_EQ(image.size(), (Size{69, 75}));
    EXPECT_EQ(image.trimWidth(), 72);
    // Turned by 90 degrees, the height of 75 becomes the content width, and the width of 69 times
    // the x scale of 2 becomes the content height, 138.
    image.x = 10, image.xScale = 2, image.rotation = 90;
    EXPECT_NEAR(image.contentWidth(), 75, 1e-9);
    EXPECT_NEAR(image.contentHeight(), 138, 1e-9);
    EXPECT_NEAR(image.contentBounds().center().x, 30, 1e-9);
    image.setWidth(10);
    EXPECT_THAT(device.printed, ElementsAre("WARNING: Setting width on a trimmed image."));

    // The last argument asks for the frame as it lies in the sheet, so the width is 72 instead of
    // 69.
    EXPECT_EQ(sheets().imageFromImageSheet(sheet, 1, true)->width(), 72);
    EXPECT_EQ(sheets().imageFromImageSheetSize(paths.sheetInfo, "frame1"), (Size{69, 75}));
    // An unknown name and an index past the two frames both give null instead of an error.
    EXPECT_EQ(sheets().imageFromImageSheet(sheet, "frame2"), nullptr);
    EXPECT_EQ(sheets().imageFromImageSheet(sheet, 3), nullptr);
}

TEST_F(Sheets, ImageIsSharedWhileHeldAndTheDescriptionForGood) {
    const SheetPaths shipped = SheetPaths::of("assets/General/General-sheet");
    Sheet sheet = sheets().newImageSheet(shipped);
    EXPECT_EQ(sheet.sheetInfo->getFrameIndex("header"), 21);
    EXPECT_EQ(sheets().newImageSheet(shipped).imageSheet, sheet.imageSheet);
    const std::weak_ptr image = sheet.imageSheet;
    const std::weak_ptr description = sheet.sheetInfo;
    // Drops the last strong references held here. The image must then expire, while the
    // description is still held by the sheet service. Had it expired too, lock() would give null
    // and could not equal the description fetched below.
    sheet = {};
    EXPECT_TRUE(image.expired());
    EXPECT_EQ(description.lock(), sheets().scaledImageSheet(shipped.sheetInfo));
}

TEST_F(Sheets, MissingOrDamagedFilesAreNamed) {
    const std::string sheet = R"("sheet": {"sheetContentWidth": 8, "sheetContentHeight": 8, "frames": )";
    // The four texts fail for different reasons: JSON that cannot be parsed, no sheet entry, an
    // index that points into an empty frame list, and a frame whose right edge 1 + 8 = 9 lies
    // outside a sheet 8 wide.
    for (const std::string& text :
         {std::string("[1"), std::string("{}"), "{" + sheet + R"([]}, "frameIndex": {"a": 1}})",
          "{" + sheet + R"([{"x": 1, "y": 0, "width": 8, "height": 8}]}, "frameIndex": {}})"}) {
        device.addResource("test/bad.json", text);
        const auto load = [&] { sheets().newImageSheet({"icon.png", "test.bad"}); };
        EXPECT_THAT(load, ThrowsMessage<engine::Error>(HasSubstr("sheetInfo could not be created (test.bad)"))) << text;
    }
    // Here the description is good and only the picture cannot be found, so the error has to blame
    // the image by its file name.
    const auto load = [&] { sheets().newImageSheet({"gone.png", paths.sheetInfo}); };
    EXPECT_THAT(load, ThrowsMessage<engine::Error>(AllOf(HasSubstr("imageSheet could not be"), HasSubstr("gone.png"))));
}

TEST_F(Sheets, BackgroundsCoverTheScreen) {
    // The larger of the two factors is used so that no edge stays bare: 320 / 40 = 8 beats 568 /
    // 100 = 5.68.
    EXPECT_EQ(sheets().bgImageFromImageSheet(sheets().newImageSheet(paths), "frame3")->yScale, 8);
    // The picture fills the width of 568 exactly and is 426 high, so 53 units spill over at the
    // top and at the bottom.
    EXPECT_EQ(sheets().bgImageFromImageName("icon.png")->contentBounds(), (engine::Bounds{-44, -53, 524, 373}));
    // The smaller of the two ratios wins: 320 / 640 = 0.5 against 480 / 480 = 1.
    EXPECT_EQ(fitProportion({320, 480}, {640, 480}), 0.5);
}

TEST_F(Sheets, SpriteOfNumberedFramesRemovesItselfAfterOneLoop) {
    const Sheet sheet = sheets().newImageSheet(paths);
    // Counts down from 4 to 1 and skips numbers without a frame: "frame3" gives index 2 and
    // "frame1" gives index 1.
    const std::vector<int> frames = frameIndexesFromImageSheetByFormat(*sheet.sheetInfo, "frame%d", 4, 1, -1);
    EXPECT_THAT(frames, ElementsAre(2, 1));

    // A handle is used because the sprite destroys itself; it turns false once the sprite is gone.
    // One loop lasts 200 ms, so the sprite is still there at 150 ms and gone at 250 ms.
    const engine::Handle<engine::Sprite> sprite = stage().insert(sheets().newSprite(sheet, {{"spin", frames, 200ms}}));
    int events = 0;
    addSelfRemoveToSprite(*sprite, [&] { ++events; });
    sprite->play();
    advance(150ms);
    EXPECT_TRUE(sprite);
    advance(100ms);
    EXPECT_FALSE(sprite);
    EXPECT_GE(events, 2);
}

using Levels = support::CoreTest;

TEST_F(Levels, LinksJoinItemsBothWaysAndAnUnknownIdIsNamed) {
    // Two items claim the link id 1, and the later one, "door", wins. An item without an id is
    // allowed, and an item may link to itself, which puts it in both of its own lists.
    device.addResource("levels/one.json", R"({"layers": [
        {"items": [{"linkId": "a"}, {"linkId": 1, "name": "shadowed"}, {}]}, {"items": [{"linkId": 1, "name": "door"}]}],
        "links": [{"from": "a", "to": 1}, {"from": "a", "to": "a"}]})");
    // The number 1 and the text "1" are different ids, so this link has no target and the error
    // quotes the id.
    device.addResource("levels/two.json",
                       R"({"layers": [{"items": [{"linkId": 1}]}], "links": [{"from": 1, "to": "1"}]})");

    const WFDameReader::Level level = WFDameReader::readFile(runtime().files(), "levels.one");
    const auto *a = level.layers[0].items[0].get(), *door = level.layers[1].items[0].get();
    EXPECT_THAT(a->linksTo, ElementsAre(door, a));
    EXPECT_THAT(a->linksFrom, ElementsAre(a));
    EXPECT_THAT(door->linksFrom, ElementsAre(a));
    EXPECT_EQ(door->fields["name"].text(), "door");

    EXPECT_THAT([&] { WFDameReader::readFile(runtime().files(), "levels.two"); },
                ThrowsMessage<engine::Error>(HasSubstr("link id \"1\"")));
    // A path that climbs with "../" is refused by the reader.
    EXPECT_THROW(WFDameReader::readFile(runtime().files(), "../levels.one"), engine::Error);
}

}  // namespace
}  // namespace wfkit

/*
 * Chooses a launch picture by platform, orientation and pixel density, and lays it with a rounded
 * bar in the runtime's overlay layer. The pictures are tried in order of preference and the first
 * whose file exists is used, so a screen without any still gets its bar. Control comes back
 * through the fill's tween: its completion runs the callback given to `show`, which changes the
 * scene and then takes the overlay away. The handle to the overlay's group is what links one call
 * to the next.
 */
#include "wfkit/Presentation/WFLoadingScreen.h"

#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "engine/motion/Tweens.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace wfkit {
namespace {

using engine::Size;

constexpr Size kPhone{320, 480};
constexpr Size kTallPhone{320, 568};
constexpr Size kTabletPortrait{360, 480};
constexpr Size kTabletLandscape{480, 360};

// Leaves a border of 2 at either end of the track, (204 - 200) / 2, and of 2.5 above and below it.
constexpr Size kFrameSize{204, 20};
constexpr Size kTrackSize{200, 15};
constexpr Size kEmptyFillSize{10, 15};
// Where the fill's centre starts. The tween brings it to 0 while the width grows from 10 to 200,
// so the right edge runs from -93 to 100 and the left one stays near the track's end.
constexpr double kEmptyFillOffset = -98;
constexpr double kCornerRadius = 8;
constexpr double kBarBelowCenter = 100;
constexpr engine::Color kBarColor = engine::Color::gray(0.86);
constexpr engine::Color kTextColor = engine::Color::gray(0.29);

struct LaunchPicture {
    const char* fileName;
    Size size;
};

/// A phone's pictures are all upright. Held sideways, a phone has no picture of the iPhone's shape to fall back on
/// beside one of its own: an Android phone shows only its own two, and a tall iPhone only its tall one.
std::vector<LaunchPicture> phonePictures(const Platform& platform, double longSide, bool isDense, bool isLandscape) {
    std::vector<LaunchPicture> pictures;
    // Any Android screen longer than 480 counts as tall, but an iPhone must measure exactly 568.
    const bool isTall = platform.android ? longSide > kPhone.height : longSide == kTallPhone.height;
    if (isTall) pictures.push_back({"Default-568h@2x.png", kTallPhone});
    if (platform.android) pictures.push_back({"Default.png", kPhone});
    if (isLandscape && (platform.android || isTall)) return pictures;
    // A tall iPhone takes the @2x file even at a scale below 2.
    pictures.push_back({platform.ios && (isTall || isDense) ? "Default@2x~iphone.png" : "Default~iphone.png", kPhone});
    return pictures;
}

std::vector<LaunchPicture> tabletPictures(bool isLandscape, bool isDense) {
    if (isLandscape)
        return {{isDense ? "Default-Landscape@2x~ipad.png" : "Default-Landscape~ipad.png", kTabletLandscape}};
    // Each later entry stands in for a missing earlier one. All get the tablet's 360 by 480, the
    // phone's picture too, which elsewhere is shown at 320 by 480.
    return {{isDense ? "Default-Portrait@2x~ipad.png" : "Default-Portrait~ipad.png", kTabletPortrait},
            {isDense ? "Default@2x~ipad.png" : "Default~ipad.png", kTabletPortrait},
            {isDense ? "Default@2x~iphone.png" : "Default~iphone.png", kTabletPortrait}};
}

engine::Rect& addRoundedRect(engine::Group& bar, Size size, engine::Color color) {
    auto& rect = bar.add<engine::Rect>(size, kCornerRadius);
    rect.fillColor = color;
    return rect;
}

}  // namespace

std::shared_ptr<engine::DisplayObject> newLaunchImage(const CoreContext& context) {
    const WFScreenDimensions& screen = context.screen;
    const Platform& platform = context.platform;
    const bool isLandscape = screen.screenWidth > screen.screenHeight;
    const bool isDense = context.runtime.screen().scale >= 2;
    // Every Android device takes the phone's pictures, whatever its size. A platform that is
    // neither Android nor iOS falls to the tablet's.
    const bool isPhone = platform.android || (platform.ios && !platform.iPad);
    const double longSide = std::max(screen.screenWidth, screen.screenHeight);

    for (const auto& [fileName, size] :
         isPhone ? phonePictures(platform, longSide, isDense, isLandscape) : tabletPictures(isLandscape, isDense)) {
        if (!context.runtime.files().exists(fileName, engine::Directory::kResource)) continue;
        auto image = std::make_shared<engine::Image>(context.runtime, fileName);
        image->setSize(size);
        image->setPosition(screen.center());
        // The phone's pictures are upright, so a quarter turn makes one of 320 by 480 cover 480 by
        // 320. The size above is the one before the turn.
        if (isPhone && isLandscape) image->rotation = -90;
        return image;
    }
    return nullptr;
}

void WFLoadingScreen::gotoSceneWithLoading(const std::string& targetScreen, const LoadingScreenParams& params) {
    engine::Scenes& scenes = context_.runtime.scenes();
    if (!context_.platform.ios && !context_.platform.android) return scenes.gotoScene(targetScreen, params.sceneParams);

    // The target and its parameters are captured by value, because the callback runs long after
    // the caller's arguments may be gone. The overlay goes last, so that it still covers the old
    // scene when the change is requested.
    show(params, [this, &scenes, targetScreen, sceneParams = params.sceneParams] {
        scenes.gotoScene(targetScreen, sceneParams);
        hideLoadingScreen();
    });
}

void WFLoadingScreen::show(const LoadingScreenParams& params, std::function<void()> onFull) {
    hideLoadingScreen();
    auto& group = context_.runtime.overlayLayer().add<engine::Group>();
    loadingGroup_ = group;
    if (const auto image = newLaunchImage(context_)) group.insert(image);

    auto& bar = group.add<engine::Group>();
    bar.setPosition({params.barX.value_or(context_.screen.centerX),
                     params.barY.value_or(context_.screen.centerY + kBarBelowCenter)});
    // Added from back to front: the frame, the white track that leaves its border visible, the
    // fill, and the text on top.
    addRoundedRect(bar, kFrameSize, kBarColor);
    addRoundedRect(bar, kTrackSize, engine::kWhite);
    engine::Rect& fill = addRoundedRect(bar, kEmptyFillSize, kBarColor);
    fill.x = kEmptyFillOffset;
    bar.add<engine::Text>(engine::TextOptions{.text = "Loading...", .font = params.textFont, .fontSize = 11})
        .fillColor = kTextColor;

    engine::Tweens& tweens = context_.runtime.tweens();
    // Only the bar fades in; the picture is there at once. Both tweens start together, so the fade
    // takes up the first 250 ms of the load time.
    tweens.from(bar, {.alpha = 0, .time = 250ms});
    // Without a callback, as from `showLoadingScreen`, the full bar simply stays.
    tweens.to(fill, {.x = 0, .width = kTrackSize.width, .time = params.loadTime, .onComplete = std::move(onFull)});
}

}  // namespace wfkit

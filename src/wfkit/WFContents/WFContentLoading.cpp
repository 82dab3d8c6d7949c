/*
 * Covers the stack with the launch picture and an animation, and starts a timer when the content
 * starts. When the time is up the content leaves the stack first and then reports to the callback.
 */
#include "wfkit/WFContents/WFContentLoading.h"

#include "wfkit/Core/ImageSheets.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFLoadingScreen.h"
#include "wfkit/Presentation/WFTouchLocker.h"

namespace wfkit {
namespace {

constexpr double kAnimationBelowCenter = 100;
constexpr engine::Millis kLoopTime = 700ms;

class LoadingSprite final : public engine::Sprite, public WFGameObject {
public:
    LoadingSprite(const CoreContext& context, const Sheet& loadingSheet)
        : Sprite(context.runtime, loadingSheet.imageSheet, {loop(*loadingSheet.sheetInfo)}), WFGameObject(context) {}

private:
    /// It lingers on the last picture.
    static engine::Sequence loop(const SheetInfo& info) {
        return {.name = "loop",
                .frames = frameIndexesFromImageSheetByName(
                    info, {"loading1", "loading2", "loading3", "loading4", "loading4"}),
                .time = kLoopTime};
    }

    void onStart() override { play(); }
};

std::shared_ptr<engine::DisplayObject> newLoadingSprite(const CoreContext& context) {
    const auto paths = SheetPaths::of(context.configWF.libAssetsFolder + "WFContentLoading/WFContentLoading-sheet");
    return std::make_shared<LoadingSprite>(context, context.sheets.newImageSheet(paths));
}

}  // namespace

// The order of insertion is the order of drawing: the animation comes after the splash and lies
// over it. A builder that returns null gives a screen without an animation, which still closes on
// time.
WFContentLoading::WFContentLoading(WFContentStack& contentStack, const LoadingConfig& params)
    : Content(contentStack), loadingTime_(params.loadingTime), callback_(params.callback) {
    const CoreContext& context = contentStack.context();
    WFTouchLocker::lockGlobalTouch(*this, kContentMargin);
    if (const auto splash = newLaunchImage(context)) insert(splash);

    const auto animation = params.loadingBuilder ? params.loadingBuilder() : newLoadingSprite(context);
    if (!animation) return;
    // A given 0 is kept; only an absent coordinate falls back to the centre, or to 100 below it.
    insert(animation).setPosition({params.loadingX.value_or(context.screen.centerX),
                                   params.loadingY.value_or(context.screen.centerY + kAnimationBelowCenter)});
    // LoadingSprite begins to play in its onStart, so it must be attached as a game object too. A
    // builder's plain display object is only drawn.
    if (auto* gameObject = dynamic_cast<WFGameObject*>(animation.get())) gameObject_insert(*gameObject);
}

// Does not call callback_; only the timer does.
void WFContentLoading::finish() {
    deactivate();
    contentStack().popOrStopContent(*this);
}

void WFContentLoading::onStart() {
    active_ = true;
    startTimer(loadingTime_, [this] {
        finish();
        // An empty std::function throws when called, and the callback is optional.
        if (callback_) callback_();
    });
}

}  // namespace wfkit

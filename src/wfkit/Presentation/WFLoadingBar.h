/// A progress bar: a background, fill pictures under an optional mask, and a foreground. Each fill moves or scales from
/// its empty look to its full one, at once or at a constant speed.
#pragma once

#include <variant>

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFTransitionImproved.h"
#include "wfkit/Core/WFUtil.h"
#include "wfkit/Presentation/Styles.h"

namespace wfkit {

class WFLoadingBar;

enum class LoadingBarAnimation { kLoadingBarAnimationMove, kLoadingBarAnimationScale };
/// Shows a fraction on one fill picture in a way of its own, and calls `onComplete` when it is done.
using CustomFillAnimation = std::function<void(WFLoadingBar& bar, engine::DisplayObject& image, double fraction,
                                               bool animated, std::function<void()> onComplete)>;
using FillAnimation = std::variant<LoadingBarAnimation, CustomFillAnimation>;

/// What is absent is the bar's.
struct LoadingBarFill {
    ImageSource image;
    /// Multiplies the bar's.
    double speed = 1;
    std::optional<FillAnimation> animation;
    std::optional<double> fillInsetLeft, fillInsetTop, fillInsetRight, fillInsetBottom;
    std::optional<double> minXScale, maxXScale, minYScale, maxYScale;
};

struct LoadingBarParams {
    double initialValue = 0;
    double maxValue = 100;
    double minValue = 0;
    /// The middle of the screen's top edge when absent.
    std::optional<double> x, y;
    ImageSource backgroundImage, foregroundImage;
    std::vector<LoadingBarFill> fillImages;
    double fillOffsetX = 0, fillOffsetY = 0;
    /// The first two lengthen the way back to empty, the last two the way to full.
    double fillInsetLeft = 0, fillInsetTop = 0, fillInsetRight = 0, fillInsetBottom = 0;
    double minXScale = 0.001, maxXScale = 1, minYScale = 0.001, maxYScale = 1;
    double fillAnchorX = 0.5, fillAnchorY = 0.5;
    /// Wins over the anchors.
    std::optional<ReferencePoint> fillReferencePoint;
    /// A picture file, and how it is placed; the texture of `maskProperties` is not used.
    std::string mask;
    engine::Mask maskProperties;
    double speed = 1;
    /// The direction of filling: each part positive, negative or 0.
    engine::Vec2 orientation{1, 0};
    FillAnimation animation = LoadingBarAnimation::kLoadingBarAnimationMove;
    std::string transition = "linear";
};

class WFLoadingBar final : public engine::Group, public ImprovedTransitionControls {
public:
    WFLoadingBar(const Context& context, const LoadingBarParams& params);

    /// Content units a millisecond. At 0 nothing is animated.
    double speed;

    /// `onComplete` runs when the last fill has arrived. A value is not limited to the range. A running animation
    /// goes on, so `stop` before starting another.
    void setValue(double value, bool animated = false, std::function<void()> onComplete = {});
    /// 0 is empty and 1 is full.
    void setPercent(double fraction, bool animated = false, std::function<void()> onComplete = {});
    /// What was set last.
    double value() const { return value_; }
    double percent() const { return percent_; }

    void stop() { cancelAllTransitions(); }
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }

    /// Null when there is none.
    engine::DisplayObject* background() const { return background_; }
    engine::DisplayObject* foreground() const { return foreground_; }
    /// From 1.
    engine::DisplayObject& fillImage(int index = 1) const { return *fills_.at(index - 1).image; }

private:
    struct Look {
        engine::Vec2 position, scale;
    };
    struct Fill {
        engine::DisplayObject* image = nullptr;
        double speed = 1;
        FillAnimation animation;
        Look empty, full;
    };

    static Fill describeFill(engine::DisplayObject& image, const LoadingBarFill& entry, const LoadingBarParams& params);
    engine::DisplayObject* addImage(const ImageSource& source);
    void addFills(const LoadingBarParams& params);
    void show(const Fill& fill, double fraction, bool animated, std::function<void()> onComplete);

    const Context& context_;
    const double minValue_;
    const double maxValue_;
    const std::string transition_;
    engine::DisplayObject* background_ = nullptr;
    engine::DisplayObject* foreground_ = nullptr;
    std::vector<Fill> fills_;
    double value_ = 0;
    double percent_ = 0;
};

}  // namespace wfkit

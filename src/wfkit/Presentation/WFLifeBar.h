/// A value as a bar of one or more segments, each worth `barValue`. A segment shows how full it is by moving, scaling
/// or turning its picture, or by moving or scaling the mask that all of them share. A change plays one segment after
/// the other. The owner pauses, resumes and stops the bar.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "wfkit/Context.h"
#include "wfkit/Core/WFTransitionImproved.h"
#include "wfkit/Presentation/Styles.h"
#include "wfkit/Presentation/WFText.h"

namespace wfkit {

class WFLifeBar;

enum class LifeBarAnimation {
    kLifeBarAnimationMove,
    kLifeBarAnimationMoveMask,
    kLifeBarAnimationScaleFill,
    kLifeBarAnimationScaleMask,
    kLifeBarAnimationRotate,
};

/// Brings a segment, counted from 1, to a fraction, and then calls `onComplete`.
using CustomLifeBarAnimation =
    std::function<void(WFLifeBar& bar, int segment, double fraction, bool animated, std::function<void()> onComplete)>;

struct LifeBarParams {
    ImageSource backgroundImage, foregroundImage;
    /// One for each segment; at least one.
    std::vector<ImageSource> fillImages;
    /// An image file; empty for none. When absent, the game's "mask_life_bar", or "mask_loading_bar" for a labelled
    /// bar.
    std::optional<std::string> mask;
    double initialValue = 0;
    double barValue = 0;
    double totalValue = 0;
    double x = 0;
    double y = 0;
    /// Of the fill's travel.
    Insets fillInset;
    engine::Vec2 fillOffset;
    engine::Vec2 fillScale{1, 1};
    engine::Vec2 maskScale{1, 1};
    engine::Vec2 fillAnchor = kCenterAnchor;
    /// In content units, scale units or degrees a millisecond. At 0 every step takes 200 ms.
    double speed = 1;
    /// The way the fill grows.
    engine::Vec2 orientation{1, 0};
    std::variant<LifeBarAnimation, CustomLifeBarAnimation> animation = LifeBarAnimation::kLifeBarAnimationMove;
    /// An easing's name.
    std::string transition = "linear";
    double initialAngle = 0;
    double finalAngle = 0;
};

class WFLifeBar : public engine::Group, public ImprovedTransitionControls {
public:
    WFLifeBar(const Context& context, LifeBarParams params);

    /// Ends a change under way, without its `onComplete`, and goes on from where the segments stand.
    virtual void setValue(double newValue, bool animated = false, std::function<void()> onComplete = {});
    /// As it was given, also when the bar cannot show that much.
    double value() const { return value_; }

    virtual void pause() { pauseAllTransitions(); }
    virtual void resume() { resumeAllTransitions(); }
    virtual void stop() { callOff(); }

    const LifeBarParams& params() const { return params_; }
    engine::Group& fillGroup() const { return *fillGroup_; }
    const std::vector<engine::DisplayObject*>& fillImages() const { return fillImages_; }

protected:
    /// From where an empty segment's picture stands to where a full one's does.
    engine::Vec2 travel() const { return final_ - initial_; }

private:
    struct SegmentStep {
        int segment;
        double fraction;
        bool animated;
    };
    struct Property;

    /// Ends the change under way, also one that an animation of the caller's plays: its end no longer counts.
    void callOff();
    void addFills(const Context& context);
    void run(std::vector<SegmentStep> steps, std::function<void()> onComplete);
    void animate(LifeBarAnimation kind, const SegmentStep& step, const std::function<void()>& onComplete);
    std::vector<Property> targetsOf(LifeBarAnimation kind, DisplayObject& fill, double fraction) const;

    WFTransitionImproved& tweens_;
    LifeBarParams params_;
    engine::Group* fillGroup_ = nullptr;
    std::vector<engine::DisplayObject*> fillImages_;
    engine::Vec2 initial_, final_;
    double value_ = 0;
    /// Counts the changes, so that a step that ends after its change was called off goes no further.
    int change_ = 0;
};

struct LifeBarLabelParams {
    StyleRef<TextStyle> labelStyle = 1;
    engine::Vec2 labelOffset;
    engine::Vec2 anchor = kCenterAnchor;
    /// Joins `valueLabelFormat` and the formatted total.
    std::string labelFormat = "%s/%s";
    std::string valueLabelFormat = "%d";
    std::string totalLabelFormat = "%d";
};

/// With a text, "37/100", that counts along.
class LabeledLifeBar final : public WFLifeBar {
public:
    LabeledLifeBar(const Context& context, LifeBarParams bar, const LifeBarLabelParams& text);

    void setValue(double newValue, bool animated = false, std::function<void()> onComplete = {}) override;
    void pause() override;
    void resume() override;
    void stop() override;

    const UpdatableText& label() const { return label_; }

private:
    engine::Millis countingTime(double change) const;

    UpdatableText& label_;
};

}  // namespace wfkit

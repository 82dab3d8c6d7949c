/// A marker that runs back and forth along a bar, for the player to stop at the right moment. Its value goes from 0 at
/// the start end to 100 at the far end. The owner pauses, resumes and stops the bar.
#pragma once

#include <functional>
#include <optional>

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFTransitionImproved.h"
#include "wfkit/Presentation/Styles.h"

namespace wfkit {

class WFPowerBar;

struct PowerBarEvent {
    enum class Phase { kStart, kPause, kResume, kStop };

    WFPowerBar* target = nullptr;
    Phase phase = Phase::kStart;
    double value = 0;
};
/// On the global dispatcher.
inline constexpr engine::Event<PowerBarEvent> kPowerBar{"powerBar"};

struct PowerBarParams {
    ImageSource backgroundImage, markerImage;
    /// Of the two ends, from the bar's edges.
    Insets markerInset;
    /// In content units a millisecond; above 0.
    double speed = 0.25;
    /// The legs, from one end to the other, of a full run.
    int animationTimes = 10;
    /// From the start end to the far end.
    engine::Vec2 orientation{0, 1};
};

class WFPowerBar : public engine::Group, public ImprovedTransitionControls {
public:
    WFPowerBar(const Context& context, const PowerBarParams& params);

    /// Runs until `finalCount` legs are left, then moves to `finalValue` if there is one, and stops. A run under way
    /// must be stopped first.
    void start(std::optional<int> finalCount = {}, std::optional<double> finalValue = {});
    /// Ends at `value` after `animationCount` legs.
    void startWithValue(double value, int animationCount = 0) { start(animationTimes_ - animationCount, value); }
    void stop();
    void pause();
    void resume();

    /// Neither sends an event. A value past either end counts as that end.
    void reset() { setValue(0); }
    void setValue(double value) { marker_->setPosition(getMarkerPositionForValue(value)); }
    double getValue() const;
    engine::Vec2 getMarkerPositionForValue(double value) const;

    const DisplayObject& marker() const { return *marker_; }
    void animateMarker(engine::Vec2 target, std::function<void()> onComplete);

private:
    void runLeg(int legsLeft, std::optional<int> finalCount, std::optional<double> finalValue);
    void announce(PowerBarEvent::Phase phase);

    WFTransitionImproved& tweens_;
    double speed_;
    int animationTimes_;
    DisplayObject* marker_ = nullptr;
    engine::Vec2 initial_, final_;
};

}  // namespace wfkit

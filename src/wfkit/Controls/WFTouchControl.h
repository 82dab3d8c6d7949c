/// Steers by finger: follows the touches on a display object and posts them globally as `kTouchControl`. Of several
/// fingers the latest steers; only the first one's landing and the last one's lifting are posted.
#pragma once

#include <optional>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/input/Input.h"

namespace wfkit {

struct TouchControlEvent {
    engine::TouchPhase phase = engine::TouchPhase::kEnded;
    /// Absent only when a control that was never touched is deactivated.
    std::optional<engine::Vec2> position;
    /// Absent from the end that `deactivate` posts.
    std::optional<engine::TouchEvent> touch;
};
inline constexpr engine::Event<TouchControlEvent> kTouchControl{"touchControl"};

class WFTouchControl {
public:
    /// Starts inactive.
    explicit WFTouchControl(engine::DisplayObject& group);
    WFTouchControl(const WFTouchControl&) = delete;
    WFTouchControl& operator=(const WFTouchControl&) = delete;
    ~WFTouchControl();

    /// Forgets the position.
    void initialize() { position_.reset(); }
    /// A finger needs none; this is here so that the two controls can stand in for each other.
    void calibrate() {}
    void activate();
    /// Forgets the fingers and posts an end, whether one was down or not.
    void deactivate();
    /// The group's hold on all touches, which it has by itself while a finger is down.
    void setFocus();
    void removeFocus();

    std::optional<engine::Vec2> position() const { return position_; }

private:
    void onTouch(const engine::TouchEvent& event);
    void onBegan(const engine::TouchEvent& event);
    void onOver(const engine::TouchEvent& event);
    bool isActiveTouch(engine::TouchId id) const { return !touches_.empty() && touches_.back().id == id; }
    void post(const engine::TouchEvent& event);

    engine::Runtime& runtime_;
    engine::Handle<engine::DisplayObject> group_;
    std::optional<engine::Vec2> position_;
    /// The beginnings of the touches that are down, oldest first.
    std::vector<engine::TouchEvent> touches_;
    engine::Subscription listener_;
};

}  // namespace wfkit

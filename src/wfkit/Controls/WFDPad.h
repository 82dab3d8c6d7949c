/// A four-way direction pad on the screen. It is one touch surface cut into four triangles, so a finger can slide from
/// one direction to the next; presses, slides and releases are dispatched globally as `kDPadEvent`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/input/Input.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFTimer.h"
#include "wfkit/Presentation/Styles.h"

namespace wfkit {

enum class DPadDirection { kDPadLeft, kDPadUp, kDPadRight, kDPadDown };

struct DPadEvent {
    enum class Phase { kPressed, kMoved, kReleased };
    Phase phase = Phase::kPressed;
    /// Absent when a finger lands on the pad but in none of its zones.
    std::optional<DPadDirection> button;
    /// The pad; the button for a repeat.
    engine::DisplayObject* target = nullptr;
};
inline constexpr engine::Event<DPadEvent> kDPadEvent{"dPad"};

struct DPadButtonParams {
    SheetRef sheet;
    std::string defaultImageName, overImageName;
    /// From the pad's origin, where the four zones meet.
    double xButtonOffset = 0;
    double yButtonOffset = 0;
    engine::Vec2 anchor = kCenterAnchor;
    /// What it reports; by default its own direction.
    std::optional<DPadDirection> id;
};

struct DPadParams {
    struct Buttons {
        DPadButtonParams left, up, right, down;
        /// Optional, and drawn under the others.
        ImageSource center;
    };

    /// Towards the bottom left of the screen when absent.
    std::optional<double> x, y;
    engine::Vec2 anchor = kCenterAnchor;
    /// How far the touch surface reaches beyond the pictures.
    double padding = 0;
    /// A button held for this long starts to repeat its press; without it none does.
    std::optional<engine::Millis> holdDelayTime;
    engine::Millis holdRefreshTime = 75ms;
    Buttons buttons;
};

class DPadButton final : public engine::Group {
public:
    DPadButton(const Context& context, const DPadButtonParams& params, DPadDirection direction);

    DPadDirection id() const { return id_; }
    bool pressed() const { return overImage_.alpha > 0; }
    void setPressed(bool pressed);

private:
    DPadDirection id_;
    engine::DisplayObject& defaultImage_;
    engine::DisplayObject& overImage_;
};

class WFDPad final : public engine::Group, private TimerControls {
public:
    WFDPad(const Context& context, const DPadParams& params);

    DPadButton& button(DPadDirection direction) const { return *buttons_[static_cast<std::size_t>(direction)]; }
    /// Takes a point in content coordinates. Null outside the pad.
    DPadButton* buttonAt(engine::Vec2 position) const;
    std::optional<DPadDirection> pressedButton() const;

    /// Releases all, then presses this one unless it is null. Neither dispatches anything but the later repeats.
    void pressButton(DPadButton* button);
    void releaseAllButtons();

    /// Dispatches one repeat of the pressed button, if there is one.
    void refresh();
    /// The wait before the repeats. Without a `holdDelayTime` there is none, and no repeats follow.
    void startHoldDelay();
    void stopHoldDelay();
    void resetHoldDelay() { startHoldDelay(); }
    /// The repeats themselves.
    void startHoldRefresh();
    void stopHoldRefresh();

private:
    void onButtonTouch(const engine::TouchEvent& event);
    void slideTo(DPadButton* button);
    void announce(DPadEvent::Phase phase, engine::DisplayObject& target);

    std::optional<engine::Millis> holdDelayTime_;
    engine::Millis holdRefreshTime_;
    /// In the order of `DPadDirection`.
    std::vector<DPadButton*> buttons_;
    DPadButton* pressed_ = nullptr;
};

}  // namespace wfkit

/// A window on content larger than itself, moved by dragging and running on after a flick. Content goes into
/// `content()`, whose origin is the top left corner of what can be scrolled to. The wheel moves it as a drag would,
/// without running on; one that scrolls only sideways takes the usual vertical wheel for that.
#pragma once

#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/input/Input.h"

namespace wfkit {

struct ScrollViewStyle {
    engine::Color backgroundColor = engine::kWhite;
    bool hideBackground = false;
    std::string maskFile;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    /// The share of its speed that a flick keeps from one frame to the next.
    double friction = 0.95;
};

class ScrollView : public engine::Container {
public:
    /// An absent scroll width or height is as far as the content reaches.
    ScrollView(engine::Runtime& runtime, engine::Bounds frame, const ScrollViewStyle& style = {},
               std::optional<double> scrollWidth = {}, std::optional<double> scrollHeight = {});

    engine::Group& content() const { return *content_; }
    /// Where the content's origin lies from the window's top left corner: zero or less on both axes.
    engine::Vec2 getContentPosition() const { return content_->position(); }
    void setContentPosition(engine::Vec2 position);

    /// Takes over a touch that something inside was holding. A button is told to let go.
    void takeFocus(const engine::TouchEvent& event);

private:
    bool handleTouch(const engine::TouchEvent& event);
    void follow(const engine::TouchEvent& event);
    bool handleWheel(const engine::WheelEvent& event);
    void advanceFlick();

    ScrollViewStyle style_;
    std::optional<double> scrollWidth_, scrollHeight_;
    engine::Group* content_;
    std::optional<engine::TouchId> touch_;
    engine::Vec2 finger_;
    /// The content's position at the previous frame, and its movement since the one before.
    engine::Vec2 previousPosition_, velocity_;
};

}  // namespace wfkit

/// Tells the engine what happens to the window, in a phone's terms: the left button is a finger, Escape is the back
/// key, the wheel drags what scrolls under the pointer, and minimising suspends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace desktop {

class EventTranslator {
public:
    /// What the window needs of the next frame, beyond what has changed in the game.
    enum class Refresh : std::uint8_t {
        kNone,
        /// The window's pixels are lost: the last picture is to be shown again.
        kShow,
        /// A new size or display: every pixel is to be drawn again.
        kRedraw,
    };

    explicit EventTranslator(engine::Runtime& runtime) : runtime_(runtime) {}

    /// `points` and `pixels` are the window's two sizes.
    void translate(const SDL_Event& event, engine::Size points, engine::Size pixels);
    bool isSuspended() const { return isSuspended_; }
    /// What the events since the last call ask for.
    Refresh takeRefresh() { return std::exchange(refresh_, Refresh::kNone); }

private:
    /// A touch screen and one of its fingers, or the mouse.
    using Pointer = std::pair<std::int64_t, std::int64_t>;
    struct Touch {
        engine::TouchId id = 0;
        engine::Vec2 position;
    };

    void touch(Pointer pointer, engine::TouchPhase phase, engine::Vec2 position);
    void cancelTouch(Pointer pointer);
    void wheel(const SDL_Event& event, engine::Vec2 position);
    void key(const SDL_Event& event);
    void windowChanged(const SDL_Event& event);
    void setSuspended(bool suspended);
    void ask(Refresh refresh) { refresh_ = std::max(refresh_, refresh); }

    engine::Runtime& runtime_;
    std::map<Pointer, Touch> touches_;
    engine::TouchId lastTouchId_ = 0;
    bool isSuspended_ = false;
    Refresh refresh_ = Refresh::kNone;
};

}  // namespace desktop

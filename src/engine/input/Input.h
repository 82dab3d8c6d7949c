/// Touches, taps and keys, and their way through the display tree.
///
/// A touch goes to the objects under it, topmost first, each time bubbling to the ancestors that have not had it yet,
/// until a listener returns true; then to the global dispatcher. A tap goes the same way as an event of its own. An
/// object with the focus gets the touch wherever it is, and it still bubbles from there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace engine {

class DisplayObject;
class Runtime;

using TouchId = int;
enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::kBegan;
    TouchId id = 0;
    /// In content coordinates.
    Vec2 position;
    Vec2 start;
    Millis time{};
    /// The object whose listener is being called; null on the global dispatcher.
    DisplayObject* target = nullptr;

    bool isOver() const { return phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled; }
};

struct TapEvent {
    Vec2 position;
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

struct KeyEvent {
    enum class Phase { kDown, kUp };
    /// Lower case: "back", "menu", "enter", "left", "a" ...
    std::string keyName;
    Phase phase = Phase::kDown;
};

inline constexpr Event<TouchEvent> kTouch{"touch"};
inline constexpr Event<TapEvent> kTap{"tap"};
/// On the global dispatcher only.
inline constexpr Event<KeyEvent> kKey{"key"};

class Input {
public:
    explicit Input(Runtime& runtime);
    ~Input();

    /// From the device: queued, and delivered at the start of the next step.
    void postTouch(TouchPhase phase, TouchId id, Vec2 position);
    void postKey(KeyEvent event);
    void postText(std::string utf8);

    /// Sends one touch, or without an id all of them, to `object`. The delivery under way goes on, and the last
    /// setter wins. A removed object loses the focus, and the focus of one touch ends with that touch.
    void setFocus(DisplayObject& object, std::optional<TouchId> id = std::nullopt);
    /// Gives up whatever focus `object` holds.
    void releaseFocus(const DisplayObject& object);
    /// Frees one touch, or without an id all of them, whoever holds it.
    void clearFocus(std::optional<TouchId> id = std::nullopt);
    DisplayObject* focus(TouchId id) const;

    /// Off, the default, a second finger is ignored.
    void setMultitouch(bool enabled);

    /// The leaves that a touch at this point could reach, topmost first.
    std::vector<DisplayObject*> objectsAt(Vec2 position) const;

    void step();

private:
    Runtime& runtime_;
};

}  // namespace engine

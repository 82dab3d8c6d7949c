/// Touches, taps and keys, and their way through the display tree.
///
/// A touch goes to the objects under it, topmost first, each time bubbling to the ancestors that have not had it yet,
/// until a listener returns true; then to the global dispatcher. A tap goes the same way as an event of its own. An
/// object with the focus gets the touch wherever it is, and it still bubbles from there. The wheel goes the same way
/// from the objects under the pointer, without any focus.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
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

/// The mouse wheel or a touch pad's scroll, as the drag of a finger that it stands for: a positive `delta.y` moves
/// what scrolls down, as a finger moving down would.
struct WheelEvent {
    /// Of the pointer, in content coordinates.
    Vec2 position;
    /// In content units.
    Vec2 delta;
    DisplayObject* target = nullptr;
};

/// Characters that were typed.
struct TextEvent {
    std::string utf8;
};

inline constexpr Event<TouchEvent> kTouch{"touch"};
inline constexpr Event<TapEvent> kTap{"tap"};
inline constexpr Event<WheelEvent> kWheel{"wheel"};
/// Both on the modal object while there is one; otherwise on the keyboard focus and, unless handled, globally.
inline constexpr Event<KeyEvent> kKey{"key"};
inline constexpr Event<TextEvent> kText{"text"};

/// Makes an object keep the touches, taps and turns of the wheel that reach it from whatever lies below.
void swallowTouches(DisplayObject& object);

class Input {
public:
    explicit Input(Runtime& runtime);
    ~Input();

    /// From the device: queued, and delivered at the start of the next step.
    void postTouch(TouchPhase phase, TouchId id, Vec2 position);
    void postKey(KeyEvent event);
    void postText(std::string utf8);
    void postWheel(Vec2 position, Vec2 delta);

    /// Sends one touch, or without an id all of them, to `object`. The delivery under way goes on, and the last
    /// setter wins. A removed object loses the focus, and the focus of one touch ends with that touch.
    void setFocus(DisplayObject& object, std::optional<TouchId> id = std::nullopt);
    /// Gives up whatever focus `object` holds.
    void releaseFocus(const DisplayObject& object);
    /// Frees one touch, or without an id all of them, whoever holds it.
    void clearFocus(std::optional<TouchId> id = std::nullopt);
    DisplayObject* focus(TouchId id) const;
    bool isDown(TouchId id) const { return touches_.contains(id); }

    /// Null takes it away; a removed object loses it.
    void setKeyboardFocus(DisplayObject* object);
    DisplayObject* keyboardFocus() const { return keyboardFocus_.get(); }

    /// Off, the default, a second finger is ignored.
    void setMultitouch(bool enabled);

    /// Keeps all input inside one object, until null is given. Touches that are down elsewhere are
    /// cancelled, and what is left of a touch or a key press never crosses over in either direction.
    void setModal(DisplayObject* object);
    /// Ends every touch that is down, at once, as cancelled.
    void cancelTouches();

    /// The leaves that a touch at this point could reach, topmost first.
    std::vector<DisplayObject*> objectsAt(Vec2 position) const;

    void step();

private:
    struct Touch {
        Vec2 start;
        Vec2 position;
        bool isTap = true;
        /// The `modalChanges_` at its beginning.
        int era = 0;
        bool beganInModal = false;
    };
    struct LastTap {
        Vec2 position;
        Millis time{};
        int count = 0;
    };

    void handle(const TouchEvent& posted);
    void handle(const KeyEvent& event);
    void handle(const TextEvent& event);
    void handle(const WheelEvent& event);
    void cancelInterruptedTouches();
    void cancelTouch(TouchId id);
    void endTouch(TouchId id);
    void deliverTouch(TouchPhase phase, TouchId id, const Touch& touch, DisplayObject* scope);
    int countTap(Vec2 position);

    Runtime& runtime_;
    std::vector<std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent>> queue_;
    std::map<TouchId, Touch> touches_;
    /// An entry, even a null one, holds over `focusOfAll_`.
    std::map<TouchId, Handle<DisplayObject>> focusOfTouch_;
    Handle<DisplayObject> focusOfAll_;
    Handle<DisplayObject> keyboardFocus_;
    Handle<DisplayObject> modal_;
    /// The `modalChanges_` at which each held key went down.
    std::map<std::string, int> heldKeys_;
    int modalChanges_ = 0;
    std::optional<LastTap> lastTap_;
    bool multitouch_ = false;
};

}  // namespace engine

#include "desktop/EventTranslator.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/display/Screen.h"

namespace desktop {
namespace {

using engine::TouchPhase;

constexpr std::pair<std::int64_t, std::int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};
/// How far one notch of a mouse wheel drags, in content units: about a third of a row of the upgrades. A touch pad
/// reports fractions of a notch, and so scrolls smoothly.
constexpr double kNotch = 32;

std::string keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_APPLICATION: return "menu";
        default: break;
    }
    std::string name = SDL_GetKeyName(key);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return SDL_tolower(letter); });
    return name;
}

/// Only the keys that edit text repeat: a held Escape must not close one screen after another.
bool repeats(SDL_Keycode key) {
    return key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
}

}  // namespace

void EventTranslator::translate(const SDL_Event& event, engine::Size points, engine::Size pixels) {
    const auto place = [&](double acrossWidth, double acrossHeight) {
        return runtime_.screen().toContent({acrossWidth * pixels.width, acrossHeight * pixels.height}, pixels);
    };
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        touch(kMouse, phase, place(x / points.width, y / points.height));
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(phase, event.button.x, event.button.y);
    };
    const auto finger = [&](TouchPhase phase) {
        // A touch pad reports fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        touch({event.tfinger.touchId, event.tfinger.fingerId}, phase, place(event.tfinger.x, event.tfinger.y));
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::kBegan);
        case SDL_MOUSEMOTION: return mouse(TouchPhase::kMoved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::kEnded);
        case SDL_MOUSEWHEEL:
            return wheel(event, place(event.wheel.mouseX / points.width, event.wheel.mouseY / points.height));
        case SDL_FINGERDOWN: return finger(TouchPhase::kBegan);
        case SDL_FINGERMOTION: return finger(TouchPhase::kMoved);
        case SDL_FINGERUP: return finger(TouchPhase::kEnded);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key(event);
        case SDL_TEXTINPUT: return runtime_.input().postText(event.text.text);
        case SDL_WINDOWEVENT: return windowChanged(event);
        case SDL_QUIT: return runtime_.device().requestExit();
        default: return;
    }
}

void EventTranslator::touch(Pointer pointer, TouchPhase phase, engine::Vec2 position) {
    if (phase == TouchPhase::kBegan && !isSuspended_) {
        // Its last release went to another window.
        cancelTouch(pointer);
        touches_[pointer].id = ++lastTouchId_;
    }
    const auto down = touches_.find(pointer);
    if (down == touches_.end()) return;
    down->second.position = position;
    runtime_.input().postTouch(phase, down->second.id, position);
    if (phase == TouchPhase::kEnded) touches_.erase(down);
}

void EventTranslator::cancelTouch(Pointer pointer) {
    if (const auto down = touches_.extract(pointer)) {
        runtime_.input().postTouch(TouchPhase::kCancelled, down.mapped().id, down.mapped().position);
    }
}

void EventTranslator::wheel(const SDL_Event& event, engine::Vec2 position) {
    if (isSuspended_ || event.wheel.which == SDL_TOUCH_MOUSEID) return;
    // Away from the user, or to the right, shows what lies above, or to the right: as a finger moving down, or left,
    // would. A system that scrolls the natural way has already turned the figures round.
    const engine::Vec2 delta{-event.wheel.preciseX * kNotch, event.wheel.preciseY * kNotch};
    if (delta != engine::Vec2{}) runtime_.input().postWheel(position, delta);
}

void EventTranslator::key(const SDL_Event& event) {
    const SDL_Keycode code = event.key.keysym.sym;
    if (isSuspended_ || (event.key.repeat && !repeats(code))) return;
    if (event.type == SDL_KEYDOWN && code == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) runtime_.input().postText(pasted.get());
    }
    using Phase = engine::KeyEvent::Phase;
    runtime_.input().postKey({keyName(code), event.type == SDL_KEYDOWN ? Phase::kDown : Phase::kUp});
}

void EventTranslator::windowChanged(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setSuspended(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: ask(Refresh::kShow); return setSuspended(false);
        case SDL_WINDOWEVENT_EXPOSED: return ask(Refresh::kShow);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ask(Refresh::kRedraw);
        // The button may be let go where the game cannot see it.
        case SDL_WINDOWEVENT_FOCUS_LOST: return cancelTouch(kMouse);
        default: return;
    }
}

void EventTranslator::setSuspended(bool suspended) {
    if (suspended == isSuspended_) return;
    isSuspended_ = suspended;
    // The runtime cancels them itself.
    touches_.clear();
    using Type = engine::SystemEvent::Type;
    runtime_.sendSystemEvent({suspended ? Type::kApplicationSuspend : Type::kApplicationResume});
}

}  // namespace desktop

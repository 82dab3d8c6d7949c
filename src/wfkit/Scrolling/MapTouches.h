/// The two invisible surfaces of a `WFMapScroll`. The hit area lies under the map and turns touches into drags, flings
/// and pinches. The optional overlay lies over it, so that things on the map can take single touches while movements
/// and second fingers still reach the hit area.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/display/Shapes.h"
#include "engine/input/Input.h"

namespace wfkit {

class MapHitArea final : public engine::Rect {
public:
    struct Actions {
        /// A finger has landed or is dragging.
        std::function<void()> hold;
        std::function<void(engine::Vec2 movement)> drag;
        std::function<void(engine::Vec2 unitsPerMilli)> fling;
        std::function<void(double scale)> zoom;
        /// A finger has lifted or was cancelled.
        std::function<void(const engine::TouchEvent&)> lift;
    };

    /// Starts disabled.
    MapHitArea(engine::Runtime& runtime, const engine::Bounds& view, Actions actions);

    bool zoomEnabled = true;

    /// Disabling lets go of the fingers that are down.
    void setEnabled(bool enabled);
    bool isEnabled() const { return static_cast<bool>(listener_); }
    std::size_t numTouches() const { return touches_.size(); }
    void forgetTouches();

private:
    struct Start {
        engine::Vec2 position;
        engine::Millis time;
    };

    void onTouch(const engine::TouchEvent& event);
    void begin(const engine::TouchEvent& event);
    void drag(const engine::TouchEvent& event);
    void pinch(const engine::TouchEvent& event);
    void lift(const engine::TouchEvent& event);
    void flingIfQuick(const engine::TouchEvent& event);

    Actions actions_;
    engine::Subscription listener_;
    /// Where each finger was last seen.
    std::map<engine::TouchId, engine::Vec2> touches_;
    std::optional<engine::Vec2> lastPosition_;
    std::optional<Start> start_;
    /// The squared distance between the fingers at the last zoom step. It carries over from one pinch to the next.
    std::optional<double> lastTouchesDelta_;
};

class MapOverlay final : public engine::Rect {
public:
    MapOverlay(engine::Runtime& runtime, const engine::Bounds& view, MapHitArea& hitArea);

    /// How many fingers it believes are down.
    int touches() const { return touches_; }
    void countOff(engine::TouchId id);
    void forgetTouches();

private:
    bool onTouch(const engine::TouchEvent& event);
    bool hasMissedAnEnd(engine::TouchId landing) const;
    void countFirst(const engine::TouchEvent& event);
    bool isAtEdge(engine::Vec2 position) const;
    void handOn(engine::TouchEvent event);

    engine::Bounds view_;
    MapHitArea& hitArea_;
    int touches_ = 0;
    std::optional<engine::TouchEvent> firstTouch_;
};

}  // namespace wfkit

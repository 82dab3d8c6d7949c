/// The native "+1" button over the game. A red rectangle stands for it where its plugin is missing, and marks its place
/// in a debug build. Builds for other stores than Google's show nothing, unless they are being debugged on Android or
/// in the simulator.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

namespace engine {
class PlusOneButtons;
class Rect;
}  // namespace engine

namespace wfkit {

struct Context;

/// The numbers are the plugin's.
enum class PlusOneSize { kButtonSizeSmall, kButtonSizeMedium, kButtonSizeTall, kButtonSizeStandard };
enum class PlusOneAnnotation { kAnnotationTypeNone, kAnnotationTypeBubble, kAnnotationTypeInline };

struct PlusOneParams {
    /// In content coordinates.
    engine::Vec2 position;
    PlusOneSize size = PlusOneSize::kButtonSizeStandard;
    PlusOneAnnotation annotationType = PlusOneAnnotation::kAnnotationTypeNone;
    /// The point of the button that stands at `position`, from 0 to 1.
    engine::Vec2 anchor;
};

class WFGooglePlus {
public:
    explicit WFGooglePlus(const Context& context);

    /// Tells whether anything shows.
    bool newPlusOneButton(const PlusOneParams& params);
    void removePlusOneButton();
    /// Whether this build shows a button at all.
    bool isVisible() const { return native_ || isDrawn_; }

private:
    bool placeNative(const PlusOneParams& params) const;
    void draw(const PlusOneParams& params);
    void erase();

    const Context& context_;
    engine::PlusOneButtons* native_ = nullptr;
    bool isDrawn_ = false;
    engine::Handle<engine::Rect> rectangle_;
};

}  // namespace wfkit

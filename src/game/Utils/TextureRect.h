/// A rectangle filled with a repeating picture, which drifts for as long as the object runs. It keeps every touch on
/// the screen from what lies below.
#pragma once

#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "wfkit/Context.h"
#include "wfkit/Core/SheetInfo.h"
#include "wfkit/Core/WFGameObject.h"

namespace game {

/// The way a pattern drifts, as the offset of its fill after one repetition.
namespace drift {
inline constexpr engine::Vec2 kUp{0, -1}, kDown{0, 1}, kLeft{1, 0}, kRight{-1, 0};
inline constexpr engine::Vec2 kDownRight{-1, -1}, kUpRight{-1, 1}, kDownLeft{1, -1}, kUpLeft{1, 1};
}  // namespace drift

struct TextureRectParams {
    wfkit::SheetPaths sheet;
    std::string name;
    /// The screen's size and centre when absent.
    std::optional<engine::Size> size;
    std::optional<engine::Vec2> position;
    /// Of one repetition; the frame's own when absent.
    std::optional<engine::Size> tileSize;
    engine::Color tintColor = engine::kWhite;
    /// For one repetition.
    engine::Millis time = 100ms;
    engine::Vec2 direction = drift::kRight;
    wfkit::LifecycleNotifications gameObjectNotifications;
};

class TextureRect final : public engine::Group, public wfkit::WFGameObject {
public:
    TextureRect(const wfkit::Context& context, const TextureRectParams& params);

    engine::Rect& rect() const { return rect_; }
    /// Fades away.
    void finish();

private:
    void onStart() override;

    const engine::Millis time_;
    const engine::Vec2 direction_;
    engine::Rect& rect_;
};

}  // namespace game

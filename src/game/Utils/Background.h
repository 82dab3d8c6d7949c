/// The background of the menus: a tinted pattern of burgers under a shadow. It swallows the touches that reach it.
#pragma once

#include <optional>

#include "engine/display/Group.h"
#include "wfkit/Context.h"

namespace game {

class TextureRect;
struct TextureRectParams;

enum class BackgroundColor { kRed, kBlue, kYellow, kGreen, kBrown, kLightBlue, kOrange };

class Background final : public engine::Group {
public:
    /// Stands still, and on the screen's centre unless it is given another.
    explicit Background(const wfkit::Context& context, BackgroundColor tintColor = BackgroundColor::kRed,
                        std::optional<engine::Vec2> center = {});
    /// With another picture, size or drift: start from `burgerPattern`. The pattern's own tint is not used.
    Background(const wfkit::Context& context, BackgroundColor tintColor, const TextureRectParams& pattern);

    static TextureRectParams burgerPattern(std::optional<engine::Vec2> center = {});

    /// Starts the pattern's drift.
    void init();
    void stop();

    BackgroundColor currentColor() const { return currentColor_; }
    /// Gives the tint that it replaced.
    BackgroundColor changeBackgroundColor(BackgroundColor color);

private:
    TextureRect& textureRect_;
    BackgroundColor currentColor_;
};

}  // namespace game

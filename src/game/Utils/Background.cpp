/*
 * Stacks a tinted, tiled pattern and a darkening shadow in one group. The colour is applied to the
 * pattern's fill alone, so it can change at any time without rebuilding anything. The pattern
 * stands still until init starts it, and stop halts it again.
 */
#include "game/Utils/Background.h"

#include "game/GeneralStylesheet.h"
#include "game/Utils/TextureRect.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

using engine::Color;

Color tintOf(BackgroundColor color) {
    switch (color) {
        case BackgroundColor::kRed: return Color::fromBytes(255, 61, 113);
        case BackgroundColor::kBlue: return Color::fromBytes(31, 126, 255);
        case BackgroundColor::kYellow: return Color::fromBytes(255, 210, 46);
        case BackgroundColor::kGreen: return Color::fromBytes(0, 227, 95);
        case BackgroundColor::kBrown: return Color::fromBytes(255, 144, 54);
        case BackgroundColor::kLightBlue: return Color::fromBytes(31, 244, 255);
        case BackgroundColor::kOrange: return Color::fromBytes(255, 109, 31);
    }
    // Reached only by a value outside the enumeration, since each named colour returns above.
    return engine::kWhite;
}

}  // namespace

// An empty centre is passed on as it is, leaving the placement to the pattern.
TextureRectParams Background::burgerPattern(std::optional<engine::Vec2> center) {
    return {.sheet = GeneralStylesheet::backgroundImageSheet,
            .name = "burger_pattern",
            .position = center,
            .tileSize = engine::Size{62.5, 62.5},
            .time = 2000ms,
            .direction = drift::kUpRight};
}

Background::Background(const wfkit::Context& context, BackgroundColor tintColor, std::optional<engine::Vec2> center)
    : Background(context, tintColor, burgerPattern(center)) {}

Background::Background(const wfkit::Context& context, BackgroundColor tintColor, const TextureRectParams& pattern)
    : Group(context.runtime), textureRect_(add<TextureRect>(context, pattern)), currentColor_(tintColor) {
    // Replaces whatever fill the pattern came with. The returned colour is of no use here, as
    // currentColor_ already holds the same one.
    changeBackgroundColor(tintColor);
    auto& shadow =
        insert(context.style.newBackground({.style = GeneralStylesheet::background::BackgroundShadowOverlay}));
    // Taken from the pattern's actual position, so the two stay aligned whether or not a centre
    // was given.
    shadow.setPosition(textureRect_.rect().position());
    shadow.alpha = 0.65;
    // Multiplying can only darken what lies beneath, and the alpha of 0.65 lets part of the plain
    // tint through.
    shadow.blendMode = engine::BlendMode::kMultiply;
}

void Background::init() {
    // The group has no lifecycle of its own, so the owner's call is handed straight to the
    // pattern.
    textureRect_.gameObject_start();
}

void Background::stop() {
    textureRect_.gameObject_stop();
}

BackgroundColor Background::changeBackgroundColor(BackgroundColor color) {
    textureRect_.rect().fillColor = tintOf(color);
    // Going from red to blue stores blue and returns red, which lets a caller restore the former
    // colour later.
    return std::exchange(currentColor_, color);
}

}  // namespace game

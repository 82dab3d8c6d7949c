/*
 * Turns one call's text parameters and the style they name into a display object. For texts with a
 * shadow, `resolveText` first joins the two into a `TextLook`, whose options go into the
 * constructor and whose colours are set on the finished object. Aligned text takes its style
 * directly and gets no shadow. Line-spaced text gets its texts through a callback to
 * `newMultilineText`.
 */
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

engine::TextOptions textOptions(const TextStyle& style, const TextParams& params) {
    return {params.label, style.font, style.size, params.width, params.height, params.align};
}

void place(engine::DisplayObject& text, const TextParams& params) {
    text.setAnchor(params.anchor);
    text.setPosition({params.x, params.y});
}

}  // namespace

/// A text style and its shadow style, resolved and joined with one call's parameters.
struct WFStyle::TextLook {
    engine::TextOptions text;
    engine::Color color;
    ShadowOptions shadows = ShadowOptions::none();
    engine::Color shadowColor;

    void paint(ShadowText& object) const {
        object.setFillColor(color);
        object.setShadowTextColor(shadowColor);
    }
};

WFStyle::TextLook WFStyle::resolveText(const TextParams& params, std::string_view functionName) {
    const auto* table = getStyleSheet(params.styleSheet, kTextStyles);
    const auto style = getStyle(params.style, table, functionName);
    TextLook look{.text = textOptions(*style, params), .color = style->color};

    // A shadow style given with the call wins over the one that the text style names.
    const auto& shadowStyle = params.shadowStyle ? params.shadowStyle : style->shadowStyle;
    // The shadow is looked up in the same table as the text. The result may be null, and
    // `look.shadows` then stays at `none()`.
    if (const auto shadow = getStyle(shadowStyle, table, std::string(functionName) + " (shadow)", true)) {
        look.shadows = {.shadowFont = shadow->font, .shadowSize = shadow->size};
        look.shadowColor = shadow->color;
        // Offsets come whole from one source, the call before the style. This must follow the
        // assignment above, which replaces all of `look.shadows`. With both sources empty, the
        // default offset of `ShadowOptions` stays.
        const auto& offsets = params.shadowOffset.empty() ? style->shadowOffset : params.shadowOffset;
        if (!offsets.empty()) look.shadows.shadowOffset = offsets;
    }
    return look;
}

std::shared_ptr<ShadowText> WFStyle::buildText(const TextParams& params, std::string_view functionName) {
    const TextLook look = resolveText(params, functionName);
    auto text = std::make_shared<ShadowText>(context_.runtime, look.text, look.shadows);
    look.paint(*text);
    place(*text, params);
    return text;
}

std::shared_ptr<ShadowText> WFStyle::newText(const TextParams& params) {
    return buildText(params, "newText");
}

std::shared_ptr<ShadowText> WFStyle::newMultilineText(const TextParams& params) {
    return buildText(params, "newMultilineText");
}

std::shared_ptr<engine::Text> WFStyle::newAlignedText(const TextParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kTextStyles, "newAlignedText");
    engine::TextOptions options = textOptions(*style, params);
    // Replaces the `params.align` that `textOptions` has just copied.
    options.align = engine::TextAlign::kLeft;
    auto text = std::make_shared<engine::Text>(context_.runtime, std::move(options));
    text->fillColor = style->color;
    place(*text, params);
    return text;
}

std::shared_ptr<UpdatableText> WFStyle::newUpdatableText(const TextParams& params) {
    const TextLook look = resolveText(params, "newUpdatableText");
    const UpdatableTextOptions options{params.value, params.stringFormat, look.text, look.shadows};
    auto text = std::make_shared<UpdatableText>(context_.runtime, context_.timer, options);
    look.paint(*text);
    place(*text, params);
    return text;
}

std::shared_ptr<LineSpacedText> WFStyle::newLineSpacedText(const TextParams& params) {
    // The callback has its own copy of `params`, so it does not depend on the caller's object, but
    // this `WFStyle` must be alive whenever it runs.
    auto text = std::make_shared<LineSpacedText>(context_.runtime, params.lineSpacing,
                                                 [this, params] { return newMultilineText(params); });
    text->setText(params.label);
    return text;
}

}  // namespace wfkit

/*
 * Builds two groups, one for each look, and an overlay above them for what both looks share. A
 * press only switches the visibility of the two groups, unless the caller gave effects of its own.
 * Labels and extra content go into a group or into the overlay, depending on whether the pressed
 * look has its own variant.
 */
#include "wfkit/WFWidget/ButtonOld.h"

#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

constexpr const char* kDefaultFont = "helvetica";
constexpr double kDefaultFontSize = 12;

std::shared_ptr<engine::DisplayObject> newPicture(WFStyle& factory, const ButtonStyle& style, const std::string& name) {
    return factory.requireImage(ImageRecord{style.sheet, name, style.width, style.height},
                                "ERROR : WFWidget.ButtonBaseOld : Cant find button image");
}

void adopt(const ExtraContent::Layer& layer, engine::Group& group) {
    // A layer without a group is simply skipped.
    if (layer.group) group.insert(layer.group).setPosition({layer.xOffset, layer.yOffset});
}

}  // namespace

ButtonBaseOld::ButtonBaseOld(const Context& context, const Params& params)
    : ButtonLook(context.runtime), released_(add<Group>()), pressed_(add<Group>()) {
    const ButtonStyle& style = params.style;
    // Added after the two groups, so it is drawn above them, and never hidden, so its contents
    // show in both looks.
    Group& overlay = add<Group>();
    released_.insert(newPicture(context.style, style, style.defaultImage));
    pressed_.insert(newPicture(context.style, style, style.overImage));
    showPressed(false);
    addExtraContent(params.extraContent, overlay);

    const auto& overColor = style.labelColor.over;
    // With an `over` colour there are two labels, one in each group: red for `over` and no normal
    // colour gives red while pressed and black otherwise. Without it a single label in the overlay
    // serves both looks.
    if (overColor) addLabel(context, params, *overColor, pressed_);
    addLabel(context, params, style.labelColor.normal.value_or(engine::kBlack), overColor ? released_ : overlay);

    // Each effect is replaced by itself. With only a `pressEffect` given, a release still runs the
    // swap.
    setGraphics({.pressed = params.pressEffect ? params.pressEffect : [this] { showPressed(true); },
                 .released = params.releaseEffect ? params.releaseEffect : [this] { showPressed(false); }});
    setActions(params.onPress, params.onRelease, params.onEvent);
    // Comes last because the natural size is that of the pressed group, which the extra content
    // and the label above may have enlarged.
    setTouchArea(params.width, params.height, pressed_.size());
}

void ButtonBaseOld::setLabel(const std::string& label) {
    for (const auto& text : labels_) {
        if (text) text->setText(label);
    }
}

void ButtonBaseOld::addExtraContent(const ExtraContent& content, Group& overlay) {
    adopt(content.over, pressed_);
    // The normal layer gives way during a press only if there is an `over` layer to take its
    // place; otherwise it stays visible in the overlay.
    adopt(content.normal, content.over.group ? released_ : overlay);
}

void ButtonBaseOld::addLabel(const Context& context, const Params& params, engine::Color color, Group& group) {
    const ButtonStyle& style = params.style;
    const TextStyle text{style.font.value_or(kDefaultFont), style.fontSize.value_or(kDefaultFontSize), color};
    labels_.emplace_back(
        group.insert(context.style.newText({.style = text,
                                            .label = params.label,
                                            .x = style.labelXOffset,
                                            .y = style.labelYOffset,
                                            .width = style.labelWidth.value_or(0),
                                            .align = style.labelAlign.value_or(engine::TextAlign::kLeft)})));
}

void ButtonBaseOld::showPressed(bool isPressed) {
    pressed_.isVisible = isPressed;
    released_.isVisible = !isPressed;
}

}  // namespace wfkit

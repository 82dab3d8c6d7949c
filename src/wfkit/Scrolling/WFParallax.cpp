/*
 * Drives a stack of grids from one movement. Each layer's group is shifted by its share, and its
 * controller is updated right after, as the grid does not notice the shift by itself. Frames,
 * `move` and `setPosition` all take this path.
 */
#include "wfkit/Scrolling/WFParallax.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

using engine::Vec2;

namespace {

void shift(const WFParallax::Layer& layer, Vec2 offset) {
    // The group may have been removed from outside; its layer is then skipped.
    if (!layer.group) return;
    layer.group->translate(offset);
    layer.controller->update();
}

}  // namespace

// Here rather than with the other builders, so that the presentation kit includes nothing of this folder.
std::shared_ptr<WFParallax> WFStyle::newParallax(const ParallaxParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kParallaxStyles, "newParallax");
    return std::make_shared<WFParallax>(context_, *this, *style);
}

WFParallax::WFParallax(const CoreContext& context, WFStyle& style, const ParallaxStyle& description)
    : Group(context.runtime), velocity(description.velocity), orientation(description.orientation) {
    for (const ParallaxLayer& layer : description.layers) {
        const auto group = std::make_shared<Group>(runtime());
        // Turns a place counted from 1 into an index from 0; anything below 1 counts as the
        // bottom.
        insertAt(std::max(layer.zIndex, 1) - 1, group);
        layers_.push_back(
            {std::make_unique<WFGridController>(context, style, *group, layer.grid), group, layer.velocityFactor});
        shift(layers_.back(), {layer.layerXOffset, layer.layerYOffset});
    }
}

void WFParallax::move(Vec2 movement) {
    for (const Layer& layer : layers_) shift(layer, layer.velocityFactor.shareOf(movement));
}

void WFParallax::setPosition(Vec2 position) {
    const Vec2 movement = position - this->position();
    Group::setPosition(position);
    // The layers already moved with the parallax. At a factor of 0.25, a movement of 100 shifts
    // the layer back by 75, leaving 25 on the screen.
    for (const Layer& layer : layers_) shift(layer, layer.velocityFactor.shareOf(movement) - movement);
}

void WFParallax::loadPosition(Vec2 topLeft) {
    for (const Layer& layer : layers_) {
        layer.controller->finish();
        layer.controller->loadCoordinate(topLeft);
    }
}

void WFParallax::start() {
    // A second start would otherwise replace the running subscription.
    if (frames_) return;
    frames_ = runtime().events().on(engine::kEnterFrame, [this] { move(orientation * velocity); }).limitedTo(*this);
}

}  // namespace wfkit

/// Layers of scenery that slide at different speeds: each is a grid that takes its own share of a common movement.
///
///     const ParallaxStyle kSky{.layers = {{.grid = hills}, {.grid = clouds, .velocityFactor = 0.25}}, .velocity = 2};
///     insert(context.style.newParallax({.style = kSky})).start();
#pragma once

#include <memory>
#include <vector>

#include "wfkit/Presentation/StyleSheets.h"
#include "wfkit/Scrolling/WFGridController.h"

namespace wfkit {

/// A layer's share of every movement: one number, or one for each axis.
struct VelocityFactor {
    VelocityFactor(double both = 1) : x(both), y(both) {}
    VelocityFactor(double horizontal, double vertical) : x(horizontal), y(vertical) {}

    engine::Vec2 shareOf(engine::Vec2 movement) const { return {movement.x * x, movement.y * y}; }

    double x;
    double y;
};

struct ParallaxLayer {
    GridParams grid;
    /// Where the layer starts in the parallax.
    double layerXOffset = 0;
    double layerYOffset = 0;
    VelocityFactor velocityFactor;
    /// The place at which it is inserted, from 1 at the bottom: by default each layer goes under the earlier ones.
    int zIndex = 1;
};

struct ParallaxStyle {
    std::vector<ParallaxLayer> layers;
    /// Once started, it moves by `velocity` times `orientation` every frame.
    double velocity = 1;
    engine::Vec2 orientation{-1, 0};
};

struct ParallaxParams {
    StyleRef<ParallaxStyle> style = 1;
    StyleSheetRef styleSheet;
};

class WFParallax final : public engine::Group {
public:
    struct Layer {
        std::unique_ptr<WFGridController> controller;
        engine::Handle<engine::Group> group;
        VelocityFactor velocityFactor;
    };

    WFParallax(const CoreContext& context, WFStyle& style, const ParallaxStyle& description);

    double velocity;
    engine::Vec2 orientation;

    /// Moves each layer by its share; the parallax itself stays.
    void move(engine::Vec2 movement);
    /// Places the parallax, and holds each layer back so that on the screen it follows by its share only. Setting `x`
    /// and `y` moves all layers alike.
    void setPosition(engine::Vec2 position);
    /// Removes all cells. Those of a screen with its top left corner at this point come with the next movement.
    void loadPosition(engine::Vec2 topLeft);

    void start();
    void stop() { frames_.reset(); }

    /// In the order of the description.
    const std::vector<Layer>& layers() const { return layers_; }

private:
    std::vector<Layer> layers_;
    engine::Subscription frames_;
};

}  // namespace wfkit

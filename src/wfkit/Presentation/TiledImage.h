/// A picture repeated across, down or both, and centred on its position.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/Group.h"
#include "wfkit/Core/Tintable.h"
#include "wfkit/Presentation/Styles.h"

namespace wfkit {

class TiledImage : public engine::Group, public Tintable {
public:
    using TileBuilder = std::function<std::shared_ptr<engine::DisplayObject>()>;

    /// Tiles along each axis that has a size or a count. An axis with only a count keeps the tiles' own size.
    TiledImage(engine::Runtime& runtime, const TileBuilder& newTile, engine::Size cover, const Tiling& tiling = {});

    /// In the order they were made.
    const std::vector<engine::DisplayObject*>& images() const { return images_; }
    void setFillColor(engine::Color color) override;

private:
    std::vector<engine::DisplayObject*> images_;
};

/// Tiles that are sprites and play together.
class TiledSprite : public TiledImage {
public:
    TiledSprite(engine::Runtime& runtime, const std::function<std::shared_ptr<engine::Sprite>()>& newTile,
                engine::Size cover, const Tiling& tiling = {});

    void play();
    void pause();
    void setSequence(std::string_view name);
};

}  // namespace wfkit

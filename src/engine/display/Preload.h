/// Keeps a large picture loaded through the times when nothing shows it, and has a little of it decoded in every
/// frame, so that the one which does show it is not held up. It has no size and takes no touches.
#pragma once

#include <memory>
#include <utility>

#include "engine/display/DisplayObject.h"

namespace engine {

class Preload final : public DisplayObject {
public:
    Preload(Runtime& runtime, std::shared_ptr<const Texture> texture)
        : DisplayObject(runtime), texture_(std::move(texture)) {}

    std::optional<Bounds> localBounds() const override { return std::nullopt; }
    void draw(Canvas& canvas) const override;

private:
    std::shared_ptr<const Texture> texture_;
};

}  // namespace engine

/*
 * Drawing hands the held texture to the canvas for preloading only.
 */
#include "engine/display/Preload.h"

#include "engine/render/Canvas.h"

namespace engine {

void Preload::draw(Canvas& canvas) const {
    canvas.preload(*texture_);
}

}  // namespace engine

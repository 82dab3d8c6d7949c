/*
 * Repeats a tile along one axis or both by laying out runs of pieces. A run places its pieces end
 * to end until a length and a count are both met, then scales the whole run to the length. A grid
 * is a vertical run whose pieces are horizontal runs. The tiles are also noted by plain pointer as
 * they are made, and tinting and playback work through that list, so the tiles must outlive its
 * use.
 */
#include "wfkit/Presentation/TiledImage.h"

#include "wfkit/Presentation/RequireObject.h"
#include "wfkit/Presentation/WFGraphicsUtils.h"

namespace wfkit {
namespace {

using engine::DisplayObject;
using engine::Group;

/// How pieces follow each other along one axis.
struct Run {
    bool isHorizontal;
    double length;
    int leastCount;
    double offset;
    bool mirror;
    bool keepScale;

    bool applies() const { return length > 0 || leastCount > 0; }
};

/// `stalled` is the error for pieces that would never cover the length.
std::shared_ptr<Group> layOut(engine::Runtime& runtime, const Run& run, const TiledImage::TileBuilder& newPiece,
                              std::string_view stalled) {
    const auto position = run.isHorizontal ? &DisplayObject::x : &DisplayObject::y;
    const auto scale = run.isHorizontal ? &DisplayObject::xScale : &DisplayObject::yScale;
    const auto extent = [&](const DisplayObject& object) {
        return run.isHorizontal ? object.boundsInParent().width() : object.boundsInParent().height();
    };

    auto pieces = std::make_shared<Group>(runtime);
    double covered = 0;
    // A length of 100 with pieces of 30 and no offset takes four pieces, as `covered` goes 30, 60,
    // 90, 120. A higher `leastCount` adds more beyond that.
    for (int count = 0; covered < run.length || count < run.leastCount; ++count) {
        DisplayObject& piece = pieces->insert(newPiece());
        piece.setPosition({});
        piece.*position = covered;
        // Multiplying keeps the size of a scale that the builder has set. Counting starts at 0, so
        // the second, fourth and later even pieces are flipped; in a vertical run of lines that is
        // a whole line.
        if (run.mirror && count % 2 == 1) piece.*scale *= -1;
        // Pieces of 30 with an offset of -5 advance by 25. A negative step would take `covered`
        // away from the length and the loop would not end, even for a run with only a count.
        const double step = extent(piece) + run.offset;
        engine::require(step > 0, stalled);
        covered += step;
    }
    // The group is measured because `covered` includes the offset after the last piece. Four
    // pieces of 30 for a length of 100 are squeezed by 100 / 120. One piece of 30 with an offset
    // of 10 covers a length of 35 and is stretched by 35 / 30.
    if (!run.keepScale && run.length > 0 && extent(*pieces) > 0) (*pieces).*scale = run.length / extent(*pieces);
    return pieces;
}

// The cast is unchecked. It holds because the constructor of `TiledSprite` takes a builder of
// sprites and the list is filled from that builder alone.
engine::Sprite& asSprite(DisplayObject* tile) {
    return static_cast<engine::Sprite&>(*tile);
}

}  // namespace

TiledImage::TiledImage(engine::Runtime& runtime, const TileBuilder& newTile, engine::Size cover, const Tiling& tiling)
    : Group(runtime) {
    anchorChildren = true;
    const Run across{true,
                     cover.width,
                     tiling.horizontalTiles,
                     tiling.tileOffsetX,
                     tiling.mirrorHorizontally,
                     tiling.constrainScale};
    const Run down{
        false, cover.height, tiling.verticalTiles, tiling.tileOffsetY, tiling.mirrorVertically, tiling.constrainScale};
    // Both kinds of run get their tiles through this function, so the list follows the order of
    // making: in a grid, line by line.
    const auto tile = [&] {
        auto made =
            requireObject(newTile, across.applies() ? "ERROR : Style : addNewHorizontalLine - invalid tile image"
                                                    : "ERROR : Style : addNewVerticalLine - invalid tile image");
        images_.push_back(made.get());
        return made;
    };
    const auto line = [&] {
        return layOut(runtime, across, tile,
                      "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative");
    };

    // With neither axis in use this branch runs too, and inserts an empty group.
    if (!across.applies()) {
        insert(
            layOut(runtime, down, tile, "ERROR: Style : addNewVerticalLine - tileOffsetY + tile height is negative"));
    } else if (down.applies()) {
        // Each line is already fitted to the width when its height is measured. Tiles of 30 by 20
        // covering 100 by 50 without offsets give three lines of four.
        insert(layOut(runtime, down, line, "ERROR: Style : addNewBlock - tileOffsetY + line height is negative"));
    } else {
        insert(line());
    }
}

void TiledImage::setFillColor(engine::Color color) {
    for (DisplayObject* tile : images_) setGroupFillColor(*tile, color);
}

TiledSprite::TiledSprite(engine::Runtime& runtime, const std::function<std::shared_ptr<engine::Sprite>()>& newTile,
                         engine::Size cover, const Tiling& tiling)
    : TiledImage(runtime, newTile, cover, tiling) {}

void TiledSprite::play() {
    for (DisplayObject* tile : images()) asSprite(tile).play();
}

void TiledSprite::pause() {
    for (DisplayObject* tile : images()) asSprite(tile).pause();
}

void TiledSprite::setSequence(std::string_view name) {
    for (DisplayObject* tile : images()) asSprite(tile).setSequence(name);
}

}  // namespace wfkit

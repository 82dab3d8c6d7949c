/*
 * Decorates a box with a wall, a floor and one or two objects each at the top and further down.
 * Every piece has a place that remembers its picture, so a setter can exchange one piece and leave
 * the others alone. The constructor sets wall and floor first, because the objects are inserted at
 * a depth that counts on both being there.
 */
#include "game/Screens/ScreenGame/Theme.h"

#include "game/GameContext.h"
#include "game/GeneralStylesheet.h"
#include "game/Screens/ScreenGame/DecorLooks.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

/// Of the line where wall and floor meet, above the middle of the box.
constexpr double kHorizonRise = 47;
constexpr double kTopObjectFromCenter = 140;
constexpr double kBottomObjectFromEdge = 50;

constexpr double kTopEdge = 0;
constexpr double kBottomEdge = 1;

constexpr std::size_t kWallDepth = 0;
constexpr std::size_t kFloorDepth = 1;
// Each object goes in directly above the floor and pushes earlier ones up, so a newly set object
// lies beneath those already there.
constexpr std::size_t kObjectDepth = 2;

// The style's name serves twice, for its own sheet and for the picture in it.
wfkit::ImageRecord imageOf(DecorStyle style) {
    const std::string name = imageNameOf(style);
    return {sheetIn(gameResourcesFolder, "Theme" + name), name};
}

}  // namespace

Theme::Theme(const GameContext& context, const StyleRecord& styles, engine::Bounds box, Objects objects)
    : Group(context.runtime), context_(context), box_(box) {
    setWall(styles.wallStyle);
    setFloor(styles.floorStyle);
    const int count = objects == Objects::kPairs ? 2 : 1;
    for (int index = 1; index <= count; ++index) setTopObject(styles.topObjectStyle, index);
    for (int index = 1; index <= count; ++index) setBottomObject(styles.bottomObjectStyle, index);
}

void Theme::setWall(DecorStyle style) {
    setStrip(gameWall_, style, kBottomEdge, kWallDepth);
}

void Theme::setFloor(DecorStyle style) {
    setStrip(gameFloor_, style, kTopEdge, kFloorDepth);
}

// `index` counts from 1, left first. In a box from 0 to 480 the two stand at 100 and 380.
void Theme::setTopObject(DecorStyle style, int index) {
    const double objectX = box_.center().x + (index == 1 ? -kTopObjectFromCenter : kTopObjectFromCenter);
    setObject(gameTopObjects_.at(index - 1), style, kTopEdge, {objectX, box_.yMin});
}

// Here the first is on the right, so single objects at top and bottom stand on opposite sides: in
// a box from 0 to 480 at 430, and the second at 50. Their lower edge is at the box's middle, 47
// below the horizon and so on the floor.
void Theme::setBottomObject(DecorStyle style, int index) {
    const double objectX = index == 1 ? box_.xMax - kBottomObjectFromEdge : box_.xMin + kBottomObjectFromEdge;
    setObject(gameBottomObjects_.at(index - 1), style, kBottomEdge, {objectX, box_.center().y});
}

// Wall and floor share one line, the wall hanging above it by its bottom edge and the floor
// starting at its top edge. In a box 320 high it lies at 160 - 47 = 113.
void Theme::setStrip(Place& place, DecorStyle style, double edge, std::size_t depth) {
    const auto strip = context_.style.newTiledImage({.image = imageOf(style), .width = box_.width()});
    strip->anchorY = edge;
    strip->setPosition(box_.center() - engine::Vec2{0, kHorizonRise});
    engine::remove(place);
    insertAt(depth, strip);
    place = strip;
}

void Theme::setObject(Place& place, DecorStyle style, double edge, engine::Vec2 at) {
    engine::remove(place);
    // Checked after the removal, so that choosing no style takes the old object away.
    if (style.isNone()) return;
    const auto object = context_.style.newImage(imageOf(style));
    object->anchorY = edge;
    object->setPosition(at);
    insertAt(kObjectDepth, object);
    place = object;
}

}  // namespace game

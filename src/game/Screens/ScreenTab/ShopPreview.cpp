/*
 * Draws a small shop from the same theme, counter and trays that the game screen uses, so that
 * decor can be seen before a day starts. The constructor lays the pieces out once from the styles
 * in the game's configuration. After that, show changes only the piece whose slot has a new style
 * and notes the style for the next comparison.
 */
#include "game/Screens/ScreenTab/ShopPreview.h"

#include "engine/display/Image.h"
#include "game/GameContext.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenGame/Counter/Counter.h"
#include "game/Screens/ScreenGame/DecorLooks.h"
#include "game/Screens/ScreenGame/Theme.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"

namespace game {

using engine::Vec2;
using ScreenTabStyles::kTabSize;

namespace {

// Each piece is scaled by itself, while positions are in the tab's own units. Sizes given to a
// piece are therefore divided by this: a room 385 / 0.75 = 513.3 wide comes out 385 wide again.
constexpr double kScale = 0.75;
// Half the tab's size, 192.5 by 92.5. The origin is in the middle, so the top left corner is at
// -kCorner.
constexpr Vec2 kCorner{kTabSize.width / 2, kTabSize.height / 2};
/// Before it is scaled.
constexpr engine::Bounds kRoom{0, 0, kTabSize.width / kScale, 200 / kScale};
// Measured from the left edge before scaling: 40 becomes 40 * 0.75 - 192.5 = -162.5.
constexpr double kTrayXs[] = {40, 105, 170};
constexpr double kTraysY = kCorner.y - 25;

}  // namespace

// The pieces go in from back to front: theme, counter, then trays.
ShopPreview::ShopPreview(const GameContext& context)
    : Container(context.runtime, kTabSize), styles_(context.gameManager.getGameConfigurations().styleData) {
    const auto place = [](DisplayObject& piece, Vec2 position) {
        piece.setScale(kScale);
        piece.setPosition(position);
    };

    add<engine::Rect>(kTabSize);
    theme_ = add<Theme>(context, styles_, kRoom, Theme::Objects::kSingle);
    place(*theme_, -kCorner - Vec2{0, 1});
    counter_ = add<Counter>(context, styles_, Vec2{0, kCorner.y}, kRoom.width());
    place(*counter_, {0, kCorner.y - 80});

    for (const double trayX : kTrayXs) {
        trays_.push_back(&insert(newProductTray(context, styles_.trayStyle)));
        place(*trays_.back(), {trayX * kScale - kCorner.x, kTraysY});
    }
    beverageTray_ = insert(newBeverageTray(context, styles_.beveragesTrayStyle));
    place(*beverageTray_, {kCorner.x - 55, kTraysY});
}

// Does nothing if the slot already has this style. Otherwise the style is stored first, so that
// asking for it again costs nothing.
void ShopPreview::show(DecorStyle style) {
    if (styles_[style.slot] == style) return;
    styles_.set(style);
    switch (style.slot) {
        case StyleSlot::kWall: theme_->setWall(style); break;
        case StyleSlot::kFloor: theme_->setFloor(style); break;
        case StyleSlot::kTopObject: theme_->setTopObject(style); break;
        case StyleSlot::kBottomObject: theme_->setBottomObject(style); break;
        case StyleSlot::kGlass: counter_->setGlassColor(style); break;
        case StyleSlot::kCounter: counter_->setCounterColor(style); break;
        // The three product trays share one style and are tinted together.
        case StyleSlot::kTray:
            for (engine::Image* tray : trays_) tray->fillColor = tintOf(style);
            break;
        case StyleSlot::kBeveragesTray: beverageTray_->fillColor = tintOf(style); break;
    }
}

}  // namespace game

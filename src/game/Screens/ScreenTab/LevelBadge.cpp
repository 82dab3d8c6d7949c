/*
 * Shows the level number beside a small medal, and on a level notification swaps the number first
 * and lets the medal follow from within that swap.
 */
#include "game/Screens/ScreenTab/LevelBadge.h"

#include "game/GameContext.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "game/Utils/ExperienceMeter.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

LevelBadge::LevelBadge(const GameContext& context)
    : Group(context.runtime),
      WFGameObject(context, kGameObjectNotifications),
      level_(context.experienceManager.getCurrentLevel()) {
    using namespace ScreenTabStyles;
    insert(context.style.newImage({tabImageSheet, "label_level"}));
    insert(context.style.newText({.style = text::Level, .label = "LEVEL", .x = 16, .y = -7}));
    number_ =
        insert(context.style.newText({.style = text::LevelAmount, .label = std::to_string(level_), .x = 16, .y = 5}));
    medal_ = add<Medal>(context, 0.6);
    medal_->x = -20;
}

void LevelBadge::onStart() {
    observe(updateLevelNotification, [this](int level) { showLevel(level); });
}

void LevelBadge::showLevel(int level) {
    // Stores the new level and stops if it is the old one. ContentEndGameTab announces the level
    // when it stops, changed or not, and without this the number would swell for nothing.
    if (std::exchange(level_, level) == level) return;
    // The medal waits for the moment the number is invisible, 400 ms in, so that both change
    // together.
    swapText(*this, *number_, {.text = std::to_string(level), .onSwap = [this, level] { medal_->update(level); }});
}

}  // namespace game

/*
 * Provides two effects for a new level. A text swap runs as two tweens of 400 ms, the second
 * started by the end of the first, with the text replaced in between while the label is invisible.
 * A medal replaces its image when the level brings a different badge, and animates that change in
 * update but not when it is first built.
 */
#include "game/Screens/ScreenTab/LevelEffects.h"

#include "engine/Runtime.h"
#include "game/GameContext.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

constexpr double kSwollen = 1.5;
constexpr engine::Millis kHalfSwap = 400ms;

}  // namespace

void swapText(wfkit::WFTransition& owner, wfkit::ShadowText& label, TextSwap swap) {
    // Runs after swapText has returned, so the swap is copied. Owner and label are held by
    // reference and must live until the tweens are over.
    const auto comeBack = [&owner, &label, swap] {
        label.setText(swap.text);
        owner.transitionTo(
            label, {.xScale = 1, .yScale = 1, .alpha = 1, .time = kHalfSwap, .transition = engine::easing::outExpo});
        if (swap.onSwap) swap.onSwap();
    };
    owner.transitionTo(label, {.xScale = kSwollen,
                               .yScale = kSwollen,
                               .alpha = 0,
                               .time = kHalfSwap,
                               .delay = swap.delay,
                               .transition = engine::easing::inExpo,
                               .onComplete = comeBack});
}

Medal::Medal(const GameContext& context, double scale) : Group(context.runtime), context_(context), scale_(scale) {
    // Calls show directly, so the first medal appears without the stamping effect.
    show(context.experienceManager.getCurrentLevel());
}

void Medal::update(int level) {
    if (!show(level)) return;
    // These are the starting values; the tween ends at the scale show has just set, for example
    // from 1.5 down to 0.6 on the level badge.
    runtime().tweens().from(
        *image_,
        {.xScale = kSwollen, .yScale = kSwollen, .alpha = 0, .time = 500ms, .transition = engine::easing::outCirc});
}

bool Medal::show(int level) {
    const std::optional<MedalRecord> medal = ExperienceManager::getBadgeForLevel(level);
    // A level without a medal keeps the image already there, and levels that share a badge do not
    // redraw it.
    if (!medal || medal->badge == badge_) return false;
    // badge_ is a view, so the text behind it has to outlive the medal.
    badge_ = medal->badge;
    // The old image has to go first, or the medals would pile up in the group.
    engine::remove(image_);
    image_ = insert(context_.style.newImage({ScreenTabStyles::tabImageSheet, std::string(medal->imageName)}));
    image_->setScale(scale_);
    return true;
}

}  // namespace game

/*
 * Takes a patty from raw to done to burnt with a state machine, in which the end of one fade is
 * the input that starts the next. All fades share one tween name, so lifting a patty or laying it
 * down again only pauses or resumes that name. The slot is stored before the machine starts,
 * because the fades read their times from it and report each new state to it.
 */
#include "game/Screens/ScreenGame/Meat.h"

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/Counter/GrillSlot.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "wfkit/Presentation/WFAudio.h"

namespace game {

using enum MeatState;

namespace {

constexpr std::string_view kCookTween = "cook";
/// How much of the cooked look is left at the moment a patty counts as burnt, and how long that takes to go.
constexpr double kDoneAlphaWhenBurnt = 0.4;
constexpr engine::Millis kCharTime = 1000ms;

}  // namespace

// Later insertions lie on top, so burnt, done, raw is the drawing order. It follows the order in
// which the members are declared, which therefore can't be changed on its own.
Meat::Meat(const GameContext& context, ProductType type)
    : Group(context.runtime),
      WFGameObject(context, kGameObjectNotifications),
      context_(context),
      type_(type),
      burnt_(insert(takeProductImage(context.imageCache, type, ProductLook::kBurnt))),
      done_(insert(takeProductImage(context.imageCache, type, ProductLook::kDone))),
      raw_(insert(takeProductImage(context.imageCache, type))),
      cooking_(describeCooking()) {
    // Covered until the patty cooks, they would only triple what a tray of patties costs to draw.
    burnt_.isVisible = done_.isVisible = false;
}

Meat::Machine::Description Meat::describeCooking() {
    using enum Input;
    return {.initialState = kMeatStateNone,
            .states = {
                {.state = kMeatStateNone, .transitionTable = {{kMeatInputRaw, kMeatStateRaw}}},
                {.state = kMeatStateRaw,
                 .onEnter = [this] { fry(); },
                 .transitionTable = {{kMeatInputDone, kMeatStateDone}}},
                {.state = kMeatStateDone,
                 .onEnter = [this] { darken(); },
                 .transitionTable = {{kMeatInputBurnt, kMeatStateBurnt}}},
                {.state = kMeatStateBurnt, .onEnter = [this] { burn(); }},
            }};
}

// The first call starts the machine, and `cook` then tells the slot the state. Later calls must
// tell a possibly different slot themselves. A fade under way keeps the time it began with, so the
// new slot's burn time counts only if the patty turns done there.
void Meat::startCooking(GrillSlot& slot) {
    currentGrillSlot_ = slot;
    if (state() == kMeatStateNone) return gameObject_start();
    slot.updateIndicator(state());
    resumeTransition(kCookTween);
}

void Meat::stopCooking() {
    currentGrillSlot_.reset();
    pauseTransition(kCookTween);
}

// The state stays `kMeatStateNone`, so `isCooked` is still false for such a patty.
void Meat::setMeatDone() {
    raw_.isVisible = false;
    done_.isVisible = true;
}

// Removal comes last: the parent owns the patty, so its members must not be used after that.
void Meat::destroyMeat() {
    gameObject_stop();
    for (ProductImage* image : {&burnt_, &done_, &raw_}) context_.imageCache.recycle(*image);
    removeSelf();
}

void Meat::onStart() {
    cooking_.transitionWithInput(Input::kMeatInputRaw);
}

void Meat::onResume() {
    // The day's resume has just woken every tween, also that of a patty which is off the grill.
    if (!currentGrillSlot_) pauseTransition(kCookTween);
}

void Meat::fry() {
    // From here on the raw picture turns transparent, and the done one has to show through it.
    burnt_.isVisible = done_.isVisible = true;
    context_.audio.playSound(kSFXBurgerFry);
    cook(raw_, {.alpha = 0, .time = currentGrillSlot_->cookTime(), .onComplete = [this] {
                    context_.audio.playSound(kSFXBurgerReadyAlarm);
                    cooking_.transitionWithInput(Input::kMeatInputDone);
                }});
}

// The grace time comes on top of the slot's burn time: with a burn time of 5000 ms the patty
// counts as burnt 8000 ms after it was done.
void Meat::darken() {
    const auto turnBurnt = [this] {
        context_.audio.playSound(kSFXBurgerBurningAlarm);
        cooking_.transitionWithInput(Input::kMeatInputBurnt);
    };
    cook(done_, {.alpha = kDoneAlphaWhenBurnt,
                 .time = currentGrillSlot_->burnTime(),
                 .delay = kGraceTime,
                 .onComplete = turnBurnt});
}

// Takes the done picture from the 0.4 that `darken` left down to nothing. No input follows, as
// burnt is the last state.
void Meat::burn() {
    cook(done_, {.alpha = 0, .time = kCharTime});
}

void Meat::cook(ProductImage& fading, engine::TweenParams fade) {
    currentGrillSlot_->updateIndicator(state());
    transitionTo(fading, std::move(fade), kCookTween);
}

}  // namespace game

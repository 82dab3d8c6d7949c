/*
 * Opens the lid when something begins to overlap a sensor at the can, and closes it on a collision
 * event of any other phase.
 */
#include "game/Screens/ScreenGame/Counter/TrashCan.h"

#include "engine/Runtime.h"
#include "game/GameContext.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

TrashCan::TrashCan(const GameContext& context)
    : Group(context.runtime),
      WFGameObject(context, kGameObjectNotifications),
      lid_(insert(context.style.newStateImage<Lid>(
          {.sheet = ScreenGameStyles::kGameSheet,
           .states = {{Lid::kOpen, "bt_garbage_pressed"}, {Lid::kClose, "bt_garbage_notpressed"}},
           .initialState = Lid::kClose}))) {
    // A sensor reports overlaps without pushing anything away. The box is 58 wide and 50 high.
    const engine::Fixture opening{
        .shape = {{-30, -10}, {28, -10}, {28, 40}, {-30, 40}}, .isSensor = true, .filter = kTrashCanFilter};
    runtime().physics().addBody(*this, engine::BodyType::kStatic, {opening});
}

// The subscription lives in overlaps_, which pausing and stopping reset, so collisions leave the
// lid alone until the next start or resume.
void TrashCan::watchOverlaps() {
    overlaps_ = on(engine::kCollision, [this](const engine::CollisionEvent& event) {
        lid_.setImageState(event.phase == engine::CollisionEvent::Phase::kBegan ? Lid::kOpen : Lid::kClose);
    });
}

}  // namespace game

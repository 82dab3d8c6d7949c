/*
 * A patty enters through addProduct, whether dropped from elsewhere or returned by the slot's own
 * hand through putItemBack, and leaves through takeItem. meat_ is set only while the patty lies
 * here, and canGive and canPlaceProduct both rest on that handle. The lamp's image state doubles
 * as the record of which emitter is running, and updateIndicator moves the two together.
 */
#include "game/Screens/ScreenGame/Counter/GrillSlot.h"

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Presentation/WFParticleLoader.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

using enum MeatState;

namespace {

constexpr DragParams kDrag{.handSize = {60, 60}, .filter = kGrillHandFilter, .sound = kSFXChooseBread};
constexpr engine::Vec2 kRestPosition{0, 5};
constexpr engine::Vec2 kLampPosition{0, 26};
constexpr double kHighlight = 0.2;
constexpr std::string_view kEmitterFadeIn = "emitterFadeIn";
constexpr engine::Millis kEmitterFadeInTime = 2000ms;

wfkit::StateImageParams<MeatState> describeLamp() {
    return {.sheet = ScreenGameStyles::kGameSheet,
            .states = {{kMeatStateNone, "plate_lightoff"},
                       {kMeatStateRaw, "plate_lightraw"},
                       {kMeatStateDone, "plate_lightdone"},
                       {kMeatStateBurnt, "plate_lightburnt"}},
            .initialState = kMeatStateNone};
}

}  // namespace

GrillSlot::GrillSlot(const GameContext& context, engine::Millis cookTime, engine::Image& plate)
    : DragSource(context, kDrag),
      cookTime_(cookTime),
      burnTime_(GameConstants::of(context).kMeatBurnTime),
      plate_(plate),
      indicator_(insert(context.style.newStateImage(describeLamp()))),
      meatLayer_(add<Group>()) {
    itemLatchable().target = this;
    indicator_.setPosition(kLampPosition);
    // Fat spits from under the patty; steam and smoke rise over it.
    addEmitter(kMeatStateRaw, "assets/Particles/EmitterFry.json");
    meatLayer_.toFront();
    addEmitter(kMeatStateDone, "assets/Particles/EmitterDone.json");
    addEmitter(kMeatStateBurnt, "assets/Particles/EmitterBurnt.json");
}

void GrillSlot::addEmitter(MeatState state, const std::string& filePath) {
    engine::Emitter& emitter = insert(wfkit::WFParticleLoader::newEmitter(context_, {.filePath = filePath}));
    emitter.stop();
    emitters_.emplace(state, &emitter);
}

engine::Vec2 GrillSlot::restPoint() const {
    return localToContent(kRestPosition);
}

void GrillSlot::updateIndicator(MeatState state) {
    // The old emitter is looked up by the lamp's present state, so this must come before
    // setImageState. kMeatStateNone has no emitter, hence find here and the early return below.
    // From raw to done, the fry emitter stops, the lamp changes, and the done emitter fades in
    // from 0 to 1 over 2000 ms.
    if (const auto current = emitters_.find(*indicator_.imageState()); current != emitters_.end()) {
        current->second->stop();
    }
    indicator_.setImageState(state);
    if (state == kMeatStateNone) return;

    engine::Emitter& emitter = *emitters_.at(state);
    emitter.alpha = 0;
    transitionTo(emitter, {.alpha = 1, .time = kEmitterFadeInTime}, kEmitterFadeIn);
    emitter.start();
}

bool GrillSlot::canPlaceProduct(Product product) const {
    // A patty on its way back keeps its place.
    return attracts(product) && !meat_ && !carriedItem();
}

bool GrillSlot::addProduct(Product product) {
    // The check also ensures that patty() is not null where it is dereferenced below.
    if (!canPlaceProduct(product)) return false;
    meat_ = meatLayer_.insert(*product.patty());
    meat_->setPosition({});
    meat_->startCooking(*this);
    updateHand();
    context_.notifications.notify(kUpdateGrillSoundNotification);
    return true;
}

void GrillSlot::highlight(bool on) {
    plate_.brightness = on ? kHighlight : 0;
}

engine::DisplayObject& GrillSlot::takeItem() {
    // meat_ is emptied first, so whoever answers the notification below finds meat() null. The
    // dereference relies on canGive having been checked.
    Meat& patty = *std::exchange(meat_, {});
    patty.stopCooking();
    updateIndicator(kMeatStateNone);
    context_.notifications.notify(kUpdateGrillSoundNotification);
    return patty;
}

void GrillSlot::putItemBack(engine::DisplayObject& item) {
    // addProduct refuses while carriedItem is set, and its answer is dropped here, so the hand
    // must have let go of the patty before this call.
    addProduct(Product(item));
}

void GrillSlot::onStop() {
    if (meat_) meat_->gameObject_stop();
}

}  // namespace game

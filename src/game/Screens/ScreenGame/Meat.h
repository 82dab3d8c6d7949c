/// A patty. It cooks only while it lies on a grill slot and the day is not paused, and keeps its progress when it is
/// lifted. Three pictures lie on top of each other, burnt, done and raw, and cooking fades the upper ones away.
#pragma once

#include "engine/display/Group.h"
#include "game/Configs/ProductTypes.h"
#include "wfkit/Core/WFGameObject.h"

namespace game {

class GrillSlot;
class ProductImage;
struct GameContext;

enum class MeatState { kMeatStateNone, kMeatStateRaw, kMeatStateDone, kMeatStateBurnt };

class Meat final : public engine::Group, public wfkit::WFGameObject {
public:
    /// How long a patty stays at its best before it begins to darken.
    static constexpr engine::Millis kGraceTime = 3000ms;

    Meat(const GameContext& context, ProductType type);

    ProductType type() const { return type_; }
    MeatState state() const { return cooking_.state(); }
    /// Done or burnt: fit to go on a burger.
    bool isCooked() const { return state() == MeatState::kMeatStateDone || state() == MeatState::kMeatStateBurnt; }

    /// Begins, or goes on from where it was lifted, at the slot's pace.
    void startCooking(GrillSlot& slot);
    void stopCooking();
    /// Only looks done, for an order balloon.
    void setMeatDone();
    /// Returns its pictures to the pool and removes it.
    void destroyMeat();

private:
    enum class Input { kMeatInputRaw, kMeatInputDone, kMeatInputBurnt };
    using Machine = wfkit::WFStateMachine<MeatState, Input>;

    void onStart() override;
    void onResume() override;

    Machine::Description describeCooking();
    void fry();
    void darken();
    void burn();
    void cook(ProductImage& fading, engine::TweenParams fade);

    const GameContext& context_;
    const ProductType type_;
    ProductImage& burnt_;
    ProductImage& done_;
    ProductImage& raw_;
    Machine cooking_;
    engine::Handle<GrillSlot> currentGrillSlot_;
};

}  // namespace game

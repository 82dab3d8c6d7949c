/// One place on the grill. It takes a raw patty, cooks it, shows how far it is with a lamp and with fat, steam or
/// smoke, and lets it be dragged off again at any time.
#pragma once

#include <map>

#include "engine/display/Emitter.h"
#include "game/Screens/ScreenGame/Counter/DragSource.h"
#include "game/Screens/ScreenGame/Meat.h"
#include "wfkit/Presentation/StateImage.h"

namespace game {

class GrillSlot final : public DragSource, public DropTarget {
public:
    /// All the slots of a grill share the `plate`, and light the whole of it.
    GrillSlot(const GameContext& context, engine::Millis cookTime, engine::Image& plate);

    /// Null while the slot is empty or its patty is in the hand.
    Meat* meat() const { return meat_.get(); }
    engine::Millis cookTime() const { return cookTime_; }
    engine::Millis burnTime() const { return burnTime_; }
    engine::Vec2 restPoint() const override;

    void updateIndicator(MeatState state);
    const wfkit::StateImage<MeatState>& indicator() const { return indicator_; }

    bool attracts(Product product) const override { return product.patty() != nullptr; }
    const engine::DisplayObject* getReferenceObject() const override { return this; }
    bool canPlaceProduct(Product product) const override;
    bool addProduct(Product product) override;
    void highlight(bool on) override;

private:
    bool canGive() const override { return meat() != nullptr; }
    engine::DisplayObject& takeItem() override;
    void putItemBack(engine::DisplayObject& item) override;
    void onStop() override;

    void addEmitter(MeatState state, const std::string& filePath);

    const engine::Millis cookTime_;
    const engine::Millis burnTime_;
    engine::Image& plate_;
    wfkit::StateImage<MeatState>& indicator_;
    engine::Group& meatLayer_;
    std::map<MeatState, engine::Emitter*> emitters_;
    engine::Handle<Meat> meat_;
};

}  // namespace game

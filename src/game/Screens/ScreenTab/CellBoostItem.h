/// One boost: locked below its level, bought by its price tag, and taken off again, for its price, by a tap.
#pragma once

#include "game/Screens/ScreenTab/ScreenTabData.h"
#include "game/Utils/PopupRequest.h"
#include "wfkit/Presentation/WFStateButton.h"

namespace wfkit {
struct WFProduct;
}

namespace game {

class CellBoostItem final : public engine::Group {
public:
    enum class State { kInitial, kSelected, kLocked };

    /// With `flip` its information balloon reaches to the left.
    CellBoostItem(const GameContext& context, const BoostParams& params, bool flip);

    Boost boost() const { return params_.boost; }
    State state() const { return cellButton_->currentState(); }
    const engine::DisplayObject& cellButton() const { return *cellButton_; }
    const wfkit::Button& priceButton() const { return *priceButton_; }
    /// The player has reached it and has not been told yet.
    bool isNewUnlock() const;

private:
    State savedState() const;
    void setState(State state);
    int price() const;

    void explain();
    void explainLock();
    void buy();
    void takeOff();

    const GameContext& context_;
    const BoostParams& params_;
    const wfkit::WFProduct& product_;
    const Currency currency_;
    const bool flip_;
    engine::Handle<wfkit::StateButton<State>> cellButton_;
    engine::Handle<wfkit::Button> priceButton_;
};

}  // namespace game

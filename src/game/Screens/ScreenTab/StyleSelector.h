/// The control of one decor slot. Closed it is a balloon; open it pages through the slot's styles. Every style that it
/// shows goes to the preview, and one that the player owns, or then buys, is saved at once.
#pragma once

#include <functional>
#include <vector>

#include "game/Screens/ScreenTab/ScreenTabData.h"

namespace wfkit {
struct WFProduct;
}

namespace game {

class Selector;
class StyleSelector;

/// A closed selector has been tapped. Opening it is up to the tab.
inline constexpr wfkit::Notification<const StyleSelector&> selectorButtonNotification{"selectorButtonNotification"};

class StyleSelector final : public engine::Group {
public:
    enum class State { kButtonState, kSelectorState };
    using Preview = std::function<void(DecorStyle)>;

    StyleSelector(const GameContext& context, const StyleSelectorParams& params, Preview setItemFunction);

    StyleSlot slot() const { return params_.key; }
    State currentState() const { return currentState_; }
    /// Closing goes back to the saved style.
    void setState(State state);

    const Selector& picker() const { return *picker_; }
    DecorStyle shownStyle() const;

private:
    void addClosedButton();
    void addPicker();
    const wfkit::ButtonStyle& balloonStyle() const;
    std::shared_ptr<engine::DisplayObject> newItem(DecorStyle style);

    /// Null for "none".
    const wfkit::WFProduct* productOf(DecorStyle style) const;
    bool isOwned(DecorStyle style) const;
    int priceOf(DecorStyle style) const;
    int savedIndex() const;

    void onShown(DecorStyle style);
    void buy(DecorStyle style);

    const GameContext& context_;
    const StyleSelectorParams params_;
    const std::vector<DecorStyle> itemList_;
    const Preview setItemFunction_;
    engine::Group& closedGroup_;
    engine::Handle<Selector> picker_;
    State currentState_ = State::kButtonState;
};

}  // namespace game

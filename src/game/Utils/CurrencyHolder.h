/// The counter of the player's coins or diamonds. While it runs it counts to each new balance; when enabled, a tap asks
/// for the shop.
#pragma once

#include "engine/display/Group.h"
#include "game/Utils/PopupRequest.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFGameObject.h"

namespace wfkit {
class UpdatableText;
}

namespace game {

struct CurrencyHolderParams {
    /// False only shows the balance.
    bool initialState = true;
    wfkit::LifecycleNotifications gameObjectNotifications;
};

class CurrencyHolder final : public engine::Group, public wfkit::WFGameObject {
public:
    /// Centred on its origin.
    CurrencyHolder(const wfkit::Context& context, Currency currency, const CurrencyHolderParams& params = {});

    Currency currency() const { return currency_; }
    const wfkit::UpdatableText& text() const { return *text_; }
    void updateAmount();

private:
    void onStart() override;

    double balance() const;
    void askForShop();

    const wfkit::Context& context_;
    const Currency currency_;
    engine::Handle<wfkit::UpdatableText> text_;
};

}  // namespace game

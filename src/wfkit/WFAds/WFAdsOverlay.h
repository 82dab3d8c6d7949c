/// The frame around a full-screen advertisement of the older kind, shown as an overlay scene: a close button and, until
/// it is owned, a button that buys the product that removes advertisements. Whoever registers the scene supplies the
/// advertisement itself.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Scenes.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Callback.h"

namespace wfkit {

struct WFProduct;

class WFAdsOverlay final : public engine::Scene {
public:
    struct Hooks {
        /// In content coordinates.
        Callback<engine::Bounds> showFullWebView;
        Callback<> hideFull;
    };

    WFAdsOverlay(const Context& context, Hooks hooks);

    void onEnter(const engine::SceneParams* params) override;

private:
    void addCloseButton();
    void addRemoveAdsButton(const WFProduct& product);
    void buy(const WFProduct& product);
    void close();

    const Context& context_;
    const Hooks hooks_;
    engine::Subscriptions purchaseOutcomes_;
};

}  // namespace wfkit

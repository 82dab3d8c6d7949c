/// The one native network of the older interface. It tells neither of clicks nor of closes, and has no use for screens.
/// Without its kit it does nothing, and answers nothing.
#pragma once

#include "wfkit/Core/CoreContext.h"
#include "wfkit/WFNatives/WFInterstitialModule.h"

namespace engine {
class LeadboltNetwork;
}

namespace wfkit {

class WFLeadbolt final : public WFInterstitialModule {
public:
    explicit WFLeadbolt(const CoreContext& context);

    /// Only the first call counts, even when it throws for want of "appId".
    void init(JsonView networkParams, Callback<> didClick, Callback<> didClose) override;
    void showInterstitial(const std::string& screen, Callback<bool> loaded) override;
    void interstitialEnabled(bool enabled) override;
    void cacheScreen(const std::string& screen) override;

private:
    const CoreContext& context_;
    engine::LeadboltNetwork* const plugin_;
    bool isStarted_ = false;
    Callback<bool> pendingShow_;
};

}  // namespace wfkit

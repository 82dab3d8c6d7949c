/// A loading screen for a content stack: the launch picture under a small animation. It takes every touch, and after a
/// fixed time pops itself and calls back. Stopped earlier, it calls nobody.
#pragma once

#include "wfkit/Presentation/WFContentStack.h"

namespace wfkit {

class WFContentLoading final : public Content {
public:
    WFContentLoading(WFContentStack& contentStack, const LoadingConfig& params);

    bool isActive() const { return active_; }
    void deactivate() { active_ = false; }
    void finish();

private:
    void onStart() override;
    void onStop() override { deactivate(); }

    const engine::Millis loadingTime_;
    const std::function<void()> callback_;
    bool active_ = false;
};

}  // namespace wfkit

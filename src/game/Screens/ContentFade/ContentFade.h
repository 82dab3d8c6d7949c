/// A coloured overlay that covers the screen and clears it again, with touches locked, and then pops itself. A phase
/// without a time ends on the next step, and one that is cut short ends as if it had run.
#pragma once

#include <functional>
#include <optional>

#include "wfkit/Context.h"
#include "wfkit/Presentation/Content.h"

namespace game {

enum class FadeOverlayType { kFadeOverlay, kWhiteFadeOverlay };

struct FadeParams {
    double initialAlpha = 0;
    std::optional<engine::Millis> fadeInTime;
    double fadeInAlpha = 1;
    std::optional<engine::Millis> fadeOutTime;
    double fadeOutAlpha = 0;
    /// Between the two phases.
    std::function<void()> onFadeIn;
    /// When the fade has left the stack.
    std::function<void()> onFadeOut;
    FadeOverlayType fadeOverlayType = FadeOverlayType::kFadeOverlay;
};

class ContentFade final : public wfkit::Content {
public:
    ContentFade(wfkit::WFContentStack& contentStack, const wfkit::Context& context, FadeParams params = {});

    /// During the first phase.
    bool isActive() const { return active_; }
    void deactivate() { active_ = false; }

private:
    void onStart() override;
    void onStop() override;

    void finish();
    void runPhase(std::optional<engine::Millis> time, double targetAlpha, std::function<void()> then);

    const FadeParams params_;
    bool active_ = false;
    bool isStopped_ = false;
};

}  // namespace game

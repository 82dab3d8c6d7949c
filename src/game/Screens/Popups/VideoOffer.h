/// The coin shop's offer of coins for watching a video, three times a day. It slides in from the left edge of the
/// screen when it starts, and then keeps its button and its count up to date.
#pragma once

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFGameObject.h"
#include "wfkit/Economy/WFTrialsManager.h"
#include "wfkit/Presentation/WFStateButton.h"
#include "wfkit/Presentation/WFText.h"

namespace game {

class VideoOffer final : public engine::Group, public wfkit::WFGameObject {
public:
    /// For a parent whose origin is the centre of the screen.
    explicit VideoOffer(const wfkit::Context& context);

    bool isEnabled() const { return button_->currentState(); }
    void slideOut();

private:
    void onStart() override;

    double hiddenX() const;
    void updateVideoOffer();
    void showIncentivizedOffer();

    const wfkit::Context& context_;
    wfkit::WFTrialsManager allowance_;
    engine::Handle<wfkit::StateButton<bool>> button_;
    engine::Handle<wfkit::ShadowText> counter_;
};

}  // namespace game

/// The placeholder that a stack shows for a content that cannot be built, and the smallest complete content: it fades
/// in, and a touch fades it out.
#pragma once

#include "wfkit/Presentation/Content.h"

namespace wfkit {

class WFDefaultContent final : public Content {
public:
    explicit WFDefaultContent(WFContentStack& contentStack);

    bool isActive() const { return static_cast<bool>(touches_); }
    void deactivate() { touches_.reset(); }
    void finish();

private:
    void onStart() override;
    void onStop() override { deactivate(); }

    /// With the stack's touch locked until the fade is over, however it ends.
    void fadeTo(double targetAlpha, std::function<void()> then = {});

    engine::Subscription touches_;
};

}  // namespace wfkit

/// The mark that pulses on the upgrades tab's button while an upgrade waits to be claimed.
#pragma once

#include "engine/display/Group.h"
#include "wfkit/Core/WFGameObject.h"

namespace game {

struct GameContext;

/// An upgrade has finished, or has been claimed or hurried.
inline constexpr wfkit::Notification<> updateAlertNotification{"updateAlertNotification"};

class UpgradeAlert final : public engine::Group, public wfkit::WFGameObject {
public:
    /// It does not come up while `tabButtons` are hidden.
    UpgradeAlert(const GameContext& context, const engine::DisplayObject& tabButtons);

private:
    void onStart() override;
    void evaluate();
    void activate();
    void deactivate();

    const GameContext& context_;
    const engine::DisplayObject& tabButtons_;
};

}  // namespace game

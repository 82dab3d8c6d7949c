/// Logs the player in to the social network and out of it, and shows under which name. While it runs it shows whatever
/// the service announces: pressing its button changes nothing by itself.
#pragma once

#include "engine/display/Group.h"
#include "game/GameContext.h"
#include "wfkit/Core/JsonView.h"
#include "wfkit/Core/WFGameObject.h"
#include "wfkit/Presentation/WFStateButton.h"
#include "wfkit/Presentation/WFText.h"

namespace game {

class FacebookConnector final : public engine::Group, public wfkit::WFGameObject {
public:
    /// A longer line is shrunk to this.
    static constexpr double kMaxWidth = 180;

    /// Anchored as one block.
    explicit FacebookConnector(const GameContext& context, const wfkit::LifecycleNotifications& notifications = {});

private:
    void onStart() override;

    void logIn();
    void logOut();
    void showProfile(wfkit::JsonView profile);

    const GameContext& context_;
    /// Its state is whether the player is logged in.
    engine::Handle<wfkit::StateButton<bool>> connectButton_;
    engine::Handle<wfkit::ShadowText> userName_;
};

}  // namespace game

/// The player's switches, the restoring of purchases, the reset of the game and the social-network login.
#pragma once

#include "game/Screens/FadingScene.h"

namespace game {

class Background;
class FacebookConnector;

class ScreenSettings final : public FadingScene {
public:
    explicit ScreenSettings(const GameContext& context);

    void onEnter(const engine::SceneParams* params) override;
    void onExit() override;

private:
    void addSwitches(engine::Group& page);
    void addButtons(engine::Group& page);

    void restorePurchases();
    void askToReset();
    void goBack();

    Background& background_;
    engine::Handle<FacebookConnector> facebookConnector_;
};

}  // namespace game

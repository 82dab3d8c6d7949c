/// The title: a laid table with PLAY, the settings, more games and the maker's page. The back key asks whether to leave
/// the application.
#pragma once

#include "game/Screens/FadingScene.h"

namespace game {

class ScreenHome final : public FadingScene {
public:
    explicit ScreenHome(const GameContext& context);

    void onEnter(const engine::SceneParams* params) override;
    void onExit() override;
    void onOverlayBegan() override;
    void onOverlayEnded() override;

private:
    void layTable();
    void addButtons();

    bool isFirstPlay() const;
    void play();
    void openSettings();
    void openMoreGames();
    void openMakerPage();
};

}  // namespace game

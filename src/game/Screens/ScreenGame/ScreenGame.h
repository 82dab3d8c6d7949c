/// The scene of a working day. It runs the day under its HUD, pauses it, and stores it however it ends: at closing
/// time, through the pause popup, or when the application is left. Each of those counts the day as played, and so does
/// a crash after the day has saved anything of its own. Only a day that ran to its end earns more than its takings: at
/// closing time the day is saved together with what it still owes, which the results tab then pays.
#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "game/Screens/FadingScene.h"

namespace game {

class Game;
class Hud;
struct EndGameParams;

class ScreenGame final : public FadingScene {
public:
    explicit ScreenGame(const GameContext& context);

    const Game& game() const { return *game_; }
    const Hud& hud() const { return *hud_; }

private:
    void onEnter(const engine::SceneParams* params) override;
    void onExit() override;
    void onDestroy() override;

    void watchForLeaving();
    void pauseGame();
    void resumeGame();
    void saveGame();
    void quitGame();
    void endDay();
    void gameOver();

    engine::Handle<Game> game_;
    engine::Handle<Hud> hud_;
    engine::Subscriptions observers_;
    /// From the start of the day until it is stored for the last time, through its pauses.
    engine::Subscription systemEvents_;
    /// From the day's end.
    std::shared_ptr<EndGameParams> results_;
};

}  // namespace game

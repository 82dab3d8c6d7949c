#include "game/Screens/ScreenGame/ScreenGame.h"

#include "engine/Runtime.h"
#include "engine/display/Preload.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/Popups/PopupPause.h"
#include "game/Screens/ScreenGame/EndGameParams.h"
#include "game/Screens/ScreenGame/Game.h"
#include "game/Screens/ScreenGame/Hud.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "game/Screens/ScreenGame/Takings.h"
#include "game/Sprites/ImageCache.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace game {

ScreenGame::ScreenGame(const GameContext& context) : FadingScene(context) {
    context.audio.loadSoundGroup(kGameSoundGroup);
    runtime().physics().start();
    context.imageCache.initCache();
    // By far the largest picture, and nothing else holds it while the shop is empty.
    content().add<engine::Preload>(runtime().textures().load(ScreenGameStyles::kCharacterSheet.imageSheet));
    game_ = content().add<Game>(context, context.gameManager.getGameConfigurations());
    hud_ = content().add<Hud>(context, game_->configuration());
    fadeIn();
}

void ScreenGame::onEnter(const engine::SceneParams*) {
    if (context_.settings.read("firstPlay").boolean(false)) context_.settings.write("firstPlay", false);
    // The HUD first: the day asks it for a tab as it starts.
    hud_->gameObject_start();
    game_->gameObject_start();

    watchForLeaving();
    const auto observe = [this](auto notification, void (ScreenGame::*handler)()) {
        observers_.push_back(
            context_.notifications.registerListener(notification, [this, handler] { (this->*handler)(); }));
    };
    observe(kDayEndedNotification, &ScreenGame::endDay);
    observe(kGameOverNotification, &ScreenGame::gameOver);
    observe(kExitGameNotification, &ScreenGame::quitGame);
    observe(kPauseNotification, &ScreenGame::pauseGame);
    observe(kResumeNotification, &ScreenGame::resumeGame);

    context_.audio.stopSound(kBGMMenu);
    context_.audio.playSound(kBGMGame);
    context_.audio.playSound(kBGMRestaurantBackground);
}

void ScreenGame::onExit() {
    context_.notifications.notify(kStopObjects);
    context_.imageCache.cleanupCache();
    systemEvents_.reset();
    observers_.clear();

    context_.audio.stopSound(kBGMGame);
    context_.audio.stopSound(kBGMRestaurantBackground);
    context_.audio.stopGroup(kGameSoundGroup);
}

void ScreenGame::onDestroy() {
    runtime().physics().stop();
}

void ScreenGame::watchForLeaving() {
    // Also during a pause: a day paused with its button and then left would be lost, while the coins that it earned
    // are kept. Storing it twice does no harm, as it goes under the same day; a paused day is not paused again.
    systemEvents_ = runtime().events().on(engine::kSystem, [this](const engine::SystemEvent& event) {
        if (!event.isLeaving()) return;
        saveGame();
        pauseGame();
    });
}

void ScreenGame::pauseGame() {
    if (game_->gameObject_state() != wfkit::GameObjectState::kStateAlive) return;
    runtime().physics().pause();
    context_.notifications.notify(kPauseObjects);
    context_.audio.pauseGroup(kGameSoundGroup);
    contentStack().pushContentAndStart<PopupPause>(context_);
}

void ScreenGame::resumeGame() {
    runtime().physics().start();
    context_.audio.resumeGroup(kGameSoundGroup);
    context_.notifications.notify(kResumeObjects);
}

void ScreenGame::saveGame() {
    context_.gameManager.saveGame(game_->getSaveData());
}

void ScreenGame::quitGame() {
    systemEvents_.reset();
    saveGame();
    fadeOutTo(tabScreenFile);
}

void ScreenGame::endDay() {
    // The day and what it still owes go in one save, so that a crash from here on counts it and pays it once.
    const auto together = context_.tableToDisk.together();
    saveGame();
    const DayStatistics stored =
        GameManager::calculateStatisticsData(context_.gameManager.getStatisticsForNumberOfDays(1));

    results_ = std::make_shared<EndGameParams>();
    results_->bonusXP = game_->takings().bonusXP();
    results_->day = game_->configuration().day;
    results_->totalSales = stored.income;
    results_->totalProfit = stored.profit;
    results_->totalSatisfaction = stored.satisfactionRate;
    results_->doubledProfit = game_->configuration().boosts.DoubleProfitsBoost;
    results_->totalSatisfiedCustomer = game_->takings().satisfiedCustomer();
    context_.gameManager.owe(paymentFor(*results_));
}

void ScreenGame::gameOver() {
    systemEvents_.reset();
    if (!results_) endDay();
    fadeOutTo(tabScreenFile, results_);
}

}  // namespace game

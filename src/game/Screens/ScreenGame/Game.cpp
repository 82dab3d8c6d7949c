/*
 * Runs a working day by turning what the clock, the customers and the trays report into changes to
 * the line, the takings and the save. Starting hooks up the listeners before the clock and the
 * line run; pausing drops them and resuming hooks them up again. Right orders and ended restocks
 * reach the takings inside a saved step, while other departures are only counted. When the clock
 * has run out the line closes, and once it is empty the day finishes. Tab changes, empty trays and
 * the grill's sound are passed on between HUD, counter and audio.
 */
#include "game/Screens/ScreenGame/Game.h"

#include "engine/Runtime.h"
#include "game/GameContext.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenGame/Counter/Counter.h"
#include "game/Screens/ScreenGame/Customer/Customer.h"
#include "game/Screens/ScreenGame/CustomerLine.h"
#include "game/Screens/ScreenGame/Takings.h"
#include "game/Screens/ScreenGame/Theme.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace game {

// Members are initialised in the order of their declaration: the configuration comes before the
// clock, line and counter that read it, and the clock before the line that takes it.
Game::Game(const GameContext& context, GameConfigurations configuration)
    : Group(context.runtime),
      WFGameObject(context, kGameObjectNotifications),
      context_(context),
      configuration_(std::move(configuration)),
      chronometer_(context, configuration_.chronometerParams),
      line_(add<CustomerLine>(context, configuration_, chronometer_)),
      counter_(add<Counter>(context, configuration_.styleData,
                            engine::Vec2{context.screen.centerX, context.screen.screenBottom - 75})),
      takings_(add<Takings>(context)) {
    // The line and the counter are already in the group by now, so the restaurant has to be sent
    // behind them.
    add<Theme>(context, configuration_.styleData, context.screen.bounds()).toBack();
    counter_.equip(configuration_);
    gameObject_insert(takings_);
}

DayRecord Game::getSaveData() const {
    return {.day = configuration_.day,
            .statistics = takings_.statistics(),
            .productsAmount = counter_.stockLeft(),
            .totalSatisfiedCustomer = takings_.satisfiedCustomer()};
}

void Game::onStart() {
    addEventListeners();
    chronometer_.start();
    line_.open();
    for (WFGameObject* piece : counter_.pieces()) piece->gameObject_start();
    // The HUD answers this with `kTabChangedNotification`, which makes the counter show its trays.
    // The listeners must be in place by now, or the first trays would stay hidden.
    context_.notifications.notify(kChangeTabNotification, Category::kMeats);
    // Without boosts nothing of the day's own is saved yet, and a crash before its first takings plays it again.
    if (configuration_.boosts != SessionBoosts{}) {
        // Using up the boosts changes the balances, so it is saved together with the day.
        saveWith([this] { context_.gameManager.resetAllBoosts(); });
    } else {
        context_.gameManager.resetAllBoosts();
    }
    reportStart();
}

void Game::onPause() {
    // The clock reports a last reading as it pauses. A customer let in by that would miss the pause and walk on.
    listeners_.clear();
    chronometer_.pause();
}

void Game::onResume() {
    // Within the half second after the finish, a resume must not restart the clock or bring the
    // listeners back.
    if (isFinished_) return;
    chronometer_.resume();
    addEventListeners();
}

void Game::onStop() {
    listeners_.clear();
    chronometer_.stop();
    for (Customer* customer : line_.customers()) customer->gameObject_stop();
    for (WFGameObject* piece : counter_.pieces()) piece->gameObject_stop();
}

void Game::addEventListeners() {
    const auto keep = [this](engine::Subscription listener) {
        listeners_.push_back(std::move(listener).limitedTo(*this));
    };
    engine::EventDispatcher& events = runtime().events();
    keep(events.on(wfkit::kChronometerEvent, std::bind_front(&Game::chronometerEvent, this)));
    keep(events.on(kCustomerEvent, std::bind_front(&Game::customerEvent, this)));
    keep(events.on(kTrayEvent, std::bind_front(&Game::trayEventListener, this)));

    wfkit::WFNotification& centre = context_.notifications;
    keep(centre.registerListener(kTabChangedNotification, std::bind_front(&Game::changeTabListener, this)));
    keep(centre.registerListener(kTrayDepleatedNotification, std::bind_front(&Game::updateTrayDepleated, this)));
    keep(centre.registerListener(kUpdateGrillSoundNotification, [this] { updateGrillSound(); }));
}

void Game::reportStart() const {
    context_.analytics.setScreenName("GameDay" + std::to_string(configuration_.day));
    for (const BoostInfo& boost : kBoosts) {
        // The flag is a pointer to a member of the boosts, so one loop reads each of them by its
        // table row.
        if (!(configuration_.boosts.*boost.flag)) continue;
        context_.analytics.sendEventHit("Game Start", "Boosters", std::string(boost.key));
    }
}

void Game::finish() {
    isFinished_ = true;
    listeners_.clear();
    chronometer_.stop();
    context_.notifications.notify(kDayEndedNotification, *this);
    // Until this fires the group is still there but deaf, since the listeners are gone. The day
    // stops before the scene hears that the game is over.
    startTimer("dispatchGameOverTimer", 500ms, [this] {
        gameObject_stop();
        context_.notifications.notify(kGameOverNotification, *this);
    });
}

void Game::chronometerEvent(const wfkit::ChronometerEvent& event) {
    // The dispatcher is global, so events of other clocks arrive here too.
    if (event.target != &chronometer_) return;
    if (event.phase == wfkit::ChronometerEvent::Phase::kTimeChanged) {
        line_.checkArrival();
    } else {
        // The sound depends on the line still being open, so it plays once even if the clock
        // reports again while the last customers are being served.
        if (line_.isOpen()) context_.audio.playSound(kSFXTimeUp);
        line_.close();
        if (line_.customers().empty()) finish();
    }
    context_.notifications.notify(kUpdateTimeNotification, event.time);
}

void Game::customerEvent(const CustomerEvent& event) {
    Customer& customer = *event.target;
    switch (event.phase) {
        case CustomerEvent::Phase::kOnMakingOrder: break;
        case CustomerEvent::Phase::kOnRightOrder:
            // The takings read the customer, so the money is collected and saved before the
            // customer leaves the line.
            saveWith([&] { takings_.collect(customer, event.orderPrice); });
            line_.removeCustomer(customer);
            break;
        case CustomerEvent::Phase::kOnWrongOrder:
        case CustomerEvent::Phase::kOnGiveUp:
            takings_.countUnsatisfied();
            line_.removeCustomer(customer, [&customer] { customer.playSound(VoiceKind::kAngrySounds); });
            break;
    }
}

void Game::trayEventListener(const TrayEvent& event) {
    if (event.stage == TrayEvent::Stage::kEnded) saveWith([&] { takings_.chargeRestock(*event.target); });
}

void Game::saveWith(const std::function<void()>& change) {
    // Held until the function returns, so that the change and the save below it fall into the same
    // transaction. The record is taken after the change and therefore contains it.
    const auto together = context_.tableToDisk.together();
    change();
    context_.gameManager.saveGame(getSaveData());
}

void Game::changeTabListener(Category category) {
    counter_.hideAllFoodTrays();
    counter_.showProductTrays(category);
}

void Game::updateTrayDepleated(Category category, ProductType product, bool isEmpty) {
    // A set for each category keeps the alert up until its last empty tray is refilled: with two
    // empty, refilling one leaves it on. Reporting the same tray twice changes nothing.
    std::set<ProductType>& emptyTrays = depleatedTrays_[category];
    if (isEmpty) {
        emptyTrays.insert(product);
    } else {
        emptyTrays.erase(product);
    }
    context_.notifications.notify(kUpdateExclamationAlertNotification, category, !emptyTrays.empty());
}

void Game::updateGrillSound() {
    // The old state is swapped out so that the sound starts only when grilling begins; a second
    // patty does not start it again.
    const bool wasGrilling = std::exchange(grillSoundLoop_, counter_.isGrilling());
    if (grillSoundLoop_ && !wasGrilling) context_.audio.playSound(kSFXBurgerOnGrill);
    if (!grillSoundLoop_) context_.audio.stopSound(kSFXBurgerOnGrill);
}

}  // namespace game

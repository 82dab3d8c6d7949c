/*
 * A state machine drives the stock from kStocked to kEmpty to kRestock and back. The hand's return
 * sends the first input, the button the second and the restock's timer the third, while each
 * state's onEnter updates the button and bar. Subclasses supply the items through currentAmount
 * and reload; as both are pure virtual here, the first filling has to wait for the subclass's
 * constructor.
 */
#include "game/Screens/ScreenGame/Counter/Stock.h"

#include "engine/Runtime.h"
#include "game/GameContext.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFLoadingBar.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

/// A little more than the bar's fill has to travel, so that it is seen full just before the restock ends.
constexpr double kBarTravelInRestock = 60;

wfkit::LoadingBarParams describeBar(engine::Vec2 position) {
    return {.x = position.x,
            .y = position.y,
            .foregroundImage = {ScreenGameStyles::kGameSheet, "restockbar_back"},
            .fillImages = {{.image = {ScreenGameStyles::kGameSheet, "restockbar_bar"}}},
            .fillInsetLeft = -1,
            .mask = "assets/ScreenGame/mask_restock_bar.png",
            .speed = 0};
}

}  // namespace

Stock::Stock(const GameContext& context, const StockParams& params)
    : DragSource(context, params.drag),
      stock_(params),
      restockButton_(insert(context.style.newButton({.style = ScreenGameStyles::RestockButton,
                                                     .x = params.buttonPosition.x,
                                                     .y = params.buttonPosition.y,
                                                     .onRelease = [this] { requestRestock(); }}))),
      restockBar_(add<wfkit::WFLoadingBar>(context, describeBar(params.barPosition))),
      cycle_(describeCycle()) {}

Stock::Machine::Description Stock::describeCycle() {
    using enum StockState;
    const auto show = [this] { showState(); };
    const auto runOut = [this] {
        showState();
        reportDepleted(true);
    };
    const auto restock = [this] {
        showState();
        beginRestock();
    };
    return {.initialState = kStocked,
            .states = {
                {.state = kStocked, .onEnter = show, .transitionTable = {{Input::kEmpty, kEmpty}}},
                {.state = kEmpty, .onEnter = runOut, .transitionTable = {{Input::kRestock, kRestock}}},
                {.state = kRestock, .onEnter = restock, .transitionTable = {{Input::kStocked, kStocked}}},
            }};
}

void Stock::fillForTheDay(std::optional<int> initialAmount, const SessionBoosts& boosts) {
    // The boost outranks the amount left over, and no amount at all means a full stock. An amount
    // of 0 is kept: the day then begins in kEmpty with the button showing.
    reload(boosts.MegaRestockBoost ? totalAmount() : initialAmount.value_or(totalAmount()));
    cycle_.loadState(currentAmount() > 0 ? StockState::kStocked : StockState::kEmpty);
    showState();
}

engine::Group& Stock::addMaskedLayer(const std::string& maskFile, double maskX) {
    Group& layer = add<Group>();
    layer.setMask(engine::Mask{.texture = runtime().textures().load(maskFile), .x = maskX});
    return layer;
}

engine::Vec2 Stock::restPoint() const {
    // The hand rests where the button stands. The two do not compete, since the button shows only
    // in kEmpty, when there is nothing to give.
    return localToContent(stock_.buttonPosition);
}

void Stock::setActive(bool isActive) {
    isActive_ = isActive;
    updateHand();
}

void Stock::onStart() {
    DragSource::onStart();
    // Not before now: the day listens only from its own start.
    if (state() == StockState::kEmpty) reportDepleted(true);
}

void Stock::onPause() {
    DragSource::onPause();
    restockBar_.pause();
}

void Stock::onResume() {
    restockBar_.resume();
}

void Stock::onStop() {
    restockBar_.stop();
}

void Stock::onHandBackEmpty() {
    // The state changes here and not at pick-up, so a refused last item can come back to a stock
    // that is still kStocked.
    if (currentAmount() <= 0) cycle_.transitionWithInput(Input::kEmpty);
}

void Stock::requestRestock() {
    if (gameObject_state() != wfkit::GameObjectState::kStateAlive) return;
    // Debt is allowed up to kMaxDebt: at a price of 50 and a limit of 20, 30 coins are enough and
    // 29 are not.
    if (context_.credits.getCredits(kCreditCoins) < restockPrice() - GameConstants::of(context_).kMaxDebt) return;
    cycle_.transitionWithInput(Input::kRestock);
}

void Stock::beginRestock() {
    // Without a restock time there is no bar to run, and the division below would be by zero. With
    // 3000 ms the speed is 60 / 3000 = 0.02.
    if (stock_.restockTime > 0ms) {
        restockBar_.speed = kBarTravelInRestock / stock_.restockTime.count();
        restockBar_.setPercent(1, true);
        dispatchRestockEvent(TrayEvent::Stage::kBegan);
    }
    startTimer(stock_.restockTime, [this] { finishRestock(); });
}

void Stock::finishRestock() {
    // A restock begins from an empty stock, so a whole totalAmount fills it exactly. This comes
    // before sendHandHome because restPoint can depend on what lies in the stock.
    reload(totalAmount());
    restockBar_.stop();
    restockBar_.setPercent(0);
    cycle_.transitionWithInput(Input::kStocked);
    dispatchRestockEvent(TrayEvent::Stage::kEnded);
    sendHandHome();
    reportDepleted(false);
    context_.audio.playSound(kSFXRestockReady);
}

void Stock::showState() {
    restockButton_.isVisible = state() == StockState::kEmpty;
    restockBar_.isVisible = state() == StockState::kRestock && stock_.restockTime > 0ms;
}

void Stock::reportDepleted(bool isDepleted) {
    if (!stock_.product) return;
    // The type and flag are captured, so listeners get the values of this call even if the state
    // has moved on when the timer fires.
    startTimer(0ms, [this, type = *stock_.product, isDepleted] {
        context_.notifications.notify(kTrayDepleatedNotification, categoryOf(type), type, isDepleted);
    });
}

void Stock::dispatchRestockEvent(TrayEvent::Stage stage) {
    context_.audio.playSound(kSFXRestockStart);
    runtime().events().dispatch(kTrayEvent, {stage, this});
}

}  // namespace game

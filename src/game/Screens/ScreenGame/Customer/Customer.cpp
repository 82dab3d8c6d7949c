/*
 * Runs one customer's patience as a state machine whose entry actions set the mood, start the
 * timers and place or conclude the order. Timers feed inputs back into the machine, while the line
 * sends the inputs on arrival and `receiveTray` the verdict on a tray. An outcome first hides the
 * order's balloon, if there is one, and is then dispatched as a `kCustomerEvent`. Walking runs
 * beside all this, with a delay timer, a sideways tween and a bobbing tween of its own.
 */
#include "game/Screens/ScreenGame/Customer/Customer.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "game/GameContext.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Core/WFEasing.h"
#include "wfkit/Presentation/WFAudio.h"

namespace game {
namespace {

using enum CustomerState;
using enum CustomerInput;
using enum Mood;
using enum VoiceKind;
using Phase = CustomerEvent::Phase;

constexpr double kHappyTimeFactor = 1.5;
/// The share of a wait that is spent calmly.
constexpr double kCalmShare = 0.75;
constexpr engine::Millis kTalkTime = 300ms;
constexpr engine::Millis kStepTime = 500ms;
constexpr engine::Vec2 kBalloonCorner{-20, -8};

/// Belongs to the current state, and ends with it.
constexpr std::string_view kStateTimer = "stateTimer";
// Kept apart from the state timer, because the talking face has to outlast the step from ordering
// to waiting for the order.
constexpr std::string_view kChangeMoodTimer = "changeMoodTimer";
constexpr std::string_view kWalkDelayTimer = "walkDelayTimer";
constexpr std::string_view kWalkTween = "walk";
constexpr std::string_view kBobTween = "bob";

}  // namespace

Customer::Customer(const GameContext& context, CustomerType type, const SessionBoosts& boosts)
    : Group(context.runtime),
      WFGameObject(context, kGameObjectNotifications),
      context_(context),
      avatar_(add<Avatar>(context, type)),
      orderConfiguration_(context.customerManager.getCustomerOrderConfigurationsForType(type)),
      timing_(context.customerManager.getCustomerDataForType(type)),
      patience_(describePatience()) {
    // A sensor box of 90 by 90 units, reaching 60 above the origin and 30 below it.
    runtime().physics().addBody(
        *this, engine::BodyType::kStatic,
        {{.shape = {{-45, -60}, {45, -60}, {45, 30}, {-45, 30}}, .isSensor = true, .filter = kCustomerFilter}});
    // `drawOrderItems` skips a kind only when its random number exceeds the probability, so at 1
    // the beverage is not skipped there.
    if (boosts.ComboMealBoost) orderConfiguration_[OrderItem::kOrderItemBeverage].probability = 1;
    // Stretches both waits by half: 20 seconds become 30. The machine's actions read `timing_`
    // when they run, so they see the longer times although the machine was described earlier.
    if (boosts.kHappyTimeBoost) {
        timing_.lineWaitingTime *= kHappyTimeFactor;
        timing_.orderWaitingTime *= kHappyTimeFactor;
    }
    // Left to the constructor's body, when all members are built: the initial state's entry action
    // calls `setMood`, which reads `savedMood_`, a member declared after `patience_`.
    patience_.resetState();
}

// The way leads from the line to the order, to waiting for it and to one of three outcomes, which
// have no way out. Each state that starts the state timer stops it on exit; otherwise a customer
// who has been served could still be told to give up.
Customer::Machine::Description Customer::describePatience() {
    const auto stopWaiting = [this] { stopTimer(kStateTimer); };
    const auto judged = [this](Mood mood, Phase outcome, wfkit::SoundInfo sound) {
        return [=, this] {
            conclude(mood, outcome);
            context_.audio.playSound(sound);
        };
    };
    return {
        .initialState = kCustomerStateInitial,
        .states = {
            {.state = kCustomerStateInitial,
             .onEnter = [this] { setMood(kMoodNormal); },
             .transitionTable = {{kCustomerInputWaitLine, kCustomerStateWaitLine},
                                 {kCustomerInputMakeOrder, kCustomerStateOrder}}},
            {.state = kCustomerStateWaitLine,
             .onEnter = [this] { waitCalmly(timing_.lineWaitingTime); },
             .onExit = stopWaiting,
             .transitionTable = {{kCustomerInputMakeOrder, kCustomerStateOrder},
                                 {kCustomerInputGetImpatient, kCustomerStateWaitLineImpatient}}},
            {.state = kCustomerStateWaitLineImpatient,
             .onEnter = [this] { waitImpatiently(timing_.lineWaitingTime); },
             .onExit = stopWaiting,
             .transitionTable = {{kCustomerInputMakeOrder, kCustomerStateOrder},
                                 {kCustomerInputGiveUp, kCustomerStateGiveUp}}},
            {.state = kCustomerStateOrder,
             .onEnter = [this] { prepareOrder(); },
             .onExit = stopWaiting,
             .transitionTable = {{kCustomerInputWaitOrder, kCustomerStateWaitOrder}}},
            {.state = kCustomerStateWaitOrder,
             .onEnter = [this] { waitCalmly(timing_.orderWaitingTime); },
             .onExit = stopWaiting,
             .transitionTable = {{kCustomerInputRightOrder, kCustomerStateGetRightOrder},
                                 {kCustomerInputWrongOrder, kCustomerStateGetWrongOrder},
                                 {kCustomerInputGetImpatient, kCustomerStateWaitOrderImpatient}}},
            {.state = kCustomerStateWaitOrderImpatient,
             .onEnter = [this] { waitImpatiently(timing_.orderWaitingTime); },
             .onExit = stopWaiting,
             .transitionTable = {{kCustomerInputRightOrder, kCustomerStateGetRightOrder},
                                 {kCustomerInputWrongOrder, kCustomerStateGetWrongOrder},
                                 {kCustomerInputGiveUp, kCustomerStateGiveUp}}},
            {.state = kCustomerStateGetRightOrder, .onEnter = judged(kMoodHappy, Phase::kOnRightOrder, kSFXCorrect)},
            {.state = kCustomerStateGetWrongOrder,
             .onEnter = judged(kMoodAngry, Phase::kOnWrongOrder, kSFXAlarmWrongOrder)},
            {.state = kCustomerStateGiveUp, .onEnter = [this] { conclude(kMoodAngry, Phase::kOnGiveUp); }},
        }};
}

// The first of two stretches of one wait. Of 20 seconds, 15 pass here and the remaining 5 in
// `waitImpatiently`.
void Customer::waitCalmly(engine::Millis patience) {
    setMood(kMoodNormal);
    startTimer(kStateTimer, kCalmShare * patience, [this] { transitionWithInput(kCustomerInputGetImpatient); });
}

void Customer::waitImpatiently(engine::Millis patience) {
    setMood(kMoodImpatient);
    startTimer(kStateTimer, (1 - kCalmShare) * patience, [this] { transitionWithInput(kCustomerInputGiveUp); });
    playSound(kAngrySounds);
}

// Leaves the mood alone, so that `placeOrder` can still see whether the customer lost patience in
// line.
void Customer::prepareOrder() {
    startTimer(kStateTimer, timing_.orderDelayTime, [this] {
        // The order must exist before the state changes, since `receiveTray` turns down a tray
        // while there is none.
        placeOrder();
        transitionWithInput(kCustomerInputWaitOrder);
    });
}

void Customer::placeOrder() {
    order_ = add<Order>(context_, drawOrderItems());
    order_->setPosition(kBalloonCorner);
    // The balloon pauses with its customer: an outcome reported during a pause would find nobody listening.
    gameObject_insert(*order_);

    const bool isAnnoyed = avatar_.mood() == kMoodImpatient;
    // The change to `kCustomerStateWaitOrder` follows at once and asks for the normal mood.
    // `setMood` only stores that, so the talking face stays for its 300 ms.
    setTemporaryMood(kTalkTime, isAnnoyed ? kMoodTalkAngry : kMoodTalk);
    playSound(isAnnoyed ? kAngrySounds : kOrderSounds);
    order_->showBalloon([this] { report(Phase::kOnMakingOrder); });
}

// Draws each kind on its own: first whether it is wanted at all, then which one. A distribution
// that yields nothing leaves the kind out, so the result can be empty.
OrderItems Customer::drawOrderItems() const {
    engine::Random& random = runtime().random();
    OrderItems items;
    for (const auto& [kind, entry] : orderConfiguration_) {
        if (random.real() > entry.probability) continue;
        if (const auto type = wfkit::drawNumberFromDistribution(entry.distribution, random)) items[kind] = *type;
    }
    return items;
}

bool Customer::waitingOrder() const {
    return state() == kCustomerStateWaitOrder || state() == kCustomerStateWaitOrderImpatient;
}

// Meant for a customer for whom `waitingOrder` holds, as only those two states have rows for the
// verdict.
void Customer::receiveTray(ServingTray& tray) {
    if (!order_) return;
    const bool isRight = order_->checkTray(tray);
    transitionWithInput(isRight ? kCustomerInputRightOrder : kCustomerInputWrongOrder);
    if (isRight) playSound(kGoodbyeSounds);
}

// Someone who gives up in line has no order, and reports at once. With an order, the report waits
// until the balloon is hidden.
void Customer::conclude(Mood mood, Phase outcome) {
    setMood(mood);
    if (!order_) return report(outcome);
    order_->hideBalloon([this, outcome] { report(outcome); });
}

void Customer::report(Phase phase) {
    // Only a right order is paid for. That outcome can be reached only after ordering, so `order_`
    // is set here.
    const int price = phase == Phase::kOnRightOrder ? order_->orderPrice() : 0;
    runtime().events().dispatch(kCustomerEvent, {.phase = phase, .target = this, .orderPrice = price});
}

void Customer::playSound(VoiceKind kind) const {
    context_.audio.playSound(CustomerSounds::voiceOf(kind, avatar_.gender(), id(), avatar_.charType()));
}

// While a temporary mood is shown, the new one is just remembered and appears when the temporary
// one ends.
void Customer::setMood(Mood mood) {
    if (savedMood_) {
        savedMood_ = mood;
    } else {
        avatar_.setMood(mood);
    }
}

void Customer::setTemporaryMood(engine::Millis time, Mood mood) {
    // Ends an earlier temporary mood first; otherwise that one would be saved as the mood to
    // return to.
    restoreMood();
    savedMood_ = avatar_.mood();
    avatar_.setMood(mood);
    startTimer(kChangeMoodTimer, time, [this] { restoreMood(); });
}

void Customer::restoreMood() {
    stopTimer(kChangeMoodTimer);
    // Emptying `savedMood_` lets `setMood` reach the avatar again. With nothing saved, the face
    // stays as it is.
    if (const auto mood = std::exchange(savedMood_, std::nullopt)) avatar_.setMood(*mood);
}

// `isMoving_` is true from this call until arrival, the delay included. A second call in that time
// drops its own delay and starts walking right away.
void Customer::move(Walk walk) {
    if (std::exchange(isMoving_, true)) {
        // Left running, a walk that is still waiting could call back someone who has been sent out, for good.
        stopTimer(kWalkDelayTimer);
        return startWalking(walk);
    }
    startTimer(kWalkDelayTimer, walk.delay, [this, walk] { startWalking(walk); });
}

void Customer::startWalking(const Walk& walk) {
    context_.audio.stopSound(kSFXCustomerFootStepsLoop);
    context_.audio.playSound(kSFXCustomerFootStepsLoop);
    if (walk.onStart) walk.onStart();

    const auto arrive = [this, onComplete = walk.onComplete] {
        context_.audio.stopSound(kSFXCustomerFootStepsLoop);
        // Cleared before the callback, which may call `move` again or remove this customer.
        // Nothing of the customer is touched after it.
        isMoving_ = false;
        if (onComplete) onComplete();
    };
    // Distance over speed: 240 units at 0.2 a millisecond take 1200 ms. The velocity must not be
    // zero.
    const engine::Millis time{std::abs(walk.finalX - x) / walk.velocity};
    transitionTo(*this, {.x = walk.finalX, .time = time, .onComplete = arrive}, kWalkTween);
    // A walk that is redirected keeps its bobbing. Starting anew in the middle of a step would
    // take the dipped `y` for the standing height.
    if (!hasTransition(kBobTween)) startBobbing(walk.amplitude);
}

/// The step that is under way when the walk ends is finished on the spot.
void Customer::startBobbing(double amplitude) {
    // `base` is the height at the start, put back after each step and on cancelling so that no
    // drift builds up.
    const auto standUp = [this, base = y] { y = base; };
    const auto endStep = [this, standUp] {
        standUp();
        // With steps of 500 ms, a walk of 1200 ms ends within the third step, and the bobbing
        // stops here at 1500 ms.
        if (!hasTransition(kWalkTween)) cancelTransition(kBobTween);
    };
    transitionTo(*this,
                 {.y = y + amplitude,
                  .time = kStepTime,
                  .transition = wfkit::WFEasing::zigZagEasings(engine::easing::outQuad, engine::easing::inQuad),
                  .iterations = engine::TweenParams::kEndless,
                  .onRepeat = endStep,
                  .onCancel = standUp},
                 kBobTween);
}

}  // namespace game

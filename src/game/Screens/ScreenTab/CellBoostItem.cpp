/*
 * Shows a boost in one of three states that are worked out from saved data: the player's level and
 * the credits held of that boost. A tap explains, takes off or tells the needed level, depending
 * on the state, and the price tag buys. After a purchase or a refund the state is read back
 * through savedState, so the cell shows what the shop really did.
 */
#include "game/Screens/ScreenTab/CellBoostItem.h"

#include <fmt/core.h>

#include "game/Managers/ExperienceManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Screens/ScreenTab/CellRequests.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"

namespace game {

// The boost's product must be in the catalogue, as it is dereferenced unchecked. `currency_` is
// worked out from `product_`, so the two must stay declared in that order. `params` is kept by
// reference and must outlive the cell.
CellBoostItem::CellBoostItem(const GameContext& context, const BoostParams& params, bool flip)
    : Group(context.runtime),
      context_(context),
      params_(params),
      product_(*context.products.getProduct(infoOf(params.boost).product)),
      currency_(product_.quantityChargeCredit(kCreditCoins) ? Currency::kCoins : Currency::kDiamonds),
      flip_(flip) {
    using namespace ScreenTabStyles::button;
    const BoostLooks& looks = params.looks;
    cellButton_ = insert(context.style.newStateButton<State>(
        {.states = {{State::kInitial, {.style = looks.buttonStyle, .onRelease = [this] { explain(); }}},
                    {State::kSelected, {.style = looks.selectedButtonStyle, .onRelease = [this] { takeOff(); }}},
                    {State::kLocked, {.style = looks.lockedButtonStyle, .onRelease = [this] { explainLock(); }}}}}));
    priceButton_ = insert(context.style.newButton({.style = currency_ == Currency::kCoins ? coinButton : diamondButton,
                                                   .label = std::to_string(price()),
                                                   .y = 38,
                                                   .onRelease = [this] { buy(); }}));
    // Comes last because setState touches both buttons.
    setState(savedState());
}

bool CellBoostItem::isNewUnlock() const {
    return state() != State::kLocked && context_.tutorialManager.getTutorialForBoost(boost());
}

CellBoostItem::State CellBoostItem::savedState() const {
    const BoostInfo& info = infoOf(boost());
    // The level is checked first, so a boost below its level shows as locked even if its credit is
    // held. With a required level of 5, level 4 is locked and level 5 goes on to the credits.
    if (context_.experienceManager.getCurrentLevel() < info.level) return State::kLocked;
    return context_.credits.getCredits(info.credit) > 0 ? State::kSelected : State::kInitial;
}

void CellBoostItem::setState(State state) {
    cellButton_->setState(state);
    // The price goes away once the boost is owned, and is not offered while it is locked.
    priceButton_->isVisible = state == State::kInitial;
}

int CellBoostItem::price() const {
    return static_cast<int>(product_.chargedCreditsOfType(creditOf(currency_)));
}

void CellBoostItem::explain() {
    explainCell(context_, *this, params_.infoTitle, params_.infoDescription, flip_);
}

void CellBoostItem::explainLock() {
    explainCell(context_, *this, "Boost Locked",
                fmt::format("Reach level {}\nto unlock this boost", infoOf(boost()).level), flip_);
}

void CellBoostItem::buy() {
    // When the player can't pay, the call itself opens the shop and the cell stays as it is.
    if (affordOrOfferShop(context_, currency_, price())) {
        context_.shop.buyWithCredits(product_);
        setState(savedState());
    }
    // Outside the condition, so it is heard on a refusal as well.
    context_.audio.playSound(kSFXEquipBoost);
}

void CellBoostItem::takeOff() {
    context_.audio.playSound(kSFXEquipBoost);
    context_.shop.refundWithCredits(product_);
    // If some of the credit is left after the refund, the cell stays selected.
    setState(savedState());
}

}  // namespace game

/*
 * Shows a balance on a button and keeps it current. The amount is read from the credits each time,
 * so the notifications serve only as a signal to look again. The label has the right value from
 * construction, but follows changes only after the start, when the observers are set.
 */
#include "game/Utils/CurrencyHolder.h"

#include "game/GeneralStylesheet.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Store/ShopNotifications.h"

namespace game {
namespace {

constexpr engine::Millis kCountingTime = 100ms;
constexpr double kLabelRight = 22;

// The styles are held by reference, so they must outlive this short-lived bundle.
struct HolderKind {
    const wfkit::ButtonStyle& enabled;
    const wfkit::ButtonStyle& disabled;
    const wfkit::TextStyle& label;
    wfkit::Notification<> balanceChanged;
};

HolderKind kindOf(Currency currency) {
    using namespace GeneralStylesheet;
    if (currency == Currency::kCoins) {
        return {button::CoinsHolder, button::CoinsHolderDisable, text::CoinsHolderLabel, kUpdateCoinsAmount};
    }
    // Any currency other than coins is treated as diamonds.
    return {button::DiamondHolder, button::DiamondHolderDisable, text::DiamondsHolderLabel, kUpdateDiamondsAmount};
}

}  // namespace

CurrencyHolder::CurrencyHolder(const wfkit::Context& context, Currency currency, const CurrencyHolderParams& params)
    : Group(context.runtime),
      WFGameObject(context, params.gameObjectNotifications),
      context_(context),
      currency_(currency) {
    const HolderKind kind = kindOf(currency);
    // The disabled button gets no release handler, so a tap on it does not ask for the shop.
    insert(params.initialState ? context.style.newButton({.style = kind.enabled, .onRelease = [this] { askForShop(); }})
                               : context.style.newButton({.style = kind.disabled}));
    // Anchored at its right edge, so a longer number grows to the left and its end stays at 22.
    text_ = insert(context.style.newUpdatableText(
        {.style = kind.label, .x = kLabelRight, .y = yTextOffset, .anchor = {1, 0.5}, .value = balance()}));
}

void CurrencyHolder::updateAmount() {
    // Counts to the new balance over 100 ms, whereas the constructor sets the first value
    // directly.
    text_->setValue(balance(), kCountingTime);
}

void CurrencyHolder::onStart() {
    const auto update = [this] { updateAmount(); };
    observe(wfkit::kNotificationDidBuy, update);
    observe(wfkit::kNotificationDidRefund, update);
    observe(kindOf(currency_).balanceChanged, update);
}

double CurrencyHolder::balance() const {
    return context_.credits.getCredits(creditOf(currency_));
}

void CurrencyHolder::askForShop() {
    context_.audio.playSound(kSFXGenericButton);
    // The request names this holder's currency, so that the shop can be opened for coins or for
    // diamonds.
    context_.notifications.notify(showPopupNotification, {.shopType = currency_});
}

}  // namespace game

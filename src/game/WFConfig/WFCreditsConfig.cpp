/*
 * Builds a new player's opening balances from the boost and decor tables. creditsConfig starts
 * with initialCredits, merges the currencies in and adds the no-ads credit at zero; only coins and
 * diamonds take their amounts from tags.
 */
#include "game/WFConfig/WFCreditsConfig.h"

#include "game/Configs/Boosts.h"
#include "game/Configs/DecorStyles.h"
#include "game/Constants.h"
#include "wfkit/Economy/WFTagsManager.h"

namespace game {

wfkit::Balances initialCredits() {
    wfkit::Balances balances;
    balances.emplace(kVideoOfferManagerCredit, 3);
    for (const BoostInfo& boost : kBoosts) balances.emplace(boost.credit, 0);

    const StyleRecord newShop;
    for (const StyleSlot slot : kStyleSlots) {
        for (const DecorStyle style : stylesOf(slot)) {
            // A default StyleRecord holds the style each slot starts with: that one begins at 1,
            // its alternatives at 0.
            balances.emplace(style.creditName(), style == newShop[slot] ? 1 : 0);
        }
    }
    return balances;
}

wfkit::Balances initialCurrencies(wfkit::WFTagsManager& tags) {
    return {{std::string(kCreditCoins), tags.getNumber("kInitialCoins")},
            {std::string(kCreditDiamonds), tags.getNumber("kInitialDiamonds")}};
}

wfkit::WFCreditsConfig creditsConfig(wfkit::WFTagsManager& tags) {
    wfkit::Balances balances = initialCredits();
    balances.merge(initialCurrencies(tags));
    balances.emplace(kCreditNoAds, 0);
    return {.initialCredits = std::move(balances)};
}

}  // namespace game

/*
 * Assembles the catalogue from fixed tables for the money packs, tags for the video pack and the
 * boost prices, and the decor styles' own prices. Each helper turns one source entry into a
 * product, and productsConfig collects the results. Products sold for money get a productId that
 * starts with the Android bundle, while those paid for in credits get chargeCredits instead.
 */
#include "game/WFConfig/WFProductsConfig.h"

#include <cstddef>

#include <fmt/format.h>

#include "game/Configs/Boosts.h"
#include "game/Configs/DecorStyles.h"
#include "game/Configs/Tuning.h"
#include "game/Constants.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Economy/WFTagsManager.h"

namespace game {
namespace {

using wfkit::CreditEntry;
using wfkit::CreditList;
using wfkit::WFProduct;

/// What comes with anything that is paid for in money.
constexpr double kNoAdsQuantity = 100;

// Names and quantities are paired by position, so a change to the order of one array must be made
// in the other.
struct PackFamily {
    std::array<std::string_view, 4> names;
    std::array<double, 4> quantities;
    std::string_view credit;
    std::string_view idSuffix;
    std::string_view unitName;
};

constexpr PackFamily kPackFamilies[] = {
    {kCoinPacks, {2500, 6000, 12000, 25000}, kCreditCoins, ".iap.softcurrencypack", "coins"},
    {kDiamondPacks, {15, 40, 90, 220}, kCreditDiamonds, ".iap.hardcurrencypack", "diamonds"},
};

CreditEntry amountOf(std::string_view credit, double quantity) {
    return {std::string(credit), quantity};
}

// Not marked consumable, unlike the packs. The coins go in extraCredits, apart from the no-ads
// credit in purchaseCredits.
WFProduct removeAdsProduct(const std::string& bundle) {
    return {.name = std::string(kProductRemoveAds),
            .productId = bundle + ".removeads",
            .purchaseCredits = {amountOf(kCreditNoAds, kNoAdsQuantity)},
            .extraCredits = {amountOf(kCreditCoins, 2500)},
            .limitRestore = true};
}

// The id counts from 1 while index counts from 0: index 2 of the coin family gives the bundle
// followed by ".iap.softcurrencypack3", for 12000 coins and 100 of the no-ads credit.
WFProduct packProduct(const PackFamily& family, std::size_t index, const std::string& bundle) {
    return {
        .name = std::string(family.names[index]),
        .productId = fmt::format("{}{}{}", bundle, family.idSuffix, index + 1),
        .consumable = true,
        .purchaseCredits = {amountOf(family.credit, family.quantities[index]), amountOf(kCreditNoAds, kNoAdsQuantity)},
        .unitName = std::string(family.unitName)};
}

WFProduct videoPackProduct(wfkit::WFTagsManager& tags) {
    // The tag has the same name as the product and sets only the coins; the charge stays at one
    // video credit.
    const int coins = tags.parseTable(kProductIncentivizedOfferCoinPack, [](const wfkit::TagTable& table) {
        return tuning::integer(table, "purchaseCreditsQuantity");
    });
    return {.name = std::string(kProductIncentivizedOfferCoinPack),
            .consumable = true,
            .purchaseCredits = {amountOf(kCreditCoins, coins)},
            .chargeCredits = CreditList{amountOf(kVideoOfferManagerCredit, 1)}};
}

CreditEntry parseBoostPrice(const wfkit::TagTable& table) {
    const std::string credit = table["chargeCreditsType"].text("");
    // A boost may be charged in coins or diamonds and nothing else; a tag that names another
    // credit fails here.
    tuning::check(credit == kCreditCoins || credit == kCreditDiamonds, "chargeCreditsType");
    return amountOf(credit, tuning::integer(table, "chargeCreditsQuantity"));
}

WFProduct boostProduct(const BoostInfo& boost, wfkit::WFTagsManager& tags) {
    const CreditEntry price = tags.parseTable(boost.product, parseBoostPrice);
    return {.name = std::string(boost.product),
            .consumable = true,
            .purchaseCredits = {amountOf(boost.credit, 1)},
            .chargeCredits = CreditList{price}};
}

// The price comes from the style itself, not from a tag, and is in coins for every style.
WFProduct styleProduct(DecorStyle style) {
    return {.name = style.productName(),
            .purchaseCredits = {amountOf(style.creditName(), 1)},
            .chargeCredits = CreditList{amountOf(kCreditCoins, style.price())}};
}

}  // namespace

wfkit::WFProductsConfig productsConfig(const wfkit::Context& context) {
    const std::string& bundle = context.configWF.androidBundle;

    wfkit::WFProductsConfig catalogue;
    catalogue.push_back(removeAdsProduct(bundle));
    for (const PackFamily& family : kPackFamilies) {
        // Both arrays of a family have the same fixed length, so this bound holds for the
        // quantities too.
        for (std::size_t index = 0; index < family.names.size(); ++index) {
            catalogue.push_back(packProduct(family, index, bundle));
        }
    }
    catalogue.push_back(videoPackProduct(context.tags));
    for (const BoostInfo& boost : kBoosts) catalogue.push_back(boostProduct(boost, context.tags));
    for (const StyleSlot slot : kStyleSlots) {
        for (const DecorStyle style : stylesOf(slot)) catalogue.push_back(styleProduct(style));
    }
    return catalogue;
}

}  // namespace game

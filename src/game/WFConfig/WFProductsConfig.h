/// The catalogue: the store's packs, the coins for a video, the boosts and the decor. The last two go by
/// `BoostInfo::product` and `DecorStyle::productName`.
#pragma once

#include <array>
#include <string_view>

#include "wfkit/Store/WFProduct.h"

namespace wfkit {
struct Context;
}

namespace game {

inline constexpr std::string_view kProductRemoveAds = "kProductRemoveAds";
inline constexpr std::string_view kProductIncentivizedOfferCoinPack = "kProductIncentivizedOfferCoinPack";
/// Smallest first.
inline constexpr std::array<std::string_view, 4> kCoinPacks{"kProductCoinPack1", "kProductCoinPack2",
                                                            "kProductCoinPack3", "kProductCoinPack4"};
inline constexpr std::array<std::string_view, 4> kDiamondPacks{"kProductDiamondPack1", "kProductDiamondPack2",
                                                               "kProductDiamondPack3", "kProductDiamondPack4"};

/// A boost has exactly one charge entry, of coins or of diamonds.
wfkit::WFProductsConfig productsConfig(const wfkit::Context& context);

}  // namespace game

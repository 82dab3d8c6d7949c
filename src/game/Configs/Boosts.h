/// The six boosts. Each is bought between days as a product, is held as a credit, and lasts for one day.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

enum class Boost { kMegaRestock, kHappyTime, kComboMeal, kSocialMedia, kTargetedCampaign, kDoubleProfits };

struct SessionBoosts {
    /// Every tray, holder and pile starts full.
    bool MegaRestockBoost = false;
    /// Customers wait half as long again.
    bool kHappyTimeBoost = false;
    /// Every order comes with a drink.
    bool ComboMealBoost = false;
    /// The line is kept full.
    bool SocialMediaBoost = false;
    /// One of the first three customers is a special one.
    bool TargetedCampaignBoost = false;
    /// The day's profit is paid twice.
    bool DoubleProfitsBoost = false;

    bool operator==(const SessionBoosts&) const = default;
};

struct BoostInfo {
    Boost boost;
    /// In the catalogue; also the tag that holds its price.
    std::string_view product;
    std::string_view credit;
    /// Its place in a day's record, and the name by which analytics knows it.
    bool SessionBoosts::*flag;
    std::string_view key;
    /// The player level from which it is offered.
    int level;
};

/// In the order in which they are unlocked.
inline constexpr std::array<BoostInfo, 6> kBoosts{{
    {Boost::kMegaRestock, "kProductMegaRestockBoost", "kMegaRestockBoostCredits", &SessionBoosts::MegaRestockBoost,
     "MegaRestockBoost", 3},
    {Boost::kHappyTime, "kProductHappyTimeBoost", "kHappyTimeBoostCredits", &SessionBoosts::kHappyTimeBoost,
     "kHappyTimeBoost", 5},
    {Boost::kComboMeal, "kProductComboMealBoost", "kComboMealBoostCredits", &SessionBoosts::ComboMealBoost,
     "ComboMealBoost", 8},
    {Boost::kSocialMedia, "kProductSocialMediaBoost", "kSocialMediaBoostCredits", &SessionBoosts::SocialMediaBoost,
     "SocialMediaBoost", 10},
    {Boost::kTargetedCampaign, "kProductTargetedCampaignBoost", "kTargetedCampaignBoostCredits",
     &SessionBoosts::TargetedCampaignBoost, "TargetedCampaignBoost", 12},
    {Boost::kDoubleProfits, "kProductDoubleProfitsBoost", "kDoubleProfitsBoostCredits",
     &SessionBoosts::DoubleProfitsBoost, "DoubleProfitsBoost", 15},
}};

constexpr const BoostInfo& infoOf(Boost boost) {
    return kBoosts[static_cast<std::size_t>(boost)];
}

}  // namespace game

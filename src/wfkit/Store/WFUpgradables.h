/// Something the player improves level by level. Its level is stored nowhere of its own: it is one more than the
/// purchase count of a consumable product of the same name, so any number of upgradables of one name agree, and buying
/// the next level is a purchase in the shop. Levels count from 1.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wfkit/Core/WFNotification.h"
#include "wfkit/Store/WFProduct.h"

namespace wfkit {

struct Context;

/// The ways of paying for one level, each under a name: its currency.
using PriceOptions = std::map<std::string, CreditList, std::less<>>;

/// Levels and prices, whatever the levels stand for.
class UpgradableBase {
public:
    UpgradableBase(const UpgradableBase&) = delete;
    UpgradableBase& operator=(const UpgradableBase&) = delete;
    virtual ~UpgradableBase() = default;

    const std::string& name() const { return product_.name; }
    int getLevel() const;
    int getMaxLevel() const { return maxLevel_; }
    bool isMaxed() const { return getLevel() >= maxLevel_; }
    void resetLevel();

    /// Of reaching a level; nothing above the top, or in a currency that the level does not take.
    std::optional<CreditList> getPriceForLevel(int level, std::string_view currency) const;
    std::optional<CreditList> getNextLevelPrice(std::string_view currency) const;
    bool canUpgradeWithCurrency(std::string_view currency) const;
    /// False at the top. True only says that the shop was asked: its notifications tell the outcome. Short of credits,
    /// it offers the store product named by `offerIAP`, with the message `offerMSG`.
    bool upgrade(std::string_view currency, std::optional<std::string> offerIAP = {},
                 std::optional<std::string> offerMSG = {});

protected:
    UpgradableBase(const Context& context, std::string name, int maxLevel, bool disableAnalytics);

private:
    virtual std::optional<CreditList> priceOf(int level, std::string_view currency) const = 0;
    WFProduct nextLevelProduct(std::string_view currency) const;

    const Context& context_;
    WFProduct product_;
    int maxLevel_;
    engine::Subscription purchases_;
};

/// Posted by every live upgradable of the name that was bought.
inline constexpr Notification<const UpgradableBase&> didUpgradeNotification{"kWFUpgradableDidUpgradeNotification"};

template <class Info>
struct UpgradableLevel {
    /// Of reaching this level.
    PriceOptions chargeCredits;
    Info info{};
};

template <class Info>
struct UpgradableConfiguration {
    std::vector<UpgradableLevel<Info>> levels;
    /// Formulas that, when given, answer for every level in place of `levels`.
    std::function<Info(const UpgradableBase&, int level)> info;
    std::function<std::optional<CreditList>(const UpgradableBase&, std::string_view currency, int level)> chargeCredits;
    /// The number of `levels` when absent.
    std::optional<int> maxLevel;
    bool disableAnalytics = true;
};

template <class Info>
class WFUpgradable final : public UpgradableBase {
public:
    WFUpgradable(const Context& context, std::string name, UpgradableConfiguration<Info> configuration)
        : UpgradableBase(context, std::move(name),
                         configuration.maxLevel.value_or(static_cast<int>(configuration.levels.size())),
                         configuration.disableAnalytics),
          configuration_(std::move(configuration)) {}

    /// Nothing above the top; an empty record for a level without an entry.
    std::optional<Info> getInfoForLevel(int level) const {
        if (level > getMaxLevel()) return std::nullopt;
        if (configuration_.info) return configuration_.info(*this, level);
        const auto* entry = entryOf(level);
        return entry ? entry->info : Info{};
    }
    Info getLevelInfo() const { return getInfoForLevel(getLevel()).value_or(Info{}); }
    std::optional<Info> getNextLevelInfo() const { return getInfoForLevel(getLevel() + 1); }

private:
    const UpgradableLevel<Info>* entryOf(int level) const {
        const auto& levels = configuration_.levels;
        return level >= 1 && level <= std::ssize(levels) ? &levels[static_cast<std::size_t>(level - 1)] : nullptr;
    }

    std::optional<CreditList> priceOf(int level, std::string_view currency) const override {
        if (configuration_.chargeCredits) return configuration_.chargeCredits(*this, currency, level);
        const auto* entry = entryOf(level);
        if (!entry) return std::nullopt;
        const auto price = entry->chargeCredits.find(currency);
        return price == entry->chargeCredits.end() ? std::nullopt : std::optional(price->second);
    }

    UpgradableConfiguration<Info> configuration_;
};

}  // namespace wfkit

/// The player's named balances: coins, diamonds, boosts, owned styles. They have no bounds, so whoever charges a price
/// compares it first, and nothing is announced. Saved whole, as "WFCreditsFile.json", on every change and when the
/// application is left.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Subscription.h"
#include "wfkit/Economy/WFCreditsConfig.h"
#include "wfkit/Storage/StorageBackend.h"

namespace engine {
class Runtime;
}

namespace wfkit {

class WFTableToDisk;

class WFCredits {
public:
    static constexpr std::string_view kFileName = "WFCreditsFile.json";

    /// Throws `StorageError` when the saved balances cannot be read.
    WFCredits(engine::Runtime& runtime, WFTableToDisk& storage, const std::optional<WFCreditsConfig>& config);

    /// 0 for a name that was never set.
    double getCredits(std::string_view name) const;
    void setCredits(std::string_view name, double quantity, Save when = Save::kNow);
    /// Both return the new balance.
    double addCredits(std::string_view name, double quantity = 1, Save when = Save::kNow);
    double removeCredits(std::string_view name, double quantity = 1, Save when = Save::kNow);
    void deleteCredits(std::string_view name, Save when = Save::kNow);
    void saveCredits();

private:
    void load();

    WFTableToDisk& storage_;
    Balances balances_;
    engine::Subscription leaving_;
};

}  // namespace wfkit

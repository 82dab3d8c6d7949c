/*
 * Keeps the balances in a map that is filled once from disk and written back whole. Every change
 * ends in `setCredits` or `deleteCredits`, which save at once unless the caller puts it off; a
 * delayed change is written by the next save, at the latest by the one made on leaving. The
 * constructor loads first and only then adds the configured balances.
 */
#include "wfkit/Economy/WFCredits.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "wfkit/Core/JsonView.h"
#include "wfkit/Storage/SaveOnLeaving.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {
namespace {

/// Beyond this, adding one changes nothing, so a saved balance can only be damage.
constexpr double kLargestBalance = 0x1p53;

}  // namespace

WFCredits::WFCredits(engine::Runtime& runtime, WFTableToDisk& storage, const std::optional<WFCreditsConfig>& config)
    : storage_(storage), leaving_(saveOnLeaving(runtime.events(), [this] { saveCredits(); })) {
    load();
    if (!config) {
        runtime.log().print("WARNING : WFCredits : init - WFCreditsConfig not found!");
        return;
    }
    // `insert` leaves names that are already there alone, so the order matters: with 5 coins saved
    // and 100 configured, the player keeps 5.
    balances_.insert(config->initialCredits.begin(), config->initialCredits.end());
    saveCredits();
}

double WFCredits::getCredits(std::string_view name) const {
    const auto found = balances_.find(name);
    return found == balances_.end() ? 0 : found->second;
}

void WFCredits::setCredits(std::string_view name, double quantity, Save when) {
    // JSON has no way to write such a balance, so it would be gone at the next start.
    engine::require(std::isfinite(quantity), "ERROR : WFCredits : setCredits - the quantity is not a number");
    balances_[std::string(name)] = quantity;
    if (when == Save::kNow) saveCredits();
}

double WFCredits::addCredits(std::string_view name, double quantity, Save when) {
    // A sum that overflows to infinity is refused by `setCredits` before anything is stored.
    const double balance = getCredits(name) + quantity;
    setCredits(name, balance, when);
    return balance;
}

double WFCredits::removeCredits(std::string_view name, double quantity, Save when) {
    return addCredits(name, -quantity, when);
}

void WFCredits::deleteCredits(std::string_view name, Save when) {
    // The name reads as 0 from now on, but if the configuration lists it, the next start gives it
    // its initial balance again.
    balances_.erase(std::string(name));
    if (when == Save::kNow) saveCredits();
}

void WFCredits::saveCredits() {
    engine::Json table = engine::Json::object();
    for (const auto& [name, balance] : balances_) table[name] = jsonNumber(balance);
    storage_.write(table, kFileName);
}

void WFCredits::load() {
    const engine::Json saved = storage_.readObject(kFileName);
    for (const auto& [name, value] : JsonView(saved).fields()) {
        const std::optional<double> balance = value.number();
        if (balance && std::abs(*balance) <= kLargestBalance) balances_[name] = *balance;
    }
    // The map was empty before, so fewer balances than saved fields means that some were refused.
    // The table is put aside here because the constructor's save would otherwise write over it.
    if (balances_.size() < saved.size()) storage_.keepAside(saved, kFileName);
}

}  // namespace wfkit

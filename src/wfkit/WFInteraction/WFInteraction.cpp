/*
 * Ties one interaction's criteria to the bus and to its saved data. After `init`, events named by
 * the criteria update that data; `criteriaAreMet` tests it, and `performAction` runs the action
 * with its hooks. `performAction` tests nothing itself, so the caller must ask first.
 */
#include "wfkit/WFInteraction/WFInteraction.h"

#include <algorithm>

#include "wfkit/Core/WFTable.h"

namespace wfkit {

WFInteraction::WFInteraction(const CoreContext& context, WFInteractionUsageData& savedData, std::string id,
                             InteractionConfig config)
    : context_(context), savedData_(savedData), id_(std::move(id)), config_(std::move(config)) {}

void WFInteraction::init(WFInteractionCenter& notificationCenter) {
    // Drops earlier listeners, so that a second `init` does not record each event twice.
    notificationListener_.clear();
    for (const auto& [name, criterion] : config_.criteria) {
        if (!criterion.update) continue;
        notificationListener_.push_back(notificationCenter.registerListener(
            InteractionEvent{name},
            [this, name = name, update = criterion.update](JsonView payload) { update(usageData(), name, payload); }));
    }
}

// An interaction without criteria is always ready.
bool WFInteraction::criteriaAreMet() const {
    return std::ranges::all_of(config_.criteria, [this](const auto& entry) {
        const auto& [name, criterion] = entry;
        return !criterion.condition || criterion.condition(usageData(), name, criterion.target);
    });
}

void WFInteraction::performAction(const PerformParams& params) {
    if (!config_.action) return;
    if (config_.beforeAction) config_.beforeAction(*this);

    Action action{.config = config_.action->config, .params = params.params};
    // The caller's values win: {"a": 1} over an action's {"a": 2, "b": 3} gives {"a": 1, "b": 3}.
    WFTable::insertDefaultKeys(action.params, config_.action->params);
    action.run(context_, params.contentStack);

    if (config_.afterAction) config_.afterAction(*this);
}

// Criteria without a reset function keep their records.
void WFInteraction::reset() {
    for (const auto& [name, criterion] : config_.criteria) {
        if (criterion.reset) criterion.reset(usageData(), name);
    }
}

}  // namespace wfkit

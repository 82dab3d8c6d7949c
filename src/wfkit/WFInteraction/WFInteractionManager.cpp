/*
 * Keeps the interactions by id and connects each to the shared bus and saved data. A caller
 * performs one by id: it is looked up, its criteria are tested, and only then does its action run.
 */
#include "wfkit/WFInteraction/WFInteractionManager.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/WFInteraction/WFInteraction.h"

namespace wfkit {

// `interactions_` is the last member and so is destroyed first, before the usage data and the bus
// that its interactions use.
WFInteractionManager::WFInteractionManager(const CoreContext& context, WFTableToDisk& storage,
                                           const WFInteractionConfig* config)
    : context_(context), usageData_(context.runtime, storage) {
    if (!config) return;
    for (const auto& [id, interaction] : config->interactions) addInteraction(id, interaction);
}

void WFInteractionManager::addInteraction(const std::string& id, const InteractionConfig& config) {
    // The data is kept by id outside the interaction, so a replacement finds the earlier records.
    interactions_[id] = std::make_shared<WFInteraction>(context_, usageData_, id, config);
    interactions_[id]->init(notificationCenter);
}

bool WFInteractionManager::perform(const std::string& id, const PerformParams& params) {
    const auto interaction = find(id);
    if (!interaction || !interaction->criteriaAreMet()) return false;
    interaction->performAction(params);
    // Also true for an interaction that has no action, as the result speaks only of the criteria.
    return true;
}

bool WFInteractionManager::perform(const std::string& id) {
    return perform(id, {});
}

void WFInteractionManager::reset(const std::string& id) {
    if (const auto interaction = find(id)) interaction->reset();
}

std::shared_ptr<WFInteraction> WFInteractionManager::find(const std::string& id) const {
    if (const auto found = interactions_.find(id); found != interactions_.end()) return found->second;
    context_.runtime.log().print("WFInteractionManager :: WARNING :: no such interaction \"" + id + "\".");
    return nullptr;
}

}  // namespace wfkit

/// Holds the interaction bus and all interactions, `context.interactions`.
#pragma once

#include <map>
#include <memory>

#include "wfkit/Core/CoreContext.h"
#include "wfkit/WFInteraction/WFInteractionCenter.h"
#include "wfkit/WFInteraction/WFInteractionUsageData.h"

namespace wfkit {

class WFInteraction;
struct InteractionConfig;
struct PerformParams;
struct WFInteractionConfig;

class WFInteractionManager {
public:
    /// Without a configuration there are no interactions.
    WFInteractionManager(const CoreContext& context, WFTableToDisk& storage, const WFInteractionConfig* config);

    WFInteractionCenter notificationCenter;

    /// Takes the place of an earlier interaction of that id, and goes on with its data.
    void addInteraction(const std::string& id, const InteractionConfig& config);
    /// Runs the action if the criteria are met, and tells whether they were. An unknown id is a warning.
    bool perform(const std::string& id, const PerformParams& params);
    bool perform(const std::string& id);
    void reset(const std::string& id);

private:
    /// Shared, since an action may replace the interaction that is running it.
    std::shared_ptr<WFInteraction> find(const std::string& id) const;

    const CoreContext& context_;
    WFInteractionUsageData usageData_;
    std::map<std::string, std::shared_ptr<WFInteraction>> interactions_;
};

}  // namespace wfkit

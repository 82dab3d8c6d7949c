/// A rule for offering a prompt. Each criterion records one event of the bus and tests that record on request; the
/// action may run when every test passes.
///
///     const InteractionActions& common = WFInteractionCommonActions();
///     context.interactions.addInteraction("rate", {
///         .criteria = {{"displayedRateDialogue", {.update = common.update.at("value"),
///                                                 .condition = common.condition.at("timeDiffInDays"), .target = 3}}},
///         .action = Action{.config = "wfkit.WFRateDialogue"}});
#pragma once

#include <map>
#include <optional>

#include "wfkit/WFInteraction/Action.h"
#include "wfkit/WFInteraction/WFInteractionCenter.h"
#include "wfkit/WFInteraction/WFInteractionUsageData.h"

namespace wfkit {

class WFInteraction;

struct Criterion {
    using Update = std::function<void(const UsageData&, const std::string& name, JsonView payload)>;
    using Condition = std::function<bool(const UsageData&, const std::string& name, JsonView target)>;
    using Reset = std::function<void(const UsageData&, const std::string& name)>;

    Update update;
    /// Always met when absent.
    Condition condition;
    engine::Json target;
    Reset reset;
};

struct InteractionConfig {
    using Hook = std::function<void(WFInteraction&)>;

    /// By the name of their event.
    std::map<std::string, Criterion> criteria;
    std::optional<Action> action;
    /// Neither runs without an action.
    Hook beforeAction, afterAction;
};

struct WFInteractionConfig {
    std::map<std::string, InteractionConfig> interactions;
};

struct PerformParams {
    /// Completed, key by key, from those of the action.
    engine::Json params;
    /// For an action that is a content.
    WFContentStack* contentStack = nullptr;
};

class WFInteraction {
public:
    WFInteraction(const CoreContext& context, WFInteractionUsageData& savedData, std::string id,
                  InteractionConfig config);

    /// Records the criteria's events for as long as the interaction lives.
    void init(WFInteractionCenter& notificationCenter);

    const std::string& id() const { return id_; }
    const InteractionConfig& config() const { return config_; }
    UsageData usageData() const { return savedData_.of(id_); }

    bool criteriaAreMet() const;
    void performAction(const PerformParams& params);
    void reset();

private:
    const CoreContext& context_;
    WFInteractionUsageData& savedData_;
    const std::string id_;
    const InteractionConfig config_;
    engine::Subscriptions notificationListener_;
};

}  // namespace wfkit

/// Makes interactions from records that give their functions by name, as tags do:
///
///     {"criteria": {"delayedRating": {"update": "incremental", "condition": "greater", "target": 3, "reset": "flag"}},
///      "action": {"config": "wfkit.WFRateDialogue", "params": {}}, "afterAction": "updateVersion"}
#pragma once

#include "wfkit/Context.h"
#include "wfkit/WFInteraction/InteractionActions.h"

namespace wfkit::WFInteractionGTMParser {

struct Params {
    /// By interaction id: its record, or any other value for the tag of that id.
    std::map<std::string, engine::Json> gtmMacros;
    /// The caller's own functions, which win over the common ones.
    InteractionActions actions;
};

/// A name that no dictionary knows is a warning, and counts as absent.
WFInteractionConfig newInteractionsConfig(const Context& context, const Params& params);

}  // namespace wfkit::WFInteractionGTMParser

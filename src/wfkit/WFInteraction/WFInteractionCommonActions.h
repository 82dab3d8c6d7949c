/// The functions that interactions are usually made of, under the names by which a remote tag asks for them.
#pragma once

#include "wfkit/WFInteraction/WFInteraction.h"

namespace wfkit {

struct InteractionActions {
    template <class Function>
    using Dictionary = std::map<std::string, Function>;

    Dictionary<Criterion::Update> update;
    Dictionary<Criterion::Condition> condition;
    Dictionary<Criterion::Reset> reset;
    Dictionary<InteractionConfig::Hook> afterAction;
};

const InteractionActions& WFInteractionCommonActions();

}  // namespace wfkit

/// The functions that interactions are made of, by the names under which a remote tag asks for them.
#pragma once

#include <map>
#include <string>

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

}  // namespace wfkit

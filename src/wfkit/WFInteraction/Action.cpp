/*
 * Runs an action given either as a callable or as a path in the module registry. The stack decides
 * the kind: without one it must be a dialogue, with one a content, which is pushed there.
 */
#include "wfkit/WFInteraction/Action.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/Presentation/WFContentStack.h"

namespace wfkit {
namespace {

template <class Module>
const Module* findModule(const CoreContext& context, const Action& action, const std::string& kind) {
    const std::string* path = std::get_if<std::string>(&action.config);
    // An empty path, which read gives for an absent config, means no action and passes without a
    // warning.
    if (path && path->empty()) return nullptr;

    const Module* module = path ? context.modules.load<Module>(*path) : std::get_if<Module>(&action.config);
    // A callable of the other kind gives null, and an empty one fails the second test; both end in
    // the warning.
    if (module && *module) return module;
    context.runtime.log().print("WARNING : Action : run - no such " + kind + (path ? " \"" + *path + "\"" : ""));
    return nullptr;
}

}  // namespace

Action Action::read(JsonView record) {
    return {.config = record["config"].text(""), .params = record["params"].json()};
}

void Action::run(const CoreContext& context, WFContentStack* contentStack) const {
    if (!contentStack) {
        if (const auto* dialogue = findModule<DialogueAction>(context, *this, "dialogue")) (*dialogue)(params);
    } else if (const auto* content = findModule<ContentAction>(context, *this, "content")) {
        contentStack->pushContentAndStart([&](WFContentStack& stack) { return (*content)(stack, params); });
    }
}

}  // namespace wfkit

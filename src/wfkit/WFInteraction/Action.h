/// What a rule, a star or an alert's button sets off. Its parameters are open data, as they may come from a remote tag;
/// a path is looked up in the closed module registry, so such a tag can name only what the build defines.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"
#include "wfkit/Presentation/Content.h"

namespace wfkit {

/// The two kinds of module that an action's path may stand for. Neither may keep the view of its parameters.
using DialogueAction = std::function<void(JsonView params)>;
using ContentAction = ContentModule<JsonView>;

struct Action {
    /// A module's path, or the module itself. An empty path is no action.
    std::variant<std::string, DialogueAction, ContentAction> config;
    engine::Json params;

    /// {"config": path, "params": ...}
    static Action read(JsonView record);

    /// With a stack the module is a content, which is pushed and started there; without one it is a dialogue. A
    /// module that is unknown, or of the other kind, is a warning.
    void run(const CoreContext& context, WFContentStack* contentStack = nullptr) const;
};

}  // namespace wfkit

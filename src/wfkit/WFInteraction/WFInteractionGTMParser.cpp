/*
 * Turns named functions in records into the callable parts of interaction configurations. Each
 * id's record comes from the given value or from the tag of that id; its criteria, action and
 * closing hook are then read, with names resolved in the caller's dictionaries first and the
 * common ones second. The parser keeps references to the log and the caller's actions, so it lives
 * only within one call.
 */
#include "wfkit/WFInteraction/WFInteractionGTMParser.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/Economy/WFTagsManager.h"
#include "wfkit/WFInteraction/WFInteractionCommonActions.h"

namespace wfkit::WFInteractionGTMParser {
namespace {

class Parser {
public:
    Parser(engine::Log& log, const InteractionActions& ownActions) : log_(log), ownActions_(ownActions) {}

    /// `Record` is a `JsonView` or a `TagTable`.
    template <class Record>
    InteractionConfig interaction(const Record& record) const {
        // A record can name only the hook after the action; `beforeAction` stays empty.
        InteractionConfig config{.afterAction = resolve(&InteractionActions::afterAction, record["afterAction"])};
        for (const auto& [name, entry] : record["criteria"].fields()) config.criteria[name] = criterion(entry);
        // Without an object here the interaction has no action, and performing it runs nothing.
        if (const JsonView action = record["action"]; action.isObject()) config.action = Action::read(action);
        return config;
    }

private:
    Criterion criterion(JsonView record) const {
        return {.update = resolve(&InteractionActions::update, record["update"]),
                .condition = resolve(&InteractionActions::condition, record["condition"]),
                .target = record["target"].json(),
                .reset = resolve(&InteractionActions::reset, record["reset"])};
    }

    // `kind` picks the dictionary to search, so a name known only as an update is not found as a
    // condition.
    template <class Function>
    Function resolve(InteractionActions::Dictionary<Function> InteractionActions::*kind, JsonView name) const {
        // The empty function means no recording, no reset, or a condition that is always met. An
        // unknown name ends the same way, after its warning.
        if (!name.exists()) return {};
        for (const InteractionActions* actions : {&ownActions_, &WFInteractionCommonActions()}) {
            const auto& dictionary = actions->*kind;
            if (const auto found = dictionary.find(name.text("")); found != dictionary.end()) return found->second;
        }
        log_.print("WARNING : WFInteractionGTMParser : no such function " + encodeJson(name.json()));
        return {};
    }

    engine::Log& log_;
    const InteractionActions& ownActions_;
};

}  // namespace

WFInteractionConfig newInteractionsConfig(const Context& context, const Params& params) {
    const Parser parser(context.runtime.log(), params.actions);
    WFInteractionConfig config;
    for (const auto& [id, macro] : params.gtmMacros) {
        // Only an object is used as the record itself; a value such as true makes the parser fetch
        // the tag.
        config.interactions[id] =
            macro.is_object() ? parser.interaction(JsonView(macro)) : parser.interaction(context.tags.getTable(id));
    }
    return config;
}

}  // namespace wfkit::WFInteractionGTMParser

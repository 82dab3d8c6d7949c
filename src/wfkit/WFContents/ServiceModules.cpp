/*
 * Registers the service boxes and dialogues as modules, each a function stored under the library
 * path plus its own name. Nothing is shown here; a box or dialogue appears when its module is
 * looked up and called. Most of these functions hold the context by reference, so it must outlive
 * the registry's use of them.
 */
#include "wfkit/WFContents/ServiceModules.h"

#include "wfkit/WFContents/WFContentBlockedVersion.h"
#include "wfkit/WFContents/WFContentFeedback.h"
#include "wfkit/WFContents/WFContentLoading.h"
#include "wfkit/WFContents/WFRateDialogue.h"
#include "wfkit/WFInteraction/WFMail.h"
#include "wfkit/WFInteraction/WFRate.h"
#include "wfkit/WFInteraction/WFRating.h"

namespace wfkit {
namespace {

// The value is stored as a `Module`, so callers name that type for a lambda, whose own type nobody
// could ask for. The path is appended with no separator: "lib." and "WFMail" give "lib.WFMail".
template <class Module>
void define(const Context& context, std::string_view path, Module module) {
    context.modules.defineValue(context.configWF.libPath + std::string(path), std::move(module));
}

void defineContents(const Context& context, const WFContentBlockedVersionConfig& blockedVersion) {
    // This module and the next take JSON and read it anew for each box. The two after them take a
    // parameter struct that the caller has already filled.
    define<ContentAction>(context, kFeedbackContentPath, [&context](WFContentStack& stack, JsonView params) {
        return std::make_shared<WFContentFeedback>(stack, context, FeedbackParams::read(params));
    });
    define<ContentAction>(context, kRatingContentPath, [&context](WFContentStack& stack, JsonView params) {
        return std::make_shared<WFContentRating>(stack, context, RatingParams::read(params));
    });
    // The configuration is captured by copy, so it need not outlive this call.
    define<ContentModule<BlockedVersionParams>>(
        context, kBlockedVersionContentPath, [&context, blockedVersion](WFContentStack& stack, const auto& params) {
            return std::make_shared<WFContentBlockedVersion>(stack, context, params, blockedVersion);
        });
    define<ContentModule<LoadingConfig>>(context, kLoadingContentPath, [](WFContentStack& stack, const auto& params) {
        return std::make_shared<WFContentLoading>(stack, params);
    });
}

void defineDialogues(const Context& context) {
    // The `DialogueAction` parameter gives all these lambdas one type before `define` deduces it.
    const auto dialogue = [&](std::string_view name, DialogueAction show) { define(context, name, std::move(show)); };
    dialogue("WFFeedbackDialogue", [&context](JsonView params) { WFFeedbackDialogue::read(params).show(context); });
    dialogue("WFMailDialogue", [&context](JsonView params) { WFMailDialogue::read(params).show(context); });
    dialogue("WFMail", [&context](JsonView params) { WFMail::show(context, WFMail::read(params)); });
    dialogue("WFRateAction", [&context](JsonView) { WFRate::rate(context); });
    // One dialogue object is made at registration and lives inside the function, so what it
    // remembers carries over from call to call. The lambda is mutable to let `show` change it.
    dialogue("WFRateDialogue", [rateDialogue = WFRateDialogue(context)](JsonView params) mutable {
        // The box's own fields lie at the top of the parameters, those of the alert under
        // "errorAlert".
        rateDialogue.show({.box = RatingParams::read(params), .errorAlert = ErrorAlert::read(params["errorAlert"])});
    });
}

}  // namespace

// Reads `libPath` while it registers, so the configuration has to be filled in before this call.
void defineServiceModules(const Context& context, const WFContentBlockedVersionConfig& blockedVersion) {
    defineContents(context, blockedVersion);
    defineDialogues(context);
}

}  // namespace wfkit

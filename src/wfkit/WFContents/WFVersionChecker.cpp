/*
 * Compares the running build with a remote minimum and shows the blocking box on request. The
 * check and the box are separate: validateAppVersion shows nothing itself, so the caller has to
 * act on its result.
 */
#include "wfkit/WFContents/WFVersionChecker.h"

#include "wfkit/Economy/WFTagsManager.h"
#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/WFInteraction/OverlayStack.h"
#include "wfkit/WFInteraction/VersionCode.h"

namespace wfkit::WFVersionChecker {
namespace {

/// 0 or false when the read fails.
template <class Value>
Value readTag(const Context& context, Value (WFTagsManager::*get)(std::string_view), std::string_view key) {
    try {
        return (context.tags.*get)(key);
    } catch (const engine::Error&) {
        // A minimum of 0 lets ordinary builds through, and a false flag leaves the box closable.
        return {};
    }
}

}  // namespace

double getMinimumVersionCode(const Context& context) {
    return readTag(context, &WFTagsManager::getNumber, "MinimumVersionCode");
}

bool validateAppVersion(const Context& context) {
    // The minimum itself is still welcome: 12 accepts builds 12 and 13 and refuses 11.
    return getMinimumVersionCode(context) <= VersionCode::ofBuild(context.runtime).number();
}

void showBlockedVersionPopup(const Context& context, Callback<BlockedVersionAnswer> callback) {
    const BlockedVersionParams params{
        .callback = std::move(callback),
        .finishStack = true,
        .canClose = !readTag(context, &WFTagsManager::getBoolean, "VersionBlockerPopupDoesntClose")};
    newOverlayStack(context).pushContentAndStart(
        contentAt(context.configWF.libPath + std::string(kBlockedVersionContentPath), params));
}

}  // namespace wfkit::WFVersionChecker

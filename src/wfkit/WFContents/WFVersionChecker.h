/// Retires old builds from afar: one remote tag names the lowest version code still welcome, and another whether the
/// player of an older build may play on. A tag that cannot be read never stands in anyone's way.
#pragma once

#include "wfkit/WFContents/WFContentBlockedVersion.h"

namespace wfkit::WFVersionChecker {

double getMinimumVersionCode(const Context& context);
/// False for an outdated build.
bool validateAppVersion(const Context& context);
/// On a stack of its own, above every scene.
void showBlockedVersionPopup(const Context& context, Callback<BlockedVersionAnswer> callback = {});

}  // namespace wfkit::WFVersionChecker

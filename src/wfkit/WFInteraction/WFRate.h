/// The way to this game's own page in the store, where it is rated and updated.
#pragma once

#include "wfkit/Context.h"

namespace wfkit::WFRate {

/// Always in a debug build.
bool canRate(const Context& context);
/// Gives `canRate`, also when the page then fails to open.
bool rate(const Context& context);
void openStorePage(const Context& context);

}  // namespace wfkit::WFRate

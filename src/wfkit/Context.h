/// Every service of the library, by reference, for widgets and screens. It outlives everything that is given it.
#pragma once

#include "wfkit/Core/CoreContext.h"

namespace wfkit {

class WFDebug;

/// In boot order.
struct Context : CoreContext {
    WFDebug& debug;
};

}  // namespace wfkit

/// The content stacks of the service boxes, which lie above every scene.
#pragma once

#include "engine/core/Handle.h"
#include "wfkit/Core/CoreContext.h"

namespace wfkit {

class WFContentStack;

/// Started, and on the stage until it is removed.
WFContentStack& newOverlayStack(const CoreContext& context);

/// A service's own stack, made at first need and kept for the run.
class OverlayStack {
public:
    explicit OverlayStack(const CoreContext& context) : context_(context) {}

    WFContentStack& get();

private:
    const CoreContext& context_;
    engine::Handle<WFContentStack> stack_;
};

}  // namespace wfkit

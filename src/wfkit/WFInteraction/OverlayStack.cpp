/*
 * Puts content stacks on the runtime's overlay layer, either a new one per call or one that an
 * `OverlayStack` makes on first use and then reuses.
 */
#include "wfkit/WFInteraction/OverlayStack.h"

#include "engine/Runtime.h"
#include "wfkit/Presentation/WFContentStack.h"

namespace wfkit {

WFContentStack& newOverlayStack(const CoreContext& context) {
    auto& stack = context.runtime.overlayLayer().add<WFContentStack>(context);
    stack.gameObject_start();
    return stack;
}

WFContentStack& OverlayStack::get() {
    if (!stack_) stack_ = newOverlayStack(context_);
    return *stack_;
}

}  // namespace wfkit

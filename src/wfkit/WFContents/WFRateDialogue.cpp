/*
 * Asks WFRate::canRate before anything is pushed, so show opens no box where rating is impossible;
 * without an errorAlert that refusal is silent.
 */
#include "wfkit/WFContents/WFRateDialogue.h"

#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/WFInteraction/WFRate.h"

namespace wfkit {

bool WFRateDialogue::show(const Params& params) {
    if (!WFRate::canRate(context_)) {
        if (params.errorAlert) params.errorAlert->show(context_);
        return false;
    }
    WFContentStack& stack = params.contentStack ? *params.contentStack : contentStack_.get();
    stack.pushContentAndStart<WFContentRating>(context_, params.box);
    return true;
}

}  // namespace wfkit

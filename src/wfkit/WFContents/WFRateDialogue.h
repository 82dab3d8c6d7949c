/// Offers the rate box where the device has a store to rate in, and otherwise says so. The library's own is the
/// `DialogueAction` "WFRateDialogue".
#pragma once

#include "wfkit/WFContents/WFContentRating.h"
#include "wfkit/WFInteraction/Dialogues.h"
#include "wfkit/WFInteraction/OverlayStack.h"

namespace wfkit {

class WFRateDialogue {
public:
    struct Params {
        RatingParams box;
        std::optional<ErrorAlert> errorAlert;
        /// The dialogue's own when null.
        WFContentStack* contentStack = nullptr;
    };

    explicit WFRateDialogue(const Context& context) : context_(context), contentStack_(context) {}

    /// Tells whether the box was shown.
    bool show(const Params& params);

private:
    const Context& context_;
    OverlayStack contentStack_;
};

}  // namespace wfkit

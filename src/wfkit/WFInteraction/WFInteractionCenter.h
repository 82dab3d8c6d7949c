/// The interaction bus: the notification centre on which the service prompts post that they appeared and what the
/// player answered. Its events all have one type, since a rule may name any of them and save what it carries.
#pragma once

#include "wfkit/Core/JsonView.h"
#include "wfkit/Core/WFNotification.h"

namespace wfkit {

using InteractionEvent = Notification<JsonView>;

/// With the time, in epoch seconds.
inline constexpr InteractionEvent kDisplayedFeedbackContent{"displayedFeedbackContent"};
inline constexpr InteractionEvent kDisplayedRateDialogue{"displayedRateDialogue"};
inline constexpr InteractionEvent kDisplayedMailDialogue{"displayedMailDialogue"};
/// With nothing.
inline constexpr InteractionEvent kAcceptedFeedback{"acceptedFeedback"};
inline constexpr InteractionEvent kCancelFeedback{"cancelFeedback"};
inline constexpr InteractionEvent kRefusedFeedback{"refusedFeedback"};
/// With true.
inline constexpr InteractionEvent kAcceptedRating{"acceptedRating"};
inline constexpr InteractionEvent kDelayedRating{"delayedRating"};
inline constexpr InteractionEvent kRefusedRating{"refusedRating"};
/// With the record of the mail alert.
inline constexpr InteractionEvent kAcceptedMail{"acceptedMail"};
inline constexpr InteractionEvent kRefusedMail{"refusedMail"};

class WFInteractionCenter : public WFNotification {
public:
    void post(InteractionEvent event) { notify(event, JsonView()); }
    void post(InteractionEvent event, const engine::Json& payload) { notify(event, JsonView(payload)); }
};

}  // namespace wfkit

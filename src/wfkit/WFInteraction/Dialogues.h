/// The prompts that are native alerts. Their texts are translation keys, and each record can be read from an action's
/// parameters, under the names of its fields.
#pragma once

#include <optional>
#include <vector>

#include "engine/device/MailComposer.h"
#include "wfkit/Context.h"
#include "wfkit/WFInteraction/Action.h"

namespace wfkit {

/// The analytics category of every prompt's answer.
inline constexpr const char* kPromptHitCategory = "WF-General";

/// Says that something cannot be offered on this device.
struct ErrorAlert {
    static std::optional<ErrorAlert> read(JsonView record);
    void show(const Context& context) const;

    std::string title, message;
    std::string button = "Close";
};

/// An alert whose buttons run actions.
struct WFFeedbackDialogue {
    struct Button {
        std::string buttonLabel;
        Action action;
    };

    /// As data, `actions` is a list of actions that each have a `buttonLabel`, or an object that holds them under "1",
    /// "2" ... and beside them `cancel`.
    static WFFeedbackDialogue read(JsonView record);
    void show(const Context& context) const;

    std::string title, message;
    std::vector<Button> actions;
    /// For an alert that is dismissed without a button.
    Action cancel;
};

struct MailAlert {
    std::string title, message;
    std::string mailButton = "Let's do it!";
    std::string mailLaterButton = "Not now.";
    /// Must be given.
    std::string mailCancelButton;
    engine::Mail mail;
};

/// Asks whether to write a mail: never, later or now.
struct WFMailDialogue {
    static WFMailDialogue read(JsonView record);
    /// Tells whether the device can send mail; if not, the error alert is shown instead.
    bool show(const Context& context) const;

    MailAlert mailAlert;
    std::optional<ErrorAlert> errorAlert;
};

}  // namespace wfkit

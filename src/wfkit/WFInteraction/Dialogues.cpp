/*
 * Reads the three kinds of native alert from records and shows them with translated texts. A
 * record passes through `read`, which fills gaps with defaults, and then `show`, which hands the
 * runtime's dialogs an alert and a callback for the answer. The mail prompt goes further: its
 * answer is reported to analytics, and posted on the interaction bus when the player refuses or a
 * mail can be shown. Callbacks hold the context by reference, so it must outlive an open alert.
 */
#include "wfkit/WFInteraction/Dialogues.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Core/WFTable.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/WFInteraction/WFInteractionManager.h"
#include "wfkit/WFInteraction/WFMail.h"

namespace wfkit {
namespace {

/// In the order of the buttons.
enum class MailAnswer { kNever, kLater, kOk };

// Used for both reading and writing, so a text added here gets the same key in both directions.
constexpr std::pair<const char*, std::string MailAlert::*> kMailAlertTexts[] = {
    {"title", &MailAlert::title},
    {"message", &MailAlert::message},
    {"mailButton", &MailAlert::mailButton},
    {"mailLaterButton", &MailAlert::mailLaterButton},
    {"mailCancelButton", &MailAlert::mailCancelButton},
};

// An empty title or message is left as it is, while button labels are looked up in every case.
engine::Alert translated(const WFI18n& i18n, engine::Alert alert) {
    for (std::string* text : {&alert.title, &alert.message}) {
        if (!text->empty()) *text = i18n.t(*text);
    }
    for (std::string& label : alert.buttons) label = i18n.t(label);
    return alert;
}

engine::Json toJson(const MailAlert& alert) {
    engine::Json record{{"mail", WFMail::toJson(alert.mail)}};
    for (const auto& [key, text] : kMailAlertTexts) record[key] = alert.*text;
    return record;
}

// Only a refusal or an acceptance is posted; "Later" leaves nothing but the analytics hit.
void answerMailAlert(const Context& context, const MailAlert& alert, MailAnswer answer) {
    WFInteractionCenter& bus = context.interactions.notificationCenter;
    const auto report = [&](const char* label) {
        context.analytics.sendEventHit(kPromptHitCategory, "Mail " + alert.mail.subject, label);
    };
    switch (answer) {
        case MailAnswer::kNever: bus.post(kRefusedMail, toJson(alert)); return report("Never");
        case MailAnswer::kLater: return report("Later");
        case MailAnswer::kOk:
            // Acceptance is posted only if `WFMail::show` returns true, but the "Ok" hit is sent
            // either way.
            if (WFMail::show(context, alert.mail)) bus.post(kAcceptedMail, toJson(alert));
            return report("Ok");
    }
}

void showMailAlert(const Context& context, const MailAlert& alert) {
    // The buttons must stand in the order of `MailAnswer`, as an answer's index is cast to it
    // below.
    const engine::Alert shown = translated(
        context.i18n, {alert.title, alert.message, {alert.mailCancelButton, alert.mailLaterButton, alert.mailButton}});
    // Holds copies of the alert and its translated labels, as the answer may come after the
    // caller's records are gone.
    const auto onAnswer = [&context, alert, labels = shown.buttons](std::optional<int> button) {
        // Dismissal without a button counts as "Later", so nothing is posted as refused.
        if (!button) return answerMailAlert(context, alert, MailAnswer::kLater);
        // Buttons that read the same mean the same.
        const auto firstAlike = std::ranges::find(labels, labels.at(*button - 1));
        // Button numbers start at 1. With the labels "No", "No", "Yes", button 2 finds the first
        // "No" at index 0 and so means `kNever`.
        answerMailAlert(context, alert, static_cast<MailAnswer>(firstAlike - labels.begin()));
    };
    context.runtime.dialogs().showAlert(shown, engine::Lifetime::forever(), onAnswer);
}

}  // namespace

std::optional<ErrorAlert> ErrorAlert::read(JsonView record) {
    if (!record.isObject()) return std::nullopt;
    ErrorAlert alert{record["title"].text(""), record["message"].text("")};
    // The field's own default is the fallback, so a record without a button text keeps "Close".
    alert.button = record["button"].text(alert.button);
    return alert;
}

void ErrorAlert::show(const Context& context) const {
    context.runtime.dialogs().showAlert(translated(context.i18n, {title, message, {button}}));
}

WFFeedbackDialogue WFFeedbackDialogue::read(JsonView record) {
    const JsonView actions = record["actions"];
    WFFeedbackDialogue dialogue{.title = record["title"].text(""),
                                .message = record["message"].text(""),
                                .cancel = Action::read(actions["cancel"])};
    // Counts from 1 and stops at the first missing index: an object with "1", "2" and "4" gives
    // two buttons.
    for (int index = 1; const engine::Json* entry = WFTable::find(actions.json(), index); ++index) {
        dialogue.actions.push_back({JsonView(*entry)["buttonLabel"].text(""), Action::read(*entry)});
    }
    return dialogue;
}

void WFFeedbackDialogue::show(const Context& context) const {
    engine::Alert alert{title, message};
    for (const Button& button : actions) alert.buttons.push_back(button.buttonLabel);

    // Button 1 runs `actions.at(0)`, so the labels must be added in the order of `actions`. No
    // button at all runs `cancel`.
    const auto onAnswer = [&context, actions = actions, cancel = cancel](std::optional<int> button) {
        // An alert without buttons is given one, which only dismisses it.
        (button && !actions.empty() ? actions.at(*button - 1).action : cancel).run(context);
    };
    context.runtime.dialogs().showAlert(translated(context.i18n, alert), engine::Lifetime::forever(), onAnswer);
}

WFMailDialogue WFMailDialogue::read(JsonView record) {
    const JsonView texts = record["mailAlert"];
    MailAlert alert{.mail = WFMail::read(texts["mail"])};
    // Each text falls back on the value already in the alert, which keeps the defaults of the mail
    // and later buttons.
    for (const auto& [key, text] : kMailAlertTexts) alert.*text = texts[key].text(alert.*text);
    return {std::move(alert), ErrorAlert::read(record["errorAlert"])};
}

bool WFMailDialogue::show(const Context& context) const {
    const bool canMail = WFMail::canMail(context);
    if (canMail) {
        showMailAlert(context, mailAlert);
    } else if (errorAlert) {
        errorAlert->show(context);
    }
    // Posted after either alert, and even if there was no error alert to show. The time is what a
    // criterion such as "timeDiffInDays" measures from.
    context.interactions.notificationCenter.post(kDisplayedMailDialogue, context.runtime.wallClock());
    return canMail;
}

}  // namespace wfkit

/*
 * Holds one Twitter session, posts messages with it and reports each outcome through a callback. A
 * login or a validated saved token fills `access_`, a logout empties it, and posting depends on
 * it. `tweet` logs in if there is no session, then asks the user, and only then does `publish`
 * send the message. REST requests pass through `send`, which runs the activity indicator and
 * reports failed requests to analytics.
 */
#include "wfkit/old/WFTwitterV1.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"
#include "wfkit/Social/Answers.h"
#include "wfkit/Social/WFTwitterConfig.h"

namespace wfkit {
namespace {

constexpr const char* kNetwork = "Twitter";
// The alert counts its buttons from 1, so 2 is "Tweet!" in the list {"Cancel", "Tweet!"}.
// Reordering that list means changing this number.
constexpr int kTweetButton = 2;

// A code with a text that the user is shown. Codes outside the table go to analytics only.
struct KnownError {
    int code;
    const char* text;
};
constexpr KnownError kKnownErrors[] = {
    {64, "Your Twitter account is suspended and is not permitted to access this feature."},
    {88, "Rate limit exceeded. Try again later."},
    {130, "Twitter is over capacity. Try again later."},
    {187, "You've already recently shared this message."},
};

// An answer can list errors in its body without `isError` being set, so both places count.
bool hasFailed(const TwitterAnswer& answer) {
    return answer.isError || answer.body["errors"].size() > 0;
}

}  // namespace

WFTwitterV1::WFTwitterV1(const Context& context, const WFTwitterConfig& config, TwitterV1& twitter)
    : context_(context), config_(config), twitter_(twitter), savedToken_(context) {}

void WFTwitterV1::requireConfig() const {
    engine::require(!config_.key.empty() && !config_.secret.empty(), "ERRROR - Invalid WFTwitterConfig.");
}

std::optional<std::string> WFTwitterV1::getScreenName() const {
    return access_ ? std::optional(access_->screenName) : std::nullopt;
}

void WFTwitterV1::login(const TwitterCallback& callback, bool skipRestore) {
    // `requestAccessToken` makes no check of its own, so this one covers the path that skips the
    // restoring.
    requireConfig();
    if (skipRestore) return requestAccessToken(callback);
    restoreSavedAccessToken([this, callback](const TwitterEvent& restored) {
        // Whatever the reason for the failed restore, the caller does not hear of it here. The web
        // view gets its turn, and its outcome is the one reported.
        if (restored.isError) return requestAccessToken(callback);
        callback(restored);
    });
}

void WFTwitterV1::restoreSavedAccessToken(const TwitterCallback& callback, bool backgroundRequest) {
    const OAuthCredentials token = savedToken_.read();
    // Posted instead of called directly, so that the callback does not run while the caller is
    // still inside this method.
    if (!token.isComplete()) return context_.runtime.post(*this, [callback] { callback({.isError = true}); });

    const auto onValidated = [this, token, callback](const TwitterAnswer& answer) {
        // Filled before the callback runs, so that a waiting `tweet` finds the session. A refused
        // token leaves `access_` as it was and stays in storage.
        if (!hasFailed(answer)) access_ = {token, idOf(answer.body), answer.body["screen_name"].text("")};
        callback({.isError = hasFailed(answer)});
    };
    send({"GET", "account/verify_credentials.json", {{"skip_status", "true"}}, token, onValidated}, !backgroundRequest);
}

void WFTwitterV1::requestAccessToken(const TwitterCallback& callback) {
    const auto onSuccess = [this, callback](const TwitterAccess& access) {
        // The session counts from here, even if the write below fails. That failure only fills the
        // message, and `isError` stays false.
        access_ = access;
        callback({.message = savedToken_.write(access.token).value_or("")});
    };
    const auto onError = [this, callback](const std::string& message) {
        context_.analytics.sendErrorHit("WFTwitter - requestAccessToken onError: " + message);
        callback({.isError = true, .message = message});
    };
    twitter_.login({.onSuccess = engine::guarded(*this, onSuccess),
                    .onError = engine::guarded(*this, onError),
                    .onCancel = [callback] { callback({.isError = true, .message = "User cancelled login."}); }});
}

void WFTwitterV1::logout(const TwitterCallback& callback) {
    // The session ends in memory first, so the user is logged out for this run even when removing
    // the saved token fails.
    access_.reset();
    const std::optional<std::string> failure = savedToken_.remove();
    callback({.isError = failure.has_value(), .message = failure.value_or("")});
}

void WFTwitterV1::tweet(const std::string& message, const TwitterCallback& callback) {
    // After a login without error `access_` is set, so the second call of `tweet` goes on to the
    // question and cannot loop. A failed login hands its event to the caller and ends the attempt.
    if (!access_) {
        return login([this, message, callback](const TwitterEvent& event) {
            if (event.isError) return callback(event);
            tweet(message, callback);
        });
    }
    const std::string question =
        fmt::format("The following message will be posted to {}'s timeline:\n{}", access_->screenName, message);
    context_.runtime.dialogs().showAlert({kNetwork, question, {"Cancel", "Tweet!"}}, *this,
                                         [this, message, callback](std::optional<int> button) {
                                             // An alert closed without a choice gives an empty
                                             // optional, which is unequal to 2 and so counts as a
                                             // refusal.
                                             if (button == kTweetButton) return publish(message, callback);
                                             callback({.isError = true, .message = "User refused Tweet."});
                                         });
}

void WFTwitterV1::publish(const std::string& message, const TwitterCallback& callback) {
    // A logout can come while the question is open.
    if (!access_) return callback({.isError = true});

    // Sent before the answer is known, so this hit counts attempts and not successful posts.
    context_.analytics.sendSocialHit(kNetwork, "WF-Send Tweet", "");
    const auto onAnswer = [this, callback](const TwitterAnswer& answer) { callback(outcomeOfPost(answer)); };
    send({"POST", "statuses/update.json", {{"status", message}}, access_->token, onAnswer}, true);
}

TwitterEvent WFTwitterV1::outcomeOfPost(const TwitterAnswer& answer) const {
    // The first known code decides the outcome and ends the loop. With codes 5 and 88, for
    // instance, 5 is reported to analytics, then 88 shows its alert and returns as `expected`. An
    // error without a code reads as 0, which is not in the table.
    for (const JsonView error : answer.body["errors"].items()) {
        const int code = error["code"].integer(0);
        if (const auto* known = std::ranges::find(kKnownErrors, code, &KnownError::code);
            known != std::end(kKnownErrors)) {
            context_.runtime.dialogs().showAlert(
                {kNetwork, fmt::format("Failed to post message: {}", known->text), {"Ok"}});
            return {.isError = true, .message = known->text, .expected = true};
        }
        context_.analytics.sendErrorHit(
            fmt::format("Twitter-Error: {} -- {}", code, withoutSecrets(error["message"].text(""))));
    }
    // Reached when no known code was found. The event then carries no message, and its error flag
    // also covers a request that failed without listing errors.
    return {.isError = hasFailed(answer)};
}

void WFTwitterV1::send(TwitterRequest request, bool blocksInterface) {
    // Throws before the indicator is switched on, so a missing configuration cannot leave it
    // showing.
    requireConfig();
    if (blocksInterface) context_.runtime.dialogs().setActivityIndicator(true);
    // The wrapper copies the request's own callback before it takes its place. It switches the
    // indicator off before calling that copy, since the other order would hide an indicator that
    // the callback had just switched on for a further request.
    request.callback =
        engine::guarded(*this, [this, blocksInterface, callback = request.callback](const TwitterAnswer& answer) {
            if (blocksInterface) context_.runtime.dialogs().setActivityIndicator(false);
            if (answer.failureText)
                context_.analytics.sendErrorHit("WFTwitter - send_request failed: " + *answer.failureText);
            callback(answer);
        });
    twitter_.sendRequest(request);
}

}  // namespace wfkit

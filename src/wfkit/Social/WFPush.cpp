/*
 * Listens for two engine events: a registration token is sent to the push service, and a remote
 * notification has its text searched for a link. The link opens at once when the application is
 * not active, and otherwise after the player chooses to view it. The configuration is checked in
 * the constructor before either listener is added, so a bad one leaves nothing registered.
 */
#include "wfkit/Social/WFPush.h"

#include <regex>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/NotificationEvent.h"
#include "engine/io/Encoding.h"
#include "engine/io/Http.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Core/WFString.h"

namespace wfkit {
namespace {

// Buttons are counted from one, and "View" is the second in the alert.
constexpr int kViewButton = 2;
/// No push service delivers more, and matching takes stack in proportion to the text.
constexpr std::size_t kLongestText = 4096;

bool keepsSecrets(const std::string& address) {
    const std::optional<engine::Url> url = engine::Url::parse(address);
    return url && (url->scheme == "https" || url->host == "127.0.0.1");
}

std::optional<std::string> find(const std::string& text, const std::string& expression) {
    // The match holds iterators into this copy, so it has to stay alive until the result is taken
    // out as a string.
    const std::string searched = text.substr(0, kLongestText);
    std::smatch match;
    if (!std::regex_search(searched, match, std::regex(expression))) return std::nullopt;
    // The size includes the whole match, so more than 1 means that the expression has a group.
    return match.str(match.size() > 1 ? 1 : 0);
}

std::string slugOf(const std::string& phrase) {
    // "Try our new game" becomes "try-our-new-game". Each whitespace character gives its own
    // hyphen, so two spaces give two.
    return engine::urlEscape(std::regex_replace(WFString::lower(phrase), std::regex(R"(\s)"), "-"));
}

}  // namespace

WFPush::WFPush(engine::Runtime& runtime, WFPushConfig config) : runtime_(runtime), config_(std::move(config)) {
    engine::require(config_.serviceURL.empty() || keepsSecrets(config_.serviceURL),
                    "ERROR : WFPush - serviceURL must be an https address");
    try {
        // Searching an empty text compiles the expression, so a faulty one shows up now and not
        // when a notification arrives.
        find("", config_.linkRegex);
    } catch (const std::regex_error&) {
        throw engine::Error("ERROR : WFPush - linkRegex is not a regular expression");
    }

    runtime.events().on(engine::kRemoteRegistration, *this,
                        [this](const engine::RemoteRegistration& event) { registerDevice(event.token); });
    runtime.events().on(engine::kNotification, *this, [this](const engine::NotificationEvent& event) {
        if (event.type == engine::NotificationEvent::Type::kRemote) receivedNotification(event);
    });
}

void WFPush::registerDevice(const std::string& token) {
    if (config_.serviceURL.empty() || token.empty()) return;
    // Base64 is only an encoding, which is why the constructor insists on a protected address.
    const std::string credentials = engine::base64Encode(config_.appKey + ":" + config_.appSecret);
    runtime_.http().request(*this,
                            {.url = config_.serviceURL + "/api/device_tokens/" + engine::urlEscape(token),
                             .method = "PUT",
                             .headers = {{"Authorization", "Basic " + credentials}}},
                            [](const engine::HttpResponse&) {});
}

void WFPush::receivedNotification(const engine::NotificationEvent& notification) {
    const std::string& text = notification.alert;
    if (notification.applicationState != "active") return openLinkIn(text);
    // The text is captured by copy, because the player may answer after the event is gone.
    // Dismissing the alert without a button opens nothing.
    runtime_.dialogs().showAlert({"Push Alert", text, {"Close", "View"}}, *this,
                                 [this, text](std::optional<int> button) {
                                     if (button == kViewButton) openLinkIn(text);
                                 });
}

void WFPush::openLinkIn(const std::string& text) {
    // A linkBaseURL that is set but empty still wins over shortLinkURL, and then phrases open
    // nothing.
    const std::string base = config_.linkBaseURL.value_or(config_.shortLinkURL);
    // A full address takes precedence over a phrase and runs up to the next whitespace.
    if (const auto link = find(text, R"(http://\S+)")) {
        runtime_.device().openURL(*link);
    } else if (const auto phrase = find(text, config_.linkRegex); phrase && !base.empty()) {
        runtime_.device().openURL(base + slugOf(*phrase));
    }
}

}  // namespace wfkit

/*
 * Takes a user through the OAuth sign-in and sends signed REST requests. `login` asks for a
 * request token, `authorise` shows the page on which the user consents, and `onLeftAuthorisation`
 * exchanges the consent for an access token, which `onAccessToken` hands out. The callbacks travel
 * from step to step inside the listeners, and each step that fails ends the chain with one of
 * them. Whatever goes to the API passes through `send`, which adds the address and the consumer's
 * keys and has the request signed.
 */
#include "wfkit/old/ExternalLibraries/TwitterV1.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/WebViews.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Social/Answers.h"
#include "wfkit/Social/WFTwitterConfig.h"

namespace wfkit {
namespace {

using engine::HttpResponse;
using engine::Url;
using Fields = std::map<std::string, std::string>;

/// Of "name=value&name=value", form-encoded as the protocol has it: a token or a secret may hold any character, and
/// is escaped again wherever it is sent.
Fields splitFields(std::string_view text) {
    return engine::decodeQuery(text);
}

// The fields are taken by value because `[]` adds an empty text for a name that is missing. An
// answer without a token so gives empty credentials and does not throw.
OAuthCredentials tokenIn(Fields fields) {
    return {fields["oauth_token"], fields["oauth_token_secret"]};
}

std::string networkError(std::string_view wanted, const HttpResponse& response) {
    return fmt::format("Network error getting {}. Status: {}, Content: {}", wanted, response.status,
                       response.body.empty() ? "nil" : withoutSecrets(response.body));
}

// The query is left out of the comparison, since the page that the user is sent back to carries
// the token and the verifier there. An address that cannot be parsed matches nothing.
bool isSamePage(const Url& page, std::string_view address) {
    const std::optional<Url> other = Url::parse(address);
    return other && shareOrigin(page, *other) && asFolder(page.path) == asFolder(other->path);
}

}  // namespace

TwitterV1::TwitterV1(const CoreContext& context, const WFTwitterConfig& config) : context_(context), config_(config) {}

TwitterV1::~TwitterV1() = default;

// Fills in `url` and `consumer` itself, so callers set only the method, the parameters and the
// token. `path` is relative to the API's address.
void TwitterV1::send(const std::string& path, OAuthRequest request, engine::HttpListener listener) {
    engine::Runtime& runtime = context_.runtime;
    if (!Url::parse(config_.apiUrl)) {
        // The failure is posted, so the listener does not run inside `send` and the caller can
        // finish its own work first.
        return runtime.post(*this, [listener] { listener(HttpResponse::failure("the API has no address")); });
    }
    request.url = asFolder(config_.apiUrl) + path;
    request.consumer = {config_.key, config_.secret};
    // Signed only now, because the signature covers the time of sending.
    runtime.http().request(*this, signRequest(std::move(request), runtime.wallClock()), std::move(listener));
}

void TwitterV1::login(const TwitterLoginCallbacks& callbacks) {
    if (config_.key.empty() || config_.secret.empty()) return callbacks.onError("Missing API keys");

    // `onRequestToken` switches the indicator off again. A way out added between the two has to do
    // the same.
    context_.runtime.dialogs().setActivityIndicator(true);
    // The service sends the user back to this address, and `isSamePage` recognises the end of the
    // authorisation by the same `webURL`.
    send("oauth/request_token", {.protocolParams = {{"oauth_callback", config_.webURL}}},
         [this, callbacks](const HttpResponse& response) { onRequestToken(response, callbacks); });
}

void TwitterV1::onRequestToken(const HttpResponse& response, const TwitterLoginCallbacks& callbacks) {
    // Comes before the checks, so the indicator goes away after a failure too.
    context_.runtime.dialogs().setActivityIndicator(false);
    if (!response.ok()) return callbacks.onError(networkError("Request Token", response));

    const OAuthCredentials requestToken = tokenIn(splitFields(response.body));
    // A successful status alone does not prove that there is a token in the answer.
    if (requestToken.token.empty()) {
        return callbacks.onError("Missing request token in oAuth request. Got: " + withoutSecrets(response.body));
    }
    authorise(requestToken, callbacks);
}

void TwitterV1::authorise(const OAuthCredentials& requestToken, const TwitterLoginCallbacks& callbacks) {
    auto* webViews = context_.runtime.device().plugins().find<engine::WebViews>();
    // Without web views the login ends as if the page had failed to load, and so with `onError`.
    if (!webViews) return onLeftAuthorisation({.errorCode = engine::UrlRequest::kNotShown}, requestToken, callbacks);

    const std::string url =
        asFolder(config_.apiUrl) + "oauth/authenticate?oauth_token=" + engine::urlEscape(requestToken.token);
    // The map owns the view while the user is on the authorisation pages. The request token as key
    // keeps the pages of two logins apart.
    views_[requestToken.token] = webViews->open({.url = url, .frame = context_.screen.bounds()},
                                                [this, requestToken, callbacks](const engine::UrlRequest& page) {
                                                    if (staysInAuthorisation(page)) return true;
                                                    views_.erase(requestToken.token);
                                                    onLeftAuthorisation(page, requestToken, callbacks);
                                                    return false;
                                                });
}

// Decides whether a page still belongs to the authorisation. Leaving it means any error but a
// cancelled load, an address that cannot be parsed, the game's own `webURL`, or a page outside the
// API's "oauth" paths. With an API at the root of its host, "/oauth/authenticate" stays and
// "/home" leaves.
bool TwitterV1::staysInAuthorisation(const engine::UrlRequest& page) const {
    // A load that gives way to the next one is reported as cancelled.
    if (page.errorCode) return *page.errorCode == engine::UrlRequest::kCancelled;

    const std::optional<Url> url = Url::parse(page.url);
    const std::optional<Url> api = Url::parse(config_.apiUrl);
    // `webURL` is ruled out explicitly, because it could lie on the API's own host below "oauth"
    // and would then never end the authorisation.
    return url && api && !isSamePage(*url, config_.webURL) && shareOrigin(*url, *api) &&
           url->path.starts_with(asFolder(api->path) + "oauth");
}

void TwitterV1::onLeftAuthorisation(const engine::UrlRequest& page, const OAuthCredentials& requestToken,
                                    const TwitterLoginCallbacks& callbacks) {
    if (page.errorCode) {
        return callbacks.onError(fmt::format("The authorisation page could not be shown. Error: {}", *page.errorCode));
    }
    const std::optional<Url> url = Url::parse(page.url);
    // Only the query of the game's own page is believed. Any other page yields no fields, and the
    // login then counts as cancelled, as it does when the user comes back without a token.
    Fields query = url && isSamePage(*url, config_.webURL) ? splitFields(url->query) : Fields();
    if (!query.contains("oauth_token")) return callbacks.onCancel();
    // Ties the consent to this login: one that was given for another request token must not be
    // exchanged with this one's secret.
    if (query["oauth_token"] != requestToken.token) {
        return callbacks.onError("The authorisation is for another request token.");
    }
    // The request token signs this step, and the verifier shows that the user has consented. If
    // the verifier is missing, `[]` makes it an empty text and the service has to judge it.
    send("oauth/access_token", {.protocolParams = {{"oauth_verifier", query["oauth_verifier"]}}, .token = requestToken},
         [this, callbacks](const HttpResponse& response) { onAccessToken(response, callbacks); });
}

void TwitterV1::onAccessToken(const HttpResponse& response, const TwitterLoginCallbacks& callbacks) const {
    if (!response.ok()) return callbacks.onError(networkError("Access Token", response));

    Fields fields = splitFields(response.body);
    const TwitterAccess access{tokenIn(fields), fields["user_id"], fields["screen_name"]};
    // Both the token and its secret are needed to sign later requests. The user's id and name may
    // be empty without failing the login.
    if (access.token.isComplete()) return callbacks.onSuccess(access);
    callbacks.onError("Request -> Access Token conversion response in unexpect format: " +
                      withoutSecrets(response.body));
}

void TwitterV1::sendRequest(const TwitterRequest& request) {
    const auto onAnswer = [request](const HttpResponse& response) {
        const engine::Json body = decodeJson(response.body);
        // A refusal with a JSON body arrives here too, marked by `isError`, so the callback can
        // read the reasons. The view points into the local `body`, which ends with this listener.
        if (!body.is_null()) return request.callback({.body = body, .isError = !response.ok()});

        // What is not JSON is an error whatever the status. The text is the transport's own error
        // if there was one, otherwise the body, and the token and secret of this request are taken
        // out of it.
        const auto& [token, secret] = request.accessToken;
        request.callback(
            {.isError = true,
             .failureText = withoutSecrets(response.isError ? response.error : response.body, {token, secret})});
    };
    send("1.1/" + request.resource, {.method = request.method, .params = request.values, .token = request.accessToken},
         onAnswer);
}

}  // namespace wfkit

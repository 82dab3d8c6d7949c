/// "Twitter-v1", on which the first tweet client stands: the three steps of an OAuth authorisation, the second of them
/// in a web view, and the signed REST request. No text that it hands out holds a token.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "wfkit/Core/Callback.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/JsonView.h"
#include "wfkit/old/ExternalLibraries/OAuth.h"

namespace engine {
class WebView;
struct UrlRequest;
}  // namespace engine

namespace wfkit {

struct WFTwitterConfig;

struct TwitterAccess {
    OAuthCredentials token;
    std::string userId;
    std::string screenName;
};

/// Exactly one of them is called.
struct TwitterLoginCallbacks {
    Callback<const TwitterAccess&> onSuccess;
    Callback<const std::string&> onError;
    Callback<> onCancel;
};

struct TwitterAnswer {
    /// Decoded, and good only during the callback. A refusal has one too, with its `errors`.
    JsonView body;
    /// The request failed, or was refused, or its answer is not JSON.
    bool isError = false;
    /// What came in place of JSON.
    std::optional<std::string> failureText;
};

struct TwitterRequest {
    std::string method = "GET";
    /// Below the REST base.
    std::string resource;
    engine::QueryParams values;
    OAuthCredentials accessToken;
    Callback<const TwitterAnswer&> callback;
};

class TwitterV1 : public engine::Trackable {
public:
    TwitterV1(const CoreContext& context, const WFTwitterConfig& config);
    ~TwitterV1() override;

    void login(const TwitterLoginCallbacks& callbacks);
    void sendRequest(const TwitterRequest& request);

private:
    void send(const std::string& path, OAuthRequest request, engine::HttpListener listener);
    void onRequestToken(const engine::HttpResponse& response, const TwitterLoginCallbacks& callbacks);
    void authorise(const OAuthCredentials& requestToken, const TwitterLoginCallbacks& callbacks);
    bool staysInAuthorisation(const engine::UrlRequest& page) const;
    void onLeftAuthorisation(const engine::UrlRequest& page, const OAuthCredentials& requestToken,
                             const TwitterLoginCallbacks& callbacks);
    void onAccessToken(const engine::HttpResponse& response, const TwitterLoginCallbacks& callbacks) const;

    const CoreContext& context_;
    const WFTwitterConfig& config_;
    /// The authorisation pages that are open, by request token.
    std::map<std::string, std::unique_ptr<engine::WebView>> views_;
};

}  // namespace wfkit

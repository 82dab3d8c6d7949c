/*
 * Turns an `OAuthRequest` into an HTTP request whose "Authorization" header carries the protocol
 * parameters and their signature. The signed text is made of the method, the address without its
 * query and the sorted parameters of both kinds; liboauth escapes and joins these parts and
 * computes the HMAC. `signRequest` completes the protocol parameters first and signs last, since
 * the signature covers what the request holds at that moment.
 */
#include "wfkit/old/ExternalLibraries/OAuth.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>
#include <oauth.h>

#include "engine/core/Error.h"

namespace wfkit {
namespace {

using engine::urlEscape;

/// Takes over a text that liboauth has allocated.
std::string take(char* text) {
    // The owner frees the C text on both ways out, and the returned string is copied from it
    // before that.
    const std::unique_ptr<char, void (*)(void*)> owner(text, std::free);
    engine::require(text != nullptr, "ERROR : OAuth - the request could not be signed");
    return text;
}

std::string baseStringUri(const std::string& address) {
    const std::optional<engine::Url> url = engine::Url::parse(address);
    engine::require(url.has_value(), "ERROR : OAuth - the address is not a URL");
    const int defaultPort = url->scheme == "https" ? 443 : 80;
    // The port is written only where it differs from the scheme's default: "https" with 443 gives
    // nothing, with 8443 ":8443". A missing port counts as the default, so the optional is read
    // only when it is set.
    const std::string port = url->port.value_or(defaultPort) == defaultPort ? "" : fmt::format(":{}", *url->port);
    return fmt::format("{}://{}{}{}", url->scheme, url->host, port, url->path.empty() ? "/" : url->path);
}

/// Ordered by their escaped names and values.
std::string normalizedParams(const OAuthRequest& request) {
    engine::QueryParams params = request.params;
    params.insert(params.end(), request.protocolParams.begin(), request.protocolParams.end());
    // The order of the raw texts can differ: "{" comes after "z", but its escaped form "%7B" comes
    // before it. Equal names are ordered by their values.
    std::ranges::sort(params, {},
                      [](const auto& param) { return std::pair(urlEscape(param.first), urlEscape(param.second)); });
    return engine::encodeQuery(params);
}

std::string authorization(const engine::QueryParams& protocolParams) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : protocolParams) fields.push_back(fmt::format("{}=\"{}\"", name, urlEscape(value)));
    return fmt::format("OAuth {}", fmt::join(fields, ", "));
}

}  // namespace

std::string oauthSignature(const OAuthRequest& request) {
    const std::string uri = baseStringUri(request.url);
    const std::string params = normalizedParams(request);
    // `oauth_catenc` escapes each part before it joins them with "&", so the parameters, already
    // encoded once, are escaped again here.
    const std::string baseString = take(oauth_catenc(3, request.method.c_str(), uri.c_str(), params.c_str()));
    // The "&" stays even without a token: a consumer secret "abc" alone gives the key "abc&".
    const std::string key = take(oauth_catenc(2, request.consumer.secret.c_str(), request.token.secret.c_str()));
    return take(oauth_sign_hmac_sha1(baseString.c_str(), key.c_str()));
}

engine::HttpRequest signRequest(OAuthRequest request, double epochSeconds) {
    engine::QueryParams& protocol = request.protocolParams;
    protocol.emplace_back("oauth_consumer_key", request.consumer.token);
    protocol.emplace_back("oauth_nonce", take(oauth_gen_nonce()));
    protocol.emplace_back("oauth_signature_method", "HMAC-SHA1");
    protocol.emplace_back("oauth_timestamp", std::to_string(static_cast<long long>(epochSeconds)));
    protocol.emplace_back("oauth_version", "1.0");
    if (!request.token.token.empty()) protocol.emplace_back("oauth_token", request.token.token);
    // The signature is computed before the entry is added, so it does not cover itself. A
    // parameter added after this line would be sent unsigned.
    protocol.emplace_back("oauth_signature", oauthSignature(request));

    engine::HttpRequest http{.url = request.url, .method = request.method};
    http.headers["Authorization"] = authorization(protocol);
    if (request.method == "POST") {
        http.headers["Content-Type"] = "application/x-www-form-urlencoded";
        http.body = engine::encodeQuery(request.params);
    } else if (!request.params.empty()) {
        http.url += "?" + engine::encodeQuery(request.params);
    }
    return http;
}

}  // namespace wfkit

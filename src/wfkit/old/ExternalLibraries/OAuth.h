/// Signs requests by OAuth 1.0 (RFC 5849) with HMAC-SHA1. The signature is liboauth's work.
#pragma once

#include <string>

#include "engine/io/Encoding.h"
#include "engine/io/Http.h"

namespace wfkit {

/// A consumer's key or a user's token, with its secret.
struct OAuthCredentials {
    std::string token;
    std::string secret;

    bool isComplete() const { return !token.empty() && !secret.empty(); }
};

struct OAuthRequest {
    std::string method = "POST";
    /// Without a query.
    std::string url;
    /// They travel in the body of a POST, and otherwise in the query.
    engine::QueryParams params;
    /// Those of the protocol that belong to this step, such as "oauth_verifier".
    engine::QueryParams protocolParams;
    OAuthCredentials consumer;
    /// Empty while there is none yet.
    OAuthCredentials token;
};

/// The signature over the request's parameters of both kinds, just as they are.
std::string oauthSignature(const OAuthRequest& request);

/// The request ready to be sent: a fresh nonce, the time and the signature are in its "Authorization" header.
engine::HttpRequest signRequest(OAuthRequest request, double epochSeconds);

}  // namespace wfkit

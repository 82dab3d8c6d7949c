/// Wraps data in a signed envelope, {"contents": {"data", "options"}, "__hash"}, by which another application that
/// holds the same key can tell that it comes from one of the family and was not changed on the way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wfkit/Core/JsonView.h"

namespace wfkit {

struct WFDataAuthConfig {
    /// The same in every application that exchanges envelopes. While it is empty no envelope is authentic.
    std::string key = "K7Q2M9XW4RB6TZ1NV8HD3LC5YF0GJSP";
};

struct SecureOptions {
    std::optional<std::vector<std::string>> types;
};

struct AuthenticatedData {
    bool authentic = false;
    /// Inside the envelope, and given even when that is not authentic.
    JsonView data;
};

class WFDataAuth {
public:
    explicit WFDataAuth(WFDataAuthConfig config) : config_(std::move(config)) {}

    engine::Json secureData(const engine::Json& data, const SecureOptions& options = {}) const;
    AuthenticatedData authenticateData(JsonView envelope) const;

private:
    std::string digestOf(JsonView contents) const;

    WFDataAuthConfig config_;
};

}  // namespace wfkit

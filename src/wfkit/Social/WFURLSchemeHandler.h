/// Builds the links by which the maker's applications hand data to each other, and reads the one that this application
/// was opened with: "scheme://wrenfoldgames/data;" and escaped JSON.
#pragma once

#include <memory>

#include "engine/core/Json.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFNotification.h"

namespace wfkit {

/// Anyone can make such a link. An observer that acts on it first asks `WFDataAuth::authenticateData`.
inline constexpr Notification<const engine::Json&> kApplicationOpenedFromURL{"kApplicationOpenedFromURL"};

class WFURLSchemeHandler {
public:
    explicit WFURLSchemeHandler(const CoreContext& context);
    ~WFURLSchemeHandler();

    /// Null parameters are an empty table.
    static std::string buildURL(std::string_view scheme, const engine::Json& parameters);

    /// Of the last link; an empty table when it had none that could be read.
    const engine::Json& params() const { return *params_; }

private:
    void onOpenedWith(const std::string& address);

    WFNotification& notifications_;
    std::unique_ptr<engine::Json> params_;
    engine::Subscription systemEvents_;
};

}  // namespace wfkit

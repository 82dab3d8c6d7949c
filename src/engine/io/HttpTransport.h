/// What carries the requests of `Http`. On a device without one, every request fails.
#pragma once

#include <memory>
#include <optional>

#include "engine/device/Plugins.h"
#include "engine/io/Http.h"

namespace engine {

/// One request under way. Destroying it gives the request up.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    /// Asked once a step until it answers, and never blocks. Keeping the request's limits is the transfer's job.
    virtual std::optional<HttpResponse> poll() = 0;
};

class HttpTransport : public Plugin {
public:
    static constexpr std::string_view kName = "httpTransport";

    virtual std::unique_ptr<HttpTransfer> send(HttpRequest request) = 0;
};

}  // namespace engine

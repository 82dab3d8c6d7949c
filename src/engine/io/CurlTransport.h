/// HTTP through libcurl. Each request has a thread of its own, so that neither a name lookup nor a TLS handshake costs
/// a frame.
#pragma once

#include "engine/io/HttpTransport.h"

namespace engine {

class CurlTransport final : public HttpTransport {
public:
    ~CurlTransport() override;

    std::unique_ptr<HttpTransfer> send(HttpRequest request) override;

private:
    /// Starting TLS takes megabytes, and many runs never send a request.
    bool isStarted_ = false;
};

}  // namespace engine

/*
 * Answers requests from the script while one is set, and otherwise passes them to a libcurl
 * transport, made at the first such request and kept.
 */
#include "support/engine/ScriptedTransport.h"

#include "engine/io/CurlTransport.h"

namespace support {
namespace {

using engine::HttpResponse;

class ScriptedTransfer final : public engine::HttpTransfer {
public:
    ScriptedTransfer(std::optional<HttpResponse> answer, engine::Millis timeout)
        : answer_(std::move(answer)), timeout_(timeout) {}

    std::optional<HttpResponse> poll() override {
        // Each poll counts as one step of game time. Without an answer, the transfer fails at the
        // first poll whose total reaches the timeout.
        if (!answer_ && ++steps_ * engine::kStep >= timeout_) return HttpResponse::failure("Timeout was reached");
        return answer_;
    }

private:
    std::optional<HttpResponse> answer_;
    engine::Millis timeout_;
    int steps_ = 0;
};

}  // namespace

std::unique_ptr<engine::HttpTransfer> ScriptedTransport::send(engine::HttpRequest request) {
    if (script_) return std::make_unique<ScriptedTransfer>(script_(request), request.timeout);
    if (!network_) network_ = std::make_unique<engine::CurlTransport>();
    return network_->send(std::move(request));
}

}  // namespace support

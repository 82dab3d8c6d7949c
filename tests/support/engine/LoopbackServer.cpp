#include "support/engine/LoopbackServer.h"

#include <cstdlib>
#include <latch>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/core/Error.h"

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";

}  // namespace

struct LoopbackServer::State {
    Reply answer(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back({.method = request.method,
                            .path = request.path,
                            .target = request.target,
                            .params = {request.params.begin(), request.params.end()},
                            .headers = {request.headers.begin(), request.headers.end()},
                            .body = request.body});
        return handler(requests.back());
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = answer(request);
        if (reply.hangs) closing.wait();
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    Handler handler;
    std::mutex mutex;
    std::vector<Request> requests;
    std::latch closing{1};
    httplib::Server server;
    int port = 0;
    std::jthread listener;
};

LoopbackServer::LoopbackServer(Handler handler) : state_(std::make_unique<State>()) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", kHost, 1);

    State& state = *state_;
    state.handler = std::move(handler);
    const httplib::Server::Handler serve = std::bind_front(&State::serve, &state);
    state.server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    state.port = state.server.bind_to_any_port(kHost);
    engine::require(state.port > 0, "LoopbackServer - no free port");
    state.listener = std::jthread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::LoopbackServer(const Reply& reply) : LoopbackServer([reply](const Request&) { return reply; }) {}

LoopbackServer::~LoopbackServer() {
    state_->closing.count_down();
    state_->server.stop();
}

std::string LoopbackServer::url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace support

/// A real HTTP server on a free port of 127.0.0.1, for as long as the object lives:
///
///     LoopbackServer server([](const auto& request) { return LoopbackServer::Reply{.body = request.path}; });
///     http.request(owner, {.url = server.url("/ads.json")}, listener);
///     finishRequests();
///
/// With `kSelfSigned` it speaks HTTPS under a certificate that it made itself, which no client should trust.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// Decoded, and as it was sent with its query.
        std::string path;
        std::string target;
        /// The fields of the query and of a form, decoded.
        std::map<std::string, std::string> params;
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Held back until the server goes.
        bool hangs = false;
    };
    /// Runs on one of the server's threads, one request at a time.
    using Handler = std::function<Reply(const Request&)>;
    enum class Security { kPlain, kSelfSigned };

    explicit LoopbackServer(Handler handler, Security security = Security::kPlain);
    /// Gives every request the same reply.
    explicit LoopbackServer(const Reply& reply);
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;
    /// Those received so far, in order.
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support

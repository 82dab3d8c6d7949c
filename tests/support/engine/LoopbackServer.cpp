/*
 * Runs an httplib server on a listening thread of its own, with everything it needs held in
 * `State`. The constructor routes GET, POST, PUT and DELETE to `State::serve` and returns only
 * once the server is running, so `url` works at once. Each request is stored and handed to the
 * handler under one mutex, which `requests` takes too. On destruction, hanging replies are let go
 * before the server is stopped.
 */
#include "support/engine/LoopbackServer.h"

#include <cstdlib>
#include <latch>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "engine/core/Error.h"

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Makes a deleter type out of a free function: the constant converts to the function pointer when
// `unique_ptr` calls it.
template <class T, auto Free>
using SslPtr = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// A fresh key and a certificate for 127.0.0.1 that signs itself, valid for an hour.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const SslPtr<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const SslPtr<X509, X509_free> certificate(X509_new());
    engine::require(key && certificate, "LoopbackServer - no key");
    X509* cert = certificate.get();
    // X.509 versions are numbered from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Subject and issuer being the same is half of self-signing; the issuer is a copy, so the name
    // has to be complete by now.
    X509_set_issuer_name(cert, name);
    // Comes last because the signature covers all the fields set above.
    engine::require(X509_sign(cert, key.get(), EVP_sha256()) > 0, "LoopbackServer - cannot sign");
    // The server's context takes references of its own.
    auto server = std::make_unique<httplib::SSLServer>(cert, key.get());
    engine::require(server->is_valid(), "LoopbackServer - no TLS");
    return server;
}

}  // namespace

struct LoopbackServer::State {
    Reply answer(const httplib::Request& request) {
        // Held while the handler runs, which keeps handlers one at a time. A handler must not call
        // `requests()` on its own server, as it would wait for a lock its thread already holds.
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
        // The lock was released when `answer` returned, so a hanging reply blocks neither other
        // requests nor `requests()`.
        if (reply.hangs) closing.wait();
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    Handler handler;
    std::mutex mutex;
    std::vector<Request> requests;
    std::latch closing{1};
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    // Declared last so that it is destroyed, and thereby joined, first, while the server, handler
    // and mutex it uses still exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer(Handler handler, Security security) : state_(std::make_unique<State>()) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", kHost, 1);

    State& state = *state_;
    state.handler = std::move(handler);
    const bool isSecure = security == Security::kSelfSigned;
    state.server = isSecure ? makeSelfSignedServer() : std::make_unique<httplib::Server>();
    state.scheme = isSecure ? "https" : "http";
    httplib::Server& server = *state.server;
    // Holds a plain pointer, which stays valid because the `State` lives on the heap until the
    // listening thread has ended.
    const httplib::Server::Handler serve = std::bind_front(&State::serve, &state);
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // Binding before the thread starts makes the port known to `url`, and any failure is raised
    // here in the constructor.
    state.port = server.bind_to_any_port(kHost);
    engine::require(state.port > 0, "LoopbackServer - no free port");
    state.listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::LoopbackServer(const Reply& reply) : LoopbackServer([reply](const Request&) { return reply; }) {}

LoopbackServer::~LoopbackServer() {
    // Must precede the stop: a worker still waiting on the latch would keep the listening thread
    // from ending, and its join would never return.
    state_->closing.count_down();
    state_->server->stop();
}

std::string LoopbackServer::url(const std::string& path) const {
    // The path is appended as it is, so it has to begin with a slash.
    return state_->scheme + "://" + kHost + ":" + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    // Returns a copy made under the lock, since later requests may still grow the list.
    return state_->requests;
}

}  // namespace support

/// HTTP off the frame's way. TLS is verified; only http and https are spoken, redirects included.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"

namespace engine {

class HttpTransfer;
class Runtime;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::string body;
    Millis timeout = 30s;
    std::size_t maxBytes = 16 << 20;
};

struct HttpResponse {
    /// No answer came: no connection, the time limit, the size limit, a refused address. `error` says which.
    bool isError = false;
    std::string error;
    int status = 0;
    std::string body;

    static HttpResponse failure(std::string error) { return {.isError = true, .error = std::move(error)}; }
    bool ok() const { return !isError && status >= 200 && status < 300; }
};

using HttpListener = std::function<void(const HttpResponse&)>;

/// Answers come on a later step, on the event thread, and only while `owner` lives. The request itself goes
/// out whatever becomes of its owner, and is given up only with the runtime.
class Http {
public:
    explicit Http(Runtime& runtime);
    ~Http();

    void request(Lifetime owner, HttpRequest request, HttpListener listener);
    /// The file is written only when the answer is `ok`; failing to write it is an error.
    void download(Lifetime owner, HttpRequest request, std::string fileName, Directory directory,
                  HttpListener listener);

    void step();
    std::size_t pendingCount() const;

private:
    struct Pending {
        Lifetime owner;
        Millis sentAt;
        std::unique_ptr<HttpTransfer> transfer;
        HttpListener listener;
    };

    Runtime& runtime_;
    std::vector<Pending> pending_;
};

}  // namespace engine

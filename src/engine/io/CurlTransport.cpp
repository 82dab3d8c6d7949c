/*
 * Performs each HTTP request on a worker thread owned by its transfer object, while the caller
 * polls for the answer. `send` starts libcurl with the first request and gives the request to a
 * new transfer, whose worker sets up a handle, drives it until it ends or a stop is requested, and
 * stores the response. One atomic flag hands the result from the worker to the polling thread.
 * Destroying a transfer stops its worker and waits for it; the transfers have to be gone before
 * the transport, which shuts libcurl down.
 */
#include "engine/io/CurlTransport.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include <curl/curl.h>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kLongestWaitMs = 1000;

template <class T, auto Free>
using CurlPtr = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// A line break would let a value add headers, or a whole request, of its own.
bool breaksLines(const HttpRequest& request) {
    const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    return breaks(request.method) || std::ranges::any_of(request.headers, [&](const auto& header) {
               return breaks(header.first) || breaks(header.second);
           });
}

class CurlTransfer final : public HttpTransfer {
public:
    explicit CurlTransfer(HttpRequest request) : request_(std::move(request)) {
        worker_ = std::jthread([this](const std::stop_token& stop) {
            response_ = perform(stop);
            // Set only once the response is complete, so a poll that sees it may read `response_`
            // without a lock.
            isDone_ = true;
        });
    }

    std::optional<HttpResponse> poll() override {
        if (!isDone_) return std::nullopt;
        // The response is moved out, so it can be collected once; a later poll gets what the move
        // left.
        return std::move(response_);
    }

private:
    HttpResponse perform(const std::stop_token& stop) {
        if (breaksLines(request_)) return HttpResponse::failure("a header holds a line break");
        const CurlPtr<CURL, curl_easy_cleanup> easy(curl_easy_init());
        if (!easy) return HttpResponse::failure("libcurl did not start");
        setLimits(easy.get());
        setRequest(easy.get());

        const CURLcode result = run(easy.get(), stop);
        // Asked before the result, as a refused piece also ends in libcurl's general write error,
        // which would hide the cause.
        if (isTooLarge_) return HttpResponse::failure("the answer is over the size limit");
        if (result != CURLE_OK) return HttpResponse::failure(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body_)};
    }

    void setLimits(CURL* easy) const {
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        // The server chooses where a redirect leads, so it is held to the same protocols.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // To libcurl, 0 would mean no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout.count())));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Quitting does not wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void setRequest(CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
        if (request_.method != "GET") {
            // The explicit size lets the body hold zero bytes. libcurl does not copy the body, so
            // `request_` must keep it until the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.data());
            if (request_.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        }
        for (const auto& [name, value] : request_.headers) {
            // Appending gives back the head of the list. The old head is released first, or
            // `reset` would free nodes still in use.
            headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    /// As curl_easy_perform, but a stop request ends it at once.
    static CURLcode run(CURL* easy, const std::stop_token& stop) {
        const CurlPtr<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        // Destroyed before `multi`, and its destructor waits for a running callback, so no wake-up
        // reaches a freed handle. A wake-up just before the poll still ends that poll.
        const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), easy);
        int count = 0;
        while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi.get(), nullptr, 0, kLongestWaitMs, nullptr);
        }
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
        // Without a message the transfer was cut short. The result is copied now because the
        // message does not outlive the removal below.
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy);
        return result;
    }

    static std::size_t receive(const char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        // `body_` never outgrows the limit, so the subtraction cannot wrap: with a limit of 100
        // and 60 held, 40 more fit and 41 do not.
        self.isTooLarge_ = size > self.request_.maxBytes - self.body_.size();
        if (self.isTooLarge_) return 0;
        self.body_.append(data, size);
        return size;
    }

    // All of this is the worker's until `isDone_`.
    HttpRequest request_;
    CurlPtr<curl_slist, curl_slist_free_all> headers_;
    std::string body_;
    bool isTooLarge_ = false;
    HttpResponse response_;

    std::atomic<bool> isDone_ = false;
    // Last, so that it is destroyed first: its destructor requests the stop and joins while the
    // members that the worker uses still exist.
    std::jthread worker_;
};

}  // namespace

CurlTransport::~CurlTransport() {
    if (isStarted_) curl_global_cleanup();
}

std::unique_ptr<HttpTransfer> CurlTransport::send(HttpRequest request) {
    if (!std::exchange(isStarted_, true)) curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransfer>(std::move(request));
}

}  // namespace engine

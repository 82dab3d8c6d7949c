/*
 * Sends requests through the device's transport plugin and keeps each one in a list until it has
 * an answer. A step polls the entries whose time has come, takes an answered one out of the list
 * and calls its listener under the runtime's protection. A download is an ordinary request whose
 * listener saves the body before it passes the answer on, so nothing is saved once the owner is
 * gone.
 */
#include "engine/io/Http.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/io/HttpTransport.h"

namespace engine {

Http::Http(Runtime& runtime) : runtime_(runtime) {}

Http::~Http() = default;

void Http::request(Lifetime owner, HttpRequest request, HttpListener listener) {
    auto* transport = runtime_.device().plugins().find<HttpTransport>();
    // Without a transport the transfer stays null. The request is queued all the same, so its
    // failure reaches the listener by the usual way in `step`.
    auto transfer = transport ? transport->send(std::move(request)) : nullptr;
    pending_.push_back({std::move(owner), runtime_.now(), std::move(transfer), std::move(listener)});
}

void Http::download(Lifetime owner, HttpRequest request, std::string fileName, Directory directory,
                    HttpListener listener) {
    auto save = [this, fileName = std::move(fileName), directory,
                 listener = std::move(listener)](HttpResponse response) {
        try {
            if (response.ok()) runtime_.files().write(fileName, directory, response.body);
        } catch (const std::exception& error) {
            // A failed write replaces the answer, so the listener sees an error even though the
            // server answered well.
            response = HttpResponse::failure(error.what());
        }
        if (listener) listener(response);
    };
    this->request(std::move(owner), std::move(request), std::move(save));
}

void Http::step() {
    // By position, because a listener may send further requests.
    for (std::size_t i = 0; i < pending_.size();) {
        std::optional<HttpResponse> response;
        // Strictly earlier: a request that a listener sends at the present time is passed over
        // until the clock has moved on.
        if (const Pending& next = pending_[i]; next.sentAt < runtime_.now()) {
            response = next.transfer ? next.transfer->poll() : HttpResponse::failure("this device has no network");
        }
        if (!response) {
            ++i;
            continue;
        }
        // Taken out before the listener runs, since a new request may make the vector move its
        // entries. `i` stays, as the next entry has slid into its place.
        const Pending answered = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        if (answered.listener && answered.owner.isAlive()) runtime_.protect([&] { answered.listener(*response); });
    }
}

std::size_t Http::pendingCount() const {
    return pending_.size();
}

}  // namespace engine

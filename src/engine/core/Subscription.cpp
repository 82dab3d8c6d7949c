/*
 * Ends or hands over a listener's registration through a weak pointer, so calls after the list is
 * gone do nothing. Resetting only clears a flag; the list erases the entry in a later sweep.
 */
#include "engine/core/Subscription.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        connection_ = std::move(other.connection_);
    }
    return *this;
}

void Subscription::reset() {
    if (const auto connection = connection_.lock()) connection->connected = false;
    connection_.reset();
}

void Subscription::tieTo(Lifetime owner) {
    // Empties the returned temporary's pointer, or its destructor would disconnect the listener.
    std::move(*this).limitedTo(std::move(owner)).connection_.reset();
}

Subscription Subscription::limitedTo(Lifetime owner) && {
    if (const auto connection = connection_.lock()) connection->owner = std::move(owner);
    return std::move(*this);
}

Subscription::operator bool() const {
    const auto connection = connection_.lock();
    return connection && connection->isLive();
}

}  // namespace engine

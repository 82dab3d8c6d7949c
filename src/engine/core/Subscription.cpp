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
    if (const auto connection = connection_.lock()) connection->owner = std::move(owner);
    connection_.reset();
}

Subscription::operator bool() const {
    const auto connection = connection_.lock();
    return connection && connection->isLive();
}

}  // namespace engine

/*
 * Answers each query by reading the dispatcher's connections for one event name and comparing
 * either the connection itself or its owner. The dispatcher is taken as const throughout.
 */
#include "wfkit/Core/WFObjectListeners.h"

#include <algorithm>

namespace wfkit {

using engine::EventDispatcher;

bool hasListenerForEvent(const EventDispatcher& object, std::string_view eventName) {
    return object.listenerCount(eventName) > 0;
}

bool isListenerOnObject(const EventDispatcher& object, std::string_view eventName,
                        const engine::Subscription& listener) {
    // Matches this one subscription, so another subscription with the same callback does not
    // count.
    return std::ranges::count(object.connections(eventName), listener.connection()) > 0;
}

bool isListenerOnObject(const EventDispatcher& object, std::string_view eventName, const engine::Trackable& listener) {
    return std::ranges::any_of(object.connections(eventName),
                               [&](const auto& connection) { return connection->owner == listener; });
}

std::vector<std::shared_ptr<const engine::Connection>> getListenersForEvent(const EventDispatcher& object,
                                                                            std::string_view eventName) {
    auto listeners = object.connections(eventName);
    // Stability keeps the order within both halves: owned A, free B, owned C, free D becomes B, D,
    // A, C.
    std::ranges::stable_partition(
        listeners, [](const auto& connection) { return connection->owner == engine::Lifetime::forever(); });
    return listeners;
}

}  // namespace wfkit

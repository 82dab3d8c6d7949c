/*
 * Keeps one channel per event name, created by the first subscription and found by linear search.
 * Listeners are type-erased, so the channel records that first payload type, and adding and
 * sending both check against it before a listener casts the pointer. Removal during a call is left
 * to the listener list.
 */
#include "engine/core/EventDispatcher.h"

namespace engine {
namespace {

void requireSamePayload(std::string_view name, const std::type_info& known, const std::type_info& given) {
    if (known != given) throw Error("ERROR : EventDispatcher - two payload types for the event " + std::string(name));
}

}  // namespace

std::size_t EventDispatcher::listenerCount(std::string_view eventName) const {
    const Channel* channel = find(eventName);
    return channel ? channel->listeners.size() : 0;
}

std::size_t EventDispatcher::listenerCount() const {
    std::size_t count = 0;
    for (const auto& channel : channels_) count += channel->listeners.size();
    return count;
}

std::vector<std::shared_ptr<const Connection>> EventDispatcher::connections(std::string_view eventName) const {
    const Channel* channel = find(eventName);
    if (!channel) return {};
    return channel->listeners.connections();
}

void EventDispatcher::removeAllListeners() {
    // The member is emptied before the channels die, so a listener's destructor that calls back in
    // finds no channels.
    std::exchange(channels_, {}).clear();
}

EventDispatcher::Channel* EventDispatcher::find(std::string_view name) const {
    for (const auto& channel : channels_) {
        if (channel->name == name) return channel.get();
    }
    return nullptr;
}

Subscription EventDispatcher::add(std::string_view name, const std::type_info& type, ErasedListener listener) {
    Channel* channel = find(name);
    if (!channel) {
        // Channels sit behind pointers, so `channel` stays valid when a listener subscribes to a
        // new name and the vector grows.
        channel = channels_.emplace_back(std::make_unique<Channel>()).get();
        channel->name = name;
        channel->payload = &type;
    }
    requireSamePayload(name, *channel->payload, type);
    return channel->listeners.add(std::move(listener));
}

bool EventDispatcher::send(std::string_view name, const std::type_info& type, const void* payload, const Guard* guard) {
    const Channel* channel = find(name);
    if (!channel) return false;
    requireSamePayload(name, *channel->payload, type);
    bool handled = false;
    channel->listeners.forEach([&](ErasedListener& listener) {
        if (guard) {
            (*guard)([&listener, payload] { listener(payload); });
        } else {
            // No short circuit: later listeners still run after one returns true. The guarded
            // branch drops the results.
            handled |= listener(payload);
        }
    });
    return handled;
}

}  // namespace engine

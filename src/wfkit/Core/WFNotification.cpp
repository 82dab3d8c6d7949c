/*
 * Keeps the listeners of each name in a channel, which the first registration creates and binds to
 * its argument types. Listeners and postings arrive here with their types erased, so the type
 * check in both add and post is what makes the listener's cast back from void* valid.
 */
#include "wfkit/Core/WFNotification.h"

#include <algorithm>

namespace wfkit {

struct WFNotification::Channel {
    struct PhaseListener {
        Phases phases;
        ErasedListener call;

        bool hears(const Phases& posted) const {
            // True when the listener's phases are used up without a mismatch: {"a"} hears {"a",
            // "b"}, but {"a", "b"} does not hear {"a"}.
            return std::ranges::mismatch(phases.names, posted.names).in1 == phases.names.end();
        }
    };

    explicit Channel(const std::type_info& posting) : type(posting) {}

    void requireType(const std::type_info& posting) const {
        engine::require(posting == type, "WFNotification :: Error :: Wrong listener configuration");
    }

    // A reference is enough, because the object that typeid yields lives until the program ends.
    const std::type_info& type;
    engine::ListenerList<ErasedListener> plain;
    engine::ListenerList<PhaseListener> phased;
};

void WFNotification::deregister(std::string_view name) {
    if (const auto found = channels_.find(name); found != channels_.end()) channels_.erase(found);
}

std::size_t WFNotification::listenerCount(std::string_view name) const {
    const auto found = channels_.find(name);
    return found == channels_.end() ? 0 : found->second->plain.size() + found->second->phased.size();
}

std::size_t WFNotification::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [name, channel] : channels_) count += listenerCount(name);
    return count;
}

engine::Subscription WFNotification::add(std::string_view name, const std::type_info& type, Phases phases,
                                         ErasedListener listener) {
    auto& channel = channels_[std::string(name)];
    // The channel keeps this type even when its listeners have gone; only deregister lets the name
    // take another.
    if (!channel) channel = std::make_shared<Channel>(type);
    channel->requireType(type);
    if (phases.names.empty()) return channel->plain.add(std::move(listener));
    return channel->phased.add({std::move(phases), std::move(listener)});
}

void WFNotification::post(std::string_view name, const std::type_info& type, const Phases& phases, void* posting) {
    const auto found = channels_.find(name);
    if (found == channels_.end()) return;
    // The extra owner keeps the channel alive if a listener deregisters this name during the loops
    // below.
    const std::shared_ptr<Channel> channel = found->second;
    channel->requireType(type);
    channel->plain.forEach([&](ErasedListener& listener) { listener(posting); });
    channel->phased.forEach([&](Channel::PhaseListener& listener) {
        if (listener.hears(phases)) listener.call(posting);
    });
}

}  // namespace wfkit

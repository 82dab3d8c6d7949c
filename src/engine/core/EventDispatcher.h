/// Typed events by name. An event is a constant that carries its payload type:
///
///     inline constexpr engine::Event<LivesEvent> kLives{"lives"};
///     lives_ = runtime.events().on(kLives, [this](const LivesEvent& event) { show(event.count); });
///
/// The runtime has the global dispatcher, and every display object is one.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Subscription.h"

namespace engine {

template <class Payload>
struct Event {
    std::string_view name;
};

class EventDispatcher {
public:
    /// The listener takes the payload or nothing. It may return true for "handled".
    template <class Payload, class Listener>
    Subscription on(Event<Payload> event, Listener listener) {
        return add(event.name, typeid(Payload), [listener = std::move(listener)](const void* payload) mutable {
            const auto call = [&] {
                if constexpr (std::is_invocable_v<Listener&, const Payload&>) {
                    return listener(*static_cast<const Payload*>(payload));
                } else {
                    return listener();
                }
            };
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
                return false;
            } else {
                return static_cast<bool>(call());
            }
        });
    }

    /// Listens for as long as `owner` lives.
    template <class Payload, class Listener>
    void on(Event<Payload> event, Lifetime owner, Listener listener) {
        on(event, std::move(listener)).tieTo(std::move(owner));
    }

    /// Calls every listener at once, oldest first, and tells whether any of them handled the event.
    template <class Payload>
    bool dispatch(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
        return send(event.name, typeid(Payload), &payload);
    }

    /// Like `dispatch`, with each listener called through `guard`, which can keep one's error from the others.
    using Guard = std::function<void(const std::function<void()>& call)>;
    template <class Payload>
    void dispatchGuarded(Event<Payload> event, const std::type_identity_t<Payload>& payload, const Guard& guard) {
        send(event.name, typeid(Payload), &payload, &guard);
    }

    std::size_t listenerCount(std::string_view eventName) const;
    std::size_t listenerCount() const;
    /// Oldest first.
    std::vector<std::shared_ptr<const Connection>> connections(std::string_view eventName) const;
    void removeAllListeners();

private:
    using ErasedListener = std::function<bool(const void*)>;
    struct Channel {
        std::string name;
        const std::type_info* payload = nullptr;
        ListenerList<ErasedListener> listeners;
    };

    Channel* find(std::string_view name) const;
    Subscription add(std::string_view name, const std::type_info& type, ErasedListener listener);
    bool send(std::string_view name, const std::type_info& type, const void* payload, const Guard* guard = nullptr);

    std::vector<std::unique_ptr<Channel>> channels_;
};

}  // namespace engine

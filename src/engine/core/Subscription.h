/// A registered listener, and the list that calls it. The rules of safe dispatch live here, once: a walk skips
/// listeners removed meanwhile, leaves out those added meanwhile, and survives the destruction of its own list.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// What a subscription and its list share.
struct Connection {
    Lifetime owner = Lifetime::forever();
    bool connected = true;

    bool isLive() const { return connected && owner.isAlive(); }
};

/// Removes its listener when it is reset, assigned to or destroyed. It may outlive what it listens to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Connection> connection) : connection_(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();
    /// Gives up the subscription: the listener stays for as long as `owner` does.
    void tieTo(Lifetime owner);
    /// Keeps the subscription, and silences it as soon as `owner` is gone: a removed display object's members live on
    /// until the end of the step.
    Subscription limitedTo(Lifetime owner) &&;
    explicit operator bool() const;
    /// Tells this listener from the others; null once it is gone.
    std::shared_ptr<const Connection> connection() const { return connection_.lock(); }

private:
    std::weak_ptr<Connection> connection_;
};

using Subscriptions = std::vector<Subscription>;

/// Listeners of any form, in the order they were added.
template <class Listener>
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { clear(); }

    Subscription add(Listener listener) {
        if (!state_) state_ = std::make_shared<State>();
        state_->sweep();
        return Subscription(state_->entries.emplace_back(std::make_shared<Entry>(std::move(listener))));
    }

    /// Calls `visit(listener)` for each live listener, without allocating.
    template <class Visit>
    void forEach(Visit&& visit) const {
        if (!state_) return;
        const Walk walk(state_);
        for (std::size_t i = 0, count = walk.state->entries.size(); i < count; ++i) {
            Entry& entry = *walk.state->entries[i];
            if (entry.isLive()) visit(entry.listener);
        }
    }

    void clear() {
        if (!state_) return;
        for (const auto& entry : state_->entries) entry->connected = false;
        state_.reset();
    }

    std::size_t size() const {
        std::size_t count = 0;
        if (state_) {
            for (const auto& entry : state_->entries) count += entry->isLive();
        }
        return count;
    }
    bool empty() const { return size() == 0; }

    std::vector<std::shared_ptr<const Connection>> connections() const {
        std::vector<std::shared_ptr<const Connection>> live;
        if (!state_) return live;
        for (const auto& entry : state_->entries) {
            if (entry->isLive()) live.push_back(entry);
        }
        return live;
    }

private:
    struct Entry : Connection {
        explicit Entry(Listener value) : listener(std::move(value)) {}
        Listener listener;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int walks = 0;

        void sweep() {
            if (walks == 0) std::erase_if(entries, [](const auto& entry) { return !entry->isLive(); });
        }
    };
    /// Keeps the entries in place and alive while they are being called.
    struct Walk {
        explicit Walk(std::shared_ptr<State> walked) : state(std::move(walked)) { ++state->walks; }
        ~Walk() {
            --state->walks;
            state->sweep();
        }
        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> state_;
};

/// An object's own event, as a member: `Signal<int> pageChanged;`.
template <class... Arguments>
class Signal {
public:
    Subscription connect(std::function<void(Arguments...)> listener) { return listeners_.add(std::move(listener)); }
    void emit(Arguments... arguments) const {
        listeners_.forEach([&](auto& listener) { listener(arguments...); });
    }
    void clear() { listeners_.clear(); }
    std::size_t size() const { return listeners_.size(); }

private:
    ListenerList<std::function<void(Arguments...)>> listeners_;
};

}  // namespace engine

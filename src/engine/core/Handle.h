/// Weak references. Whatever others may outlive derives from `Trackable`; they keep a `Handle` to use it, or a
/// `Lifetime` to tie a callback to it. Unlike std::weak_ptr these work inside constructors, on objects owned in any
/// way, and they expire the moment a display object is removed rather than when its memory goes.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/Error.h"

namespace engine {

/// Inherit it virtually, so that a display object with mix-ins has one lifetime.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { expire(); }

protected:
    /// Ends the lifetime ahead of the destructor.
    void expire() { *alive_ = false; }
    bool hasExpired() const { return !*alive_; }

private:
    friend class Lifetime;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class Lifetime {
public:
    /// Implicit, so that an owner is passed as `*this`.
    Lifetime(const Trackable& owner) : alive_(owner.alive_) {}
    /// For a callback that refers to nothing that could go before its dispatcher does.
    static Lifetime forever() { return {}; }

    bool isAlive() const { return !alive_ || *alive_; }
    bool operator==(const Lifetime&) const = default;

private:
    Lifetime() = default;
    std::shared_ptr<const bool> alive_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& object) : object_(&object), lifetime_(object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : Handle(object ? Handle(*object) : Handle()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const std::shared_ptr<U>& object) : Handle(object.get()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    /// Null once the object is gone.
    T* get() const { return lifetime_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    /// Throws when the object is gone.
    T& operator*() const {
        require(get() != nullptr, "ERROR : Handle - the object is gone");
        return *object_;
    }
    T* operator->() const { return &**this; }
    void reset() { *this = {}; }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    Lifetime lifetime_ = Lifetime::forever();
};

/// Wraps a late answer so that it does nothing once `owner` is gone.
template <class Callback>
auto guarded(Lifetime owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (owner.isAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace engine

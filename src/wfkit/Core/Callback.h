/// An optional callback whose listener takes either all of the arguments or none of them.
#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace wfkit {

template <class... Arguments>
class Callback {
public:
    Callback() = default;
    template <class Listener>
    requires(!std::same_as<Listener, Callback> &&
             (std::invocable<Listener&, Arguments...> || std::invocable<Listener&>)) Callback(Listener listener) {
        if constexpr (requires { listener.operator bool(); }) {
            if (!listener) return;
        }
        if constexpr (std::invocable<Listener&, Arguments...>) {
            listener_ = std::move(listener);
        } else {
            listener_ = [listener = std::move(listener)](Arguments...) mutable { listener(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(listener_); }

    /// Does nothing without a listener. The listener may replace the callback that is running it.
    void operator()(Arguments... arguments) const {
        if (const auto listener = listener_) listener(arguments...);
    }

private:
    std::function<void(Arguments...)> listener_;
};

}  // namespace wfkit

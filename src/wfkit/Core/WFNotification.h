/// A publish-and-subscribe centre. A notification is a constant that carries the types of its arguments:
///
///     inline constexpr wfkit::Notification<const Clock&> kUpgradesClocks{"kUpgradesClocks"};
///     ticks_ = centre.registerListener(kUpgradesClocks, {kind}, [this](const Clock& clock) { show(clock); });
///     centre.notify(kUpgradesClocks, wfkit::Phases{kind}, clock);
///
/// Listeners are called at once, inside `notify`: first those of the name, then those whose phases begin the path
/// that was posted. A listener takes all of the arguments or none.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/Subscription.h"

namespace wfkit {

template <class... Arguments>
struct Notification {
    std::string_view name;
};

/// A notification whose listeners answer. One that returns an empty optional leaves no gap in the results.
template <class Result, class... Arguments>
struct Question {
    std::string_view name;
};

/// The path below a notification's name.
struct Phases {
    Phases() = default;
    Phases(std::initializer_list<std::string_view> path) : names(path.begin(), path.end()) {}
    std::vector<std::string> names;
};

/// Posted just before an advertisement is shown.
inline constexpr Notification<> kWFWillBlockUI{"kWFWillBlockUI"};
/// Posted around a video advertisement, during which all other sound is held.
inline constexpr Notification<> kWFAdsWillStartVideo{"kWFAdsWillStartVideo"};
inline constexpr Notification<> kWFAdsDidStopVideo{"kWFAdsDidStopVideo"};

class WFNotification {
public:
    template <class... Arguments, class Listener>
    engine::Subscription registerListener(Notification<Arguments...> notification, Phases phases, Listener listener) {
        using Posted = Posting<void, Arguments...>;
        return add(notification.name, typeid(Posted), std::move(phases),
                   [listener](void* posting) mutable { call(listener, static_cast<Posted*>(posting)->arguments); });
    }

    template <class Result, class... Arguments, class Listener>
    engine::Subscription registerListener(Question<Result, Arguments...> question, Phases phases, Listener listener) {
        using Posted = Posting<Result, Arguments...>;
        return add(question.name, typeid(Posted), std::move(phases), [listener](void* posting) mutable {
            auto& [arguments, results] = *static_cast<Posted*>(posting);
            if (std::optional<Result> result = call(listener, arguments)) results->push_back(std::move(*result));
        });
    }

    template <class Name, class Listener>
    engine::Subscription registerListener(Name name, Listener listener) {
        return registerListener(name, Phases{}, std::move(listener));
    }

    /// Listens for as long as `observer` lives.
    template <class Name, class Listener>
    void registerListener(Name name, const engine::Trackable& observer, Listener listener) {
        registerListener(name, std::move(listener)).tieTo(observer);
    }

    /// Removes every listener of a name. A notification of it that is under way is not affected.
    void deregister(std::string_view name);

    template <class... Arguments>
    void notify(Notification<Arguments...> notification, const Phases& phases,
                const std::type_identity_t<Arguments>&... arguments) {
        Posting<void, Arguments...> posting{{arguments...}};
        post(notification.name, typeid(posting), phases, &posting);
    }

    template <class... Arguments>
    void notify(Notification<Arguments...> notification, const std::type_identity_t<Arguments>&... arguments) {
        notify(notification, Phases{}, arguments...);
    }

    template <class Result, class... Arguments>
    std::vector<Result> notify(Question<Result, Arguments...> question, const Phases& phases,
                               const std::type_identity_t<Arguments>&... arguments) {
        std::vector<Result> results;
        Posting<Result, Arguments...> posting{{arguments...}, &results};
        post(question.name, typeid(posting), phases, &posting);
        return results;
    }

    template <class Result, class... Arguments>
    std::vector<Result> notify(Question<Result, Arguments...> question,
                               const std::type_identity_t<Arguments>&... arguments) {
        return notify(question, Phases{}, arguments...);
    }

    /// A callback that posts its arguments under this name.
    template <class Name>
    auto signal(Name name) {
        return [this, name](auto&&... arguments) { return this->notify(name, arguments...); };
    }

    std::size_t listenerCount(std::string_view name) const;
    std::size_t listenerCount() const;

private:
    template <class Result, class... Arguments>
    struct Posting {
        std::tuple<const Arguments&...> arguments;
        std::vector<Result>* results = nullptr;
    };

    using ErasedListener = std::function<void(void*)>;
    struct Channel;

    template <class Listener, class... Arguments>
    static auto call(Listener& listener, const std::tuple<Arguments...>& arguments) {
        if constexpr (std::is_invocable_v<Listener&, Arguments...>) {
            return std::apply(listener, arguments);
        } else {
            return listener();
        }
    }

    engine::Subscription add(std::string_view name, const std::type_info& type, Phases phases, ErasedListener listener);
    void post(std::string_view name, const std::type_info& type, const Phases& phases, void* posting);

    std::map<std::string, std::shared_ptr<Channel>, std::less<>> channels_;
};

}  // namespace wfkit

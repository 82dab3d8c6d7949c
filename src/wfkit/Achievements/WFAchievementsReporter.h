/// Tells the outside world of every completed achievement: the game network, and the social network when its client can
/// publish achievements.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Subscription.h"
#include "wfkit/Core/CoreContext.h"

namespace wfkit {

struct AchievementsEvent;

class WFAchievementsReporter {
public:
    explicit WFAchievementsReporter(const CoreContext& context);

    /// Takes any version of the client, which must outlive the reporter. Only some have `completeAchievement`.
    template <class SocialClient>
    WFAchievementsReporter(const CoreContext& context, SocialClient& client) : WFAchievementsReporter(context) {
        if constexpr (requires(std::string url) { client.completeAchievement(url); }) {
            publish_ = [&client](const std::string& url) {
                if (client.didLogin()) client.completeAchievement(url);
            };
        }
    }

    WFAchievementsReporter(const WFAchievementsReporter&) = delete;
    WFAchievementsReporter& operator=(const WFAchievementsReporter&) = delete;

    void shutdown() { listener_.reset(); }

private:
    void report(const AchievementsEvent& event) const;

    const CoreContext& context_;
    std::function<void(const std::string& url)> publish_;
    engine::Subscription listener_;
};

}  // namespace wfkit

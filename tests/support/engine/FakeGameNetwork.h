/// A game network that remembers each request as one line, and answers when the test says so.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/device/GameNetwork.h"

namespace support {

// Turns each call that asks for something into a line of text, and queues the listener that came
// with it, if there was one. A test reads the lines with `take`, which also empties them, and
// calls `answer` once for each waiting listener, oldest first. Requests without a listener leave a
// line but nothing to answer, so the two lists can differ in length.
class FakeGameNetwork final : public engine::GameNetwork {
public:
    /// The requests since the last time.
    std::vector<std::string> take() { return std::exchange(requests_, {}); }
    /// Answers the oldest request that is waiting.
    void answer(const engine::GameNetworkAnswer& result = {}) {
        // Throws `std::out_of_range` if nothing waits. The listener is copied and taken off the
        // queue before it runs, so it may make new requests itself.
        const Listener listener = waiting_.at(0);
        waiting_.pop_front();
        listener(result);
    }

    void init(Provider provider, Listener listener) override {
        // Listeners from before are dropped unanswered, while their lines stay for `take`.
        waiting_.clear();
        record(provider == Provider::kGoogle ? "init google" : "init gamecenter", std::move(listener));
    }
    void login(Listener listener) override { record("login", std::move(listener)); }
    void logout() override { record("logout"); }
    bool isConnected() const override { return true; }
    void unlockAchievement(const std::string& identifier, bool showsCompletionBanner, Listener listener) override {
        record("unlock " + identifier + (showsCompletionBanner ? " with banner" : ""), std::move(listener));
    }
    void resetAchievements(Listener listener) override { record("reset", std::move(listener)); }
    void setHighScore(const std::string& category, double value) override {
        record(fmt::format("score {} {}", category, value));
    }
    void showAchievements() override { record("show achievements"); }
    void showLeaderboards() override { record("show boards"); }
    void showWeeklyLeaderboard(const std::string& category) override { record("show board " + category); }

private:
    void record(std::string request, Listener listener = {}) {
        requests_.push_back(std::move(request));
        if (listener) waiting_.push_back(std::move(listener));
    }

    std::vector<std::string> requests_;
    std::deque<Listener> waiting_;
};

}  // namespace support

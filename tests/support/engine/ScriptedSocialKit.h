/// A social-network kit that remembers its calls and answers when the test says so. Install it on the device before the
/// library boots.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/device/SocialKit.h"

namespace support {

class ScriptedSocialKit final : public engine::SocialKit {
public:
    using Lines = std::vector<std::string>;

    /// The calls since the last time: "login a,b", "logout", "GET me/friends", "dialog feed", "install 42".
    Lines take() { return std::exchange(calls_, {}); }

    /// Of the latest call. A test keeps a copy of the listener to answer late.
    Listener listener;
    std::string appId;
    engine::SocialParams params;
    std::optional<engine::SharedImage> source;

    std::string token = "to/ken";

    /// Each of these answers the latest call.
    void answerLogin(engine::LoginPhase phase = engine::LoginPhase::kLogin) {
        send({.type = engine::SocialEvent::Type::kLoginState, .phase = phase, .token = token});
    }
    void answer(const std::string& text) { send({.type = awaited_, .response = text}); }
    void fail(const std::string& text) { send({.type = awaited_, .isError = true, .response = text}); }
    void send(const engine::SocialEvent& event) const { Listener{listener}(event); }

    /// A successful login, and the current client's reading of the permissions after it.
    void grant(const Lines& granted = {"public_profile"}, const std::string& declined = "email") {
        answerLogin();
        std::string list = R"({"status":"declined","permission":")" + declined + "\"}";
        for (const std::string& name : granted) list += R"(,{"status":"granted","permission":")" + name + "\"}";
        answer(R"({"data":[)" + list + "]}");
    }

    void login(const std::string& id, const Lines& permissions, Listener answer) override {
        appId = id;
        std::string names;
        for (const std::string& name : permissions) names += (names.empty() ? "" : ",") + name;
        record("login " + names, engine::SocialEvent::Type::kLoginState, std::move(answer));
    }
    void logout(Listener answer) override {
        record("logout", engine::SocialEvent::Type::kLoginState, std::move(answer));
    }
    void request(const engine::GraphRequest& graph, Listener answer) override {
        params = graph.params;
        source = graph.source;
        record(graph.httpMethod + " " + graph.path, engine::SocialEvent::Type::kRequest, std::move(answer));
    }
    void showDialog(const std::string& action, const engine::SocialParams& fields, Listener answer) override {
        params = fields;
        record("dialog " + action, engine::SocialEvent::Type::kDialog, std::move(answer));
    }
    void publishInstall(const std::string& id) override { calls_.push_back("install " + id); }

private:
    void record(std::string call, engine::SocialEvent::Type awaited, Listener answer) {
        calls_.push_back(std::move(call));
        awaited_ = awaited;
        listener = std::move(answer);
    }

    Lines calls_;
    engine::SocialEvent::Type awaited_ = engine::SocialEvent::Type::kRequest;
};

}  // namespace support

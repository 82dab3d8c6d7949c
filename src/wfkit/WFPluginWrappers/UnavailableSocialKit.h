/// Stands in on a device without the social network's kit, such as the desktop: a logout succeeds and everything else
/// fails, on the next step, so that nobody waits for a time-out.
#pragma once

#include <memory>

#include "engine/device/SocialKit.h"

namespace engine {
class Runtime;
}

namespace wfkit {

class UnavailableSocialKit final : public engine::SocialKit, public engine::Trackable {
public:
    explicit UnavailableSocialKit(engine::Runtime& runtime) : runtime_(runtime) {}

    void login(const std::string& appId, const std::vector<std::string>& permissions, Listener listener) override;
    void logout(Listener listener) override;
    void request(const engine::GraphRequest& request, Listener listener) override;
    void showDialog(const std::string& action, const engine::SocialParams& params, Listener listener) override;
    void publishInstall(const std::string&) override {}

private:
    void answer(Listener listener, engine::SocialEvent event);

    engine::Runtime& runtime_;
};

/// The device's kit, or else a stand-in.
std::shared_ptr<engine::SocialKit> socialKitOf(engine::Runtime& runtime);

}  // namespace wfkit

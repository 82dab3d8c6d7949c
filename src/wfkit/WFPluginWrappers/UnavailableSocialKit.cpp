#include "wfkit/WFPluginWrappers/UnavailableSocialKit.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"

namespace wfkit {
namespace {

using Type = engine::SocialEvent::Type;

constexpr const char* kUnavailable = "The social network is not available on this device";

}  // namespace

void UnavailableSocialKit::login(const std::string&, const std::vector<std::string>&, Listener listener) {
    answer(std::move(listener), {.type = Type::kLoginState, .phase = engine::LoginPhase::kLoginFailed});
}

void UnavailableSocialKit::logout(Listener listener) {
    answer(std::move(listener), {.type = Type::kLoginState, .phase = engine::LoginPhase::kLogout});
}

void UnavailableSocialKit::request(const engine::GraphRequest&, Listener listener) {
    answer(std::move(listener), {.type = Type::kRequest, .isError = true, .response = kUnavailable});
}

void UnavailableSocialKit::showDialog(const std::string&, const engine::SocialParams&, Listener listener) {
    answer(std::move(listener), {.type = Type::kDialog, .isError = true, .response = kUnavailable});
}

// Posts the event instead of calling the listener here, so a caller never gets its answer before
// its own call has returned.
void UnavailableSocialKit::answer(Listener listener, engine::SocialEvent event) {
    runtime_.post(*this, [listener = std::move(listener), event = std::move(event)] { listener(event); });
}

std::shared_ptr<engine::SocialKit> socialKitOf(engine::Runtime& runtime) {
    // The device owns its plugins, and outlives the library.
    if (auto* kit = runtime.device().plugins().find<engine::SocialKit>()) return {std::shared_ptr<void>(), kit};
    return std::make_shared<UnavailableSocialKit>(runtime);
}

}  // namespace wfkit

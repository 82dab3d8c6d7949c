#include "wfkit/WFPluginWrappers/DummyWFFB.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Social/WFFB.h"

namespace wfkit {
namespace {

constexpr int kShareButton = 1;

std::string fieldOf(const engine::SocialParams& post, const std::string& name, const std::string& fallback) {
    const auto field = post.find(name);
    return field == post.end() ? fallback : field->second;
}

void answer(engine::Log& log, bool shared, const FBCallback& callback) {
    const std::string hit =
        shared ? std::string(kPostToWallHit) : fmt::format("FB-Error ({}): <err msg>", kPostToWallHit);
    log.print(fmt::format("DummyWFFB: would send a '{}' analytics.", hit));
    callback({.isError = !shared});
}

}  // namespace

void addDummyFunctions(engine::Runtime& runtime, WFFB& client) {
    client.replacePostToWall([&runtime, &client](const engine::SocialParams& post, const FBCallback& callback) {
        runtime.dialogs().showAlert(
            {fieldOf(post, "caption", "DummyWFFB"), fieldOf(post, "description", ""), {"Share!", "No"}}, client,
            [&runtime, callback](std::optional<int> button) {
                answer(runtime.log(), button == kShareButton, callback);
            });
    });
}

}  // namespace wfkit

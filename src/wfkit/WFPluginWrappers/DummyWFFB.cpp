/*
 * Turns a post into a two-button alert, logs the analytics hit in place of sending it, and passes
 * the choice on as a bool.
 */
#include "wfkit/WFPluginWrappers/DummyWFFB.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/ui/Dialogs.h"

namespace wfkit {
namespace {

constexpr int kShareButton = 1;

std::string fieldOf(const engine::SocialParams& post, const std::string& name, const std::string& fallback) {
    const auto field = post.find(name);
    return field == post.end() ? fallback : field->second;
}

}  // namespace

void showDummyPost(engine::Runtime& runtime, engine::Lifetime client, const engine::SocialParams& post,
                   std::string_view analytics, std::function<void(bool shared)> onAnswer) {
    // The alert answers after this function has returned, so the name is copied into a string: the
    // view's characters may be gone by then.
    runtime.dialogs().showAlert(
        {fieldOf(post, "caption", "DummyWFFB"), fieldOf(post, "description", ""), {"Share!", "No"}}, std::move(client),
        [&runtime, name = std::string(analytics), onAnswer = std::move(onAnswer)](std::optional<int> button) {
            // An alert closed without a button gives an empty optional, which does not equal 1 and
            // so counts as not shared.
            const bool shared = button == kShareButton;
            const std::string hit = shared ? name : fmt::format("FB-Error ({}): <err msg>", name);
            runtime.log().print(fmt::format("DummyWFFB: would send a '{}' analytics.", hit));
            onAnswer(shared);
        });
}

}  // namespace wfkit

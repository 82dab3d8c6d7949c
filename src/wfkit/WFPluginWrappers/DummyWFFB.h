/// The simulator cannot reach the social network. There a post is shown in an alert, whose buttons choose the outcome.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/device/SocialKit.h"

namespace engine {
class Runtime;
}

namespace wfkit {

/// `analytics` names the hit that a real post would send. The answer is given only while `client` lives.
void showDummyPost(engine::Runtime& runtime, engine::Lifetime client, const engine::SocialParams& post,
                   std::string_view analytics, std::function<void(bool shared)> onAnswer);

}  // namespace wfkit

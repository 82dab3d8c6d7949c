/// A whole run on the desktop, from the command line to the exit status.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/Json.h"
#include "engine/display/Screen.h"

namespace engine {
class Runtime;
}

namespace desktop {

/// Builds the application, which is kept until after the exit event. It may throw for settings that it does not accept.
using Boot = std::function<std::shared_ptr<void>(engine::Runtime& runtime, const engine::Json& settings)>;

/// Whatever keeps the game from starting is one line on standard error and a status other than 0. All that the desktop
/// can check is checked before `boot` is called, so the saves are untouched.
int run(std::span<const char* const> arguments, const engine::ContentConfig& content, const Boot& boot);

}  // namespace desktop

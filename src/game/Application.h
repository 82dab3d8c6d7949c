/// The game, from boot to exit: it owns the library and the managers, and opens the first scene. Whoever builds it then
/// sends the start event and steps the runtime, and sends the exit event before destroying it.
#pragma once

#include <memory>

#include "engine/core/Json.h"
#include "engine/display/Screen.h"
#include "game/GameContext.h"

namespace game {

/// The content area and the art variants that the runtime is to be built with.
engine::ContentConfig contentConfig();

class Application {
public:
    /// `settings` is the document of docs/settings.md; null stands for an empty one. Throws, naming the cause, for bad
    /// settings, before anything is read or written, and when a service cannot be built.
    Application(engine::Runtime& runtime, const engine::Json& settings);
    ~Application();

    const GameContext& context() const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace game

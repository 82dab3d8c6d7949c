/*
 * Builds the game on the rig's runtime from the settings text, then removes the loading screen and
 * the scenes when the title is not wanted.
 */
#include "support/game/GameRig.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "wfkit/Presentation/WFLoadingScreen.h"

namespace support {

std::unique_ptr<game::Application> GameRig::build() {
    auto application = std::make_unique<game::Application>(runtime(), engine::Json::parse(settingsJson));
    if (!opensTitle) {
        application->context().loadingScreen.hideLoadingScreen();
        runtime().scenes().clear();
    }
    return application;
}

}  // namespace support

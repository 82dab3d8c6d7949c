#include "support/game/GameRig.h"

#include <nlohmann/json.hpp>

namespace support {

std::unique_ptr<game::Application> GameRig::build() {
    return std::make_unique<game::Application>(runtime(), engine::Json::parse(settingsJson));
}

}  // namespace support

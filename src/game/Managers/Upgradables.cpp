/*
 * Constructs an upgradable in place for each kind that the configuration for the context's tags
 * lists; asking operator[] for a kind it leaves out throws.
 */
#include "game/Managers/Upgradables.h"

#include "wfkit/Context.h"

namespace game {

Upgradables::Upgradables(const wfkit::Context& context) {
    for (auto& [kind, configuration] : upgradableConfig(context.tags)) {
        upgradables_.try_emplace(kind, context, std::string(nameOf(kind)), std::move(configuration));
    }
}

void Upgradables::resetLevels() {
    for (auto& [kind, upgradable] : upgradables_) upgradable.resetLevel();
}

}  // namespace game

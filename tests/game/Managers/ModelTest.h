/// The whole game, with shortcuts to a later point of it.
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/Constants.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/Upgradables.h"
#include "support/engine/FakeTagContainer.h"
#include "support/game/GameTest.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Economy/WFTagsManager.h"
#include "wfkit/Store/WFProducts.h"

namespace game {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ProductType;
using enum UpgradableKind;

class ModelTest : public support::GameTest {
protected:
    GameManager& manager() { return context().gameManager; }
    GameConfigurations nextDay() { return manager().getGameConfigurations(); }
    double balance(std::string_view credit) { return context().credits.getCredits(credit); }
    UpgradableLevelInfo infoAt(UpgradableKind kind, int level) {
        return context().upgradables[kind].getInfoForLevel(level).value();
    }

    void raise(UpgradableKind kind, int steps = 1) {
        // Free of charge, so balances stay as the test set them.
        for (int step = 0; step < steps; ++step) context().upgradables[kind].upgrade(kChargeCreditsFree);
    }
    void reachLevel(int level) {
        ExperienceManager& experience = context().experienceManager;
        // Adds just what is missing, so the level is entered exactly at its threshold; a test that
        // visits several levels takes them in rising order.
        experience.increaseExp(experience.getExperienceForLevel(level) - experience.getCurrentExperience());
    }

    Json shippedTag(std::string_view key) {
        // Copies the shipped table into JSON, so a test can change one entry and pass the rest on
        // unchanged to restartWithTag.
        Json table;
        for (const auto& [name, value] : context().tags.getTable(key).shipped().fields()) table[name] = value.json();
        return table;
    }
    /// Starts again with a remote container that holds this one table.
    void restartWithTag(const std::string& key, const Json& table) {
        // The order matters: the running game ends first, then the settings name a container and
        // the fake one gets its table, and boot comes last so that the new game starts with both.
        // install returns the new plugin, which is filled in place.
        quit();
        settingsJson = R"({"tags": {"googleId": "container"}})";
        device.plugins().install(std::make_shared<support::FakeTagContainer>()).tables[key] = table.dump();
        boot();
    }
};

}  // namespace game

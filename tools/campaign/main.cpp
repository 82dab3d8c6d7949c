/// Plays the real game by touch, day after day, and prints a line of JSON for each. `report.py` runs it and judges the
/// outcome.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "campaign/Owner.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/Upgradables.h"
#include "wfkit/Economy/WFCredits.h"

namespace campaign {
namespace {

using namespace game;
using engine::Json;

constexpr std::string_view kUsage = R"(usage: campaign PLAN

PLAN is a JSON object, such as '{"days": 30, "pace": 1500}'. Every member may be left out:
  days      how many to play (250)
  seed      of all chance (1)
  pace      milliseconds for a drag (1000)
  mistakes  the share of drags that go wrong (0.1)
  spoils    the share of orders that are made and then lost (0)
  tags      a folder of tag files to play with, in place of the shipped ones
  shop      makes it a trial: the shop is given these levels, by upgradable kind, and nothing is ever bought
  level     in a trial, the player's level on the first day
  boosts    in a trial, the keys of the boosts that are on every day
)";

// Adds each file under its own name to the folder of shipped tags. It is called before the boot,
// so that the game finds these tags when it starts.
void useTags(support::GameRig& rig, const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ostringstream text;
        text << std::ifstream(file.path()).rdbuf();
        rig.device.addResource("DefaultTagsData/" + file.path().filename().string(), text.str());
    }
}

Json levelsOf(const Upgradables& upgradables) {
    Json levels;
    for (const auto& [kind, name] : kUpgradableKindNames) levels[std::string(name)] = upgradables[kind].getLevel();
    return levels;
}

Json describe(const Shift& shift) {
    return {{"day", shift.day},
            {"sales", shift.sales},
            {"profit", shift.profit},
            {"served", shift.served},
            {"lost", shift.lost},
            {"lowestCoins", shift.lowestCoins},
            {"diamondsEarned", shift.diamondsEarned}};
}

// An error that the rig has collected ends the whole run here, before the line of that day is
// printed, with the first error as the message.
void print(support::GameRig& rig, const Json& line) {
    const std::vector<std::string> errors = rig.takeUnhandledErrors();
    if (!errors.empty()) throw engine::Error(errors.front());
    std::cout << line << '\n';
}

void playCampaign(support::GameRig& rig, support::Player& player, int days) {
    Owner owner(rig);
    for (int day = 1; day <= days; ++day) {
        // Shop and level are read before the shift, so they tell what the day was played with.
        // What the evening buys shows in the levels of a later line. The owner outlives the loop,
        // as its count of steps runs over the whole campaign.
        Json line{{"shop", levelsOf(rig.context().upgradables)},
                  {"level", rig.context().experienceManager.getCurrentLevel()}};
        const Shift shift = workShift(rig, player);
        const Evening evening = owner.spendEvening(shift);
        line.update(describe(shift));
        line.update({{"bought", evening.bought},
                     {"stepsBought", owner.stepsBought()},
                     {"hurried", evening.hurried},
                     {"boosts", evening.boosts}});
        print(rig, line);
    }
}

// Raises the shop and the player to the levels of the plan, free of charge. A kind that the plan
// leaves out has a target of 1, and a level already above its target is not lowered.
void furnish(const GameContext& context, const Json& shop, int playerLevel) {
    for (const auto& [kind, name] : kUpgradableKindNames) {
        Upgradable& upgradable = context.upgradables[kind];
        // The check for the maximum ends the loop when the plan asks for more than there is: a
        // kind with 3 levels stops at 3 when asked for 5.
        while (!upgradable.isMaxed() && upgradable.getLevel() < shop.value(std::string(name), 1)) {
            upgradable.upgrade(kChargeCreditsFree);
        }
    }
    ExperienceManager& experience = context.experienceManager;
    // The call adds experience, so it is given only the difference: with 40 held and 100 needed,
    // 60.
    experience.increaseExp(experience.getExperienceForLevel(playerLevel) - experience.getCurrentExperience());
}

void playTrial(support::GameRig& rig, support::Player& player, int days, const Json& plan) {
    furnish(rig.context(), plan["shop"], plan.value("level", 1));
    const auto boosts = plan.value("boosts", std::vector<std::string>{});
    for (int day = 1; day <= days; ++day) {
        // Runs again before each day and sets the count to 1 in place of adding, so a boost is
        // there whether or not the last day used it up, and never piles up.
        for (const BoostInfo& boost : kBoosts) {
            if (std::ranges::count(boosts, boost.key) > 0) rig.context().credits.setCredits(boost.credit, 1);
        }
        print(rig, describe(workShift(rig, player)));
    }
}

void play(const Json& plan) {
    const auto seed = plan.value<std::uint64_t>("seed", 1);
    support::GameRig rig;
    if (plan.contains("tags")) useTags(rig, plan["tags"].get<std::string>());
    rig.boot();
    // Seeded after the boot, so that the days start from the same state of chance however much the
    // boot has drawn.
    rig.runtime().random().seed(seed);
    // With the game's own seed, the player's mistakes would fall in step with the customers' choices.
    support::Player player(rig, {.pace = engine::Millis(plan.value("pace", 1000.0)),
                                 .mistakeRate = plan.value("mistakes", 0.1),
                                 .seed = ~seed,
                                 .spoilRate = plan.value("spoils", 0.0)});
    const int days = plan.value("days", 250);
    // The mere presence of the member makes it a trial: an empty object plays the shop with a
    // target of 1 for every kind.
    if (plan.contains("shop")) return playTrial(rig, player, days, plan);
    playCampaign(rig, player, days);
}

}  // namespace
}  // namespace campaign

int main(int argc, char** argv) {
    // Exceptions are off for the parsing, so text that is not JSON gives a value that is no
    // object, and ends in the usage text and status 2 like an array or a number. A member of the
    // wrong type throws later, inside play, and ends in status 1.
    const auto plan = engine::Json::parse(argc == 2 ? argv[1] : "", nullptr, false);
    if (!plan.is_object()) {
        std::cerr << campaign::kUsage;
        return 2;
    }
    try {
        campaign::play(plan);
    } catch (const std::exception& error) {
        std::cerr << "campaign: " << error.what() << '\n';
        return 1;
    }
}

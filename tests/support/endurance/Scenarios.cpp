/*
 * Puts a game into a chosen state without playing it, by writing to its managers and switching
 * scenes directly. growShop builds up the past, jumpTo opens a screen on top of it, and
 * requireNoErrors looks at what the device and the runtime have gathered meanwhile. One made-up
 * day serves both as each day of the history and as the day that the results show.
 */
#include "support/endurance/Scenarios.h"

#include <fstream>
#include <sstream>

#include "game/Constants.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/Upgradables.h"
#include "game/Screens/ScreenGame/EndGameParams.h"
#include "game/Screens/ScreenTab/ScreenTabData.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Store/WFProducts.h"

namespace support {
namespace {

using game::Tab;

constexpr game::DayStatistics kOrdinaryDay{.income = 90, .profit = 60, .satisfactionRate = 80};

// The tabs share one scene, and the parameters say which opens first. Only the results need a day
// to show, so only they save one, before the scene changes. This means that a visit to the results
// alters the save.
void openTab(GameRig& rig, Tab tab) {
    auto params = std::make_shared<game::EndGameParams>();
    params->initialTab = static_cast<int>(tab);
    if (tab == Tab::kResults) {
        game::GameManager& gameManager = rig.context().gameManager;
        params->day = gameManager.getCurrentDay();
        params->totalSales = kOrdinaryDay.income;
        params->totalProfit = kOrdinaryDay.profit;
        params->totalSatisfaction = kOrdinaryDay.satisfactionRate;
        params->totalSatisfiedCustomer = 8;
        // Days 4, 8 and so on show a doubled profit, so a long run meets both forms of the screen.
        params->doubledProfit = params->day % 4 == 0;
        gameManager.saveGame({.day = params->day, .statistics = kOrdinaryDay});
    }
    rig.runtime().scenes().gotoScene(std::string(game::tabScreenFile), std::move(params));
}

}  // namespace

std::string sandboxSettings() {
    constexpr std::string_view kScheme = "file:";
    std::ostringstream file;
    file << std::ifstream(CONFIG_DIR "sandbox.json").rdbuf();
    std::string text = file.str();
    // Puts the directory right after the first "file:", so that "file:a.json" no longer depends on
    // where the test is run. CONFIG_DIR has to end in a separator, as the name of the settings
    // file is joined straight onto it.
    return text.insert(text.find(kScheme) + kScheme.size(), CONFIG_DIR);
}

void growShop(GameRig& rig, int days, engine::Random& random) {
    const game::GameContext& context = rig.context();
    context.settings.write("firstPlay", false);
    for (int day = 1; day <= days; ++day) {
        context.gameManager.saveGame({.day = day, .statistics = kOrdinaryDay});
        const auto& [kind, name] = random.pick(game::kUpgradableKindNames);
        // The same upgrade can be drawn again and again, so one that has reached its top is passed
        // over and that day buys nothing.
        if (!context.upgradables[kind].isMaxed()) context.products.buyProduct({.name = std::string(name)});
    }
    context.experienceManager.increaseExp(context.experienceManager.getExperienceForLevel(2 + days / 3));
    // Set after the purchases, so the balance does not depend on what they cost: 4 days leave 800
    // coins and 40 diamonds, and ask for the experience of level 2 + 4 / 3 = 3.
    context.credits.setCredits(game::kCreditCoins, 200.0 * days);
    context.credits.setCredits(game::kCreditDiamonds, 10.0 * days);
}

void jumpTo(GameRig& rig, Place place) {
    const auto open = [&rig](std::string_view path) { rig.runtime().scenes().gotoScene(std::string(path)); };
    rig.boot();
    switch (place) {
        case Place::kTitle: open(game::homeScreenFile); break;
        case Place::kSettings: open(game::settingsScreenFile); break;
        case Place::kUpgrades: openTab(rig, Tab::kUpgrades); break;
        case Place::kStyles: openTab(rig, Tab::kStyles); break;
        case Place::kRecords: openTab(rig, Tab::kRecords); break;
        case Place::kResults: openTab(rig, Tab::kResults); break;
        case Place::kBoosts: openTab(rig, Tab::kBoosts); break;
        case Place::kDay: open(game::gameScreenFile); break;
    }
    // Only one step is taken after the request, so a caller that needs the screen to settle must
    // advance the clock itself.
    rig.step();
}

void requireNoErrors(GameRig& rig) {
    // The first error ends the check, and any others taken with it are not reported.
    for (const std::string& error : rig.takeUnhandledErrors()) throw engine::Error("unhandled error: " + error);
    FakeDevice& device = rig.device;
    for (const std::string& line : device.printed) {
        if (line.find("ERROR") != std::string::npos) throw engine::Error("printed: " + line);
    }
    // Reached only when nothing was thrown, so the printed lines survive a failure. Sounds and
    // opened links are forgotten too, so they cannot be counted across this call.
    for (auto* record : {&device.printed, &device.playedSounds, &device.openedURLs}) record->clear();
}

}  // namespace support

/*
 * Describes what a player may be doing when the game is cut off, from a first start to the repair
 * of damaged files. A flow brings the rig to its starting point in prepare, does the one thing in
 * question in play, and in expectDone judges two standings, one from before and one from after.
 * What the action merely needs, such as an upgrade already bought that is to be hurried, is done
 * in prepare. growUp gives the flows that need some progress the same grown shop. The lambdas
 * capture nothing, so all that a flow changes is in its rig, and one list can be shared.
 */
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/Configs/Boosts.h"
#include "game/Constants.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenSettings/SwitchRow.h"
#include "support/endurance/Crashes.h"
#include "support/endurance/Scenarios.h"
#include "support/game/MenuPlayer.h"
#include "support/game/Player.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFSettings.h"

namespace support {
namespace {

using engine::require;
using game::UpgradableKind;

// Also the seed of growUp. A shop grown for five days stands at day 6, so the flows write its day
// as kDaysPlayed + 1.
constexpr int kDaysPlayed = 5;
// The upgrade, hurry and claim flows share this one kind, and kDamagedClocks spells out the same
// name in its JSON.
constexpr UpgradableKind kUpgrade = UpgradableKind::kUpgradableSidesType;
/// Longer than any upgrade takes.
constexpr double kADay = 24 * 3600;
constexpr game::DecorStyle kStyle{game::StyleSlot::kWall, 2};
/// Offered from the level that the shop has reached.
constexpr game::Boost kBoost = game::Boost::kMegaRestock;

// Coins and diamonds are credits looked up by name, just as the boosts are, so one call on the
// standing serves all three.
double coins(const Standing& standing) {
    return standing.credit(std::string(game::kCreditCoins));
}

double diamonds(const Standing& standing) {
    return standing.credit(std::string(game::kCreditDiamonds));
}

/// A shop of a few days, whose tabs have shown their tutorials.
void growUp(GameRig& rig) {
    // The seed is a constant, so the shop does not depend on when the test runs.
    engine::Random random(kDaysPlayed);
    growShop(rig, kDaysPlayed, random);
    MenuPlayer menus(rig);
    menus.waitForScreen();
    // Tutorials read here are over before play starts, so a flow that opens a tab goes straight to
    // its purchase.
    menus.readEveryTutorial();
}

// Returns right after the press. A caller that looks for something on the settings screen has to
// wait for it first, as the setting flow does before it calls switchOf.
void openSettings(GameRig& rig) {
    MenuPlayer menus(rig);
    menus.waitForScreen();
    menus.press("btSettings");
}

// The reference is to a row of the screen now shown, so use it before the screen changes. Of
// several rows with the same label the first is taken; without one this throws rather than
// returning null.
const game::SwitchRow& switchOf(GameRig& rig, std::string_view label) {
    for (const game::SwitchRow* row : rig.findAll<game::SwitchRow>()) {
        if (row->label() == label) return *row;
    }
    throw engine::Error(fmt::format("there is no switch '{}'", label));
}

/// Spoils the index of tables.db, which its rows do not need.
void damageIndex(GameRig& rig) {
    // The game must have quit before this runs, because the whole file is read, changed in memory
    // and written back.
    const SavedFiles saved(rig.device);
    std::string bytes = *saved.read(SavedFiles::kTables);
    // SQLite's own catalogue tells on which page the index starts, so the damage hits the index
    // and not the pages of the rows, from which the tables can be rebuilt.
    const auto root = saved.query(SavedFiles::kTables, "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
    require(!root.empty(), "tables.db has no index");
    // An SQLite file holds its page size in bytes 16 and 17, high byte first: 0x10 and 0x00 give
    // 4096. Without the casts a byte above 0x7f could turn negative and spoil the sum.
    const std::size_t pageSize = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
    const auto page = static_cast<std::size_t>(*root.front()["rootpage"].integer());
    // SQLite counts pages from 1, so with pages of 4096 bytes page 3 starts at byte 8192. As many
    // bytes go in as come out, which keeps the later pages in their places.
    bytes.replace((page - 1) * pageSize, pageSize, pageSize, '\xa5');
    saved.write(SavedFiles::kTables, bytes);
}

// JSON that breaks off before the value of startTime, so it cannot be parsed. The kept-aside flow
// compares the file that was put aside with exactly this text.
constexpr const char* kDamagedClocks = R"({"kUpgradableSidesType":{"startTime":)";

std::vector<CrashFlow> makeFlows() {
    std::vector<CrashFlow> flows;
    // Prepares nothing, so the game starts with no progress of its own. Equal standings alone
    // could also be those of an older game, hence the check for day 1.
    flows.push_back({
        .name = "first-start",
        .prepare = [](GameRig&) {},
        .play =
            [](GameRig& rig) {
                MenuPlayer(rig).waitForScreen();
                rig.advance(1s);
            },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                require(after == before && after.game.day == 1, "a first start is not a new game");
            },
    });
    flows.push_back({
        .name = "day",
        .prepare =
            [](GameRig& rig) {
                growUp(rig);
                const game::GameContext& context = rig.context();
                // Just short of a level, so that the day's experience pays diamonds; with profit paid twice, and a
                // pile of trays to restock.
                wfkit::WFPlayerLevelManager& levels = context.experienceManager;
                // Leaves the level half a point short. If a level takes 100 and the shop has 30,
                // this adds 69.5 and makes 99.5, so a day that earns even one point reaches the
                // next level.
                context.experienceManager.increaseExp(levels.getExperienceToLevelUp() - levels.getCurrentExperience() -
                                                      0.5);
                // Exactly one use, so that expectDone can tell by a count of 0 that the day has
                // spent it.
                context.credits.setCredits(game::infoOf(game::Boost::kDoubleProfits).credit, 1);
                // Reads the whole record, empties one stack and writes everything back under the
                // same key, which leaves the rest of the saved game as growUp made it.
                game::GameStateRecord record = game::decodeGameState(context.settings.read("GameState"));
                record.productsAmount.trayStacks[1] = 0;
                context.settings.write("GameState", game::encodeGameState(record));
            },
        .play =
            [](GameRig& rig) {
                MenuPlayer menus(rig);
                Player player(rig, {.pace = 300ms});
                menus.startDay();
                bool isOver = false;
                // The listener sets isOver through a reference, so the flag is declared before it
                // and outlives it. It is registered before the playing begins, so that the end of
                // the day is not missed.
                const auto end =
                    rig.context().notifications.registerListener(game::kGameOverNotification, [&] { isOver = true; });
                require(rig.advanceUntil([&] { return player.isAtWork(); }, 10s), "the day does not begin");
                player.playUntil([&] { return isOver; });
                // playUntil reports nothing that is looked at here, so this is what fails the flow
                // if the day is still running after another 30 seconds.
                require(rig.advanceUntil([&] { return isOver; }, 30s), "the day does not end");
                // The results get four seconds before NEXT is pressed, and what follows them gets
                // two more, so the payments and saves they set off fall within the flow.
                rig.advance(4s);
                menus.press("NEXT");
                rig.advance(2s);
            },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                require(after.game.day == before.game.day + 1, "the day is not counted");
                require(after.game.statistics.size() == before.game.statistics.size() + 1, "the day is not recorded");
                // The day counter has moved on by now, so the record is looked up by the number
                // from before: a day played as 6 is found under 6 while the game says 7.
                const game::DayStatistics& day = after.game.statistics.at(before.game.day);
                require(day.profit > 0, "the day made no profit");
                // The double profit is on, so this holds only if the recorded profit is the amount
                // paid out, doubling included.
                require(coins(after) == coins(before) + day.profit, "the coins are not the day's profit");
                // Exactly one level, as prepare left the shop just short of the next one. A day
                // that earned enough for two would fail here.
                require(after.level == before.level + 1, "the day's experience is not paid");
                require(after.game.levelRewards.contains(after.level) && diamonds(after) > diamonds(before),
                        "the level's diamonds are not paid");
                require(after.credit(std::string(game::infoOf(game::Boost::kDoubleProfits).credit)) == 0,
                        "the boost is not used");
            },
    });
    flows.push_back({
        .name = "owed",
        .prepare =
            [](GameRig& rig) {
                // A day that ended with the double profit and a level to pay, and was killed before the results paid.
                growUp(rig);
                const game::GameContext& context = rig.context();
                wfkit::WFPlayerLevelManager& levels = context.experienceManager;
                // The cast drops the fraction and the 1 makes up for it, so the gain reaches the
                // level in any case: 69.5 missing gives 70, and 70 missing gives 71.
                const int gain = static_cast<int>(levels.getExperienceToLevelUp() - levels.getCurrentExperience()) + 1;
                // The game is saved as having ended day 6, and the debt is noted for that same
                // day. Both are needed: the first holds the day's figures, the second what is
                // still to be paid for them.
                context.gameManager.saveGame({.day = kDaysPlayed + 1, .statistics = {.income = 60, .profit = 40}});
                context.gameManager.owe({.day = kDaysPlayed + 1, .experience = gain, .profit = 40});
                // A kill and not a quit, so that no orderly shutdown comes between the debt and
                // the next start.
                rig.kill();
            },
        .play =
            [](GameRig& rig) {
                // Nothing is pressed, because starting the game has to be enough to pay the debt.
                MenuPlayer(rig).waitForScreen();
                rig.advance(1s);
            },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                // Equal standings alone would also pass if nobody had been paid, so the debt must
                // be settled and the reward of the level reached must be noted too.
                require(after == before && after.game.owed.isSettled() && after.game.levelRewards.contains(after.level),
                        "what the day owed is not paid");
            },
    });
    flows.push_back({
        .name = "upgrade",
        .prepare = growUp,
        .play = [](GameRig& rig) { require(MenuPlayer(rig).buy(kUpgrade), "the upgrade is not bought"); },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                // A purchase only starts the clock. The upgrade levels must be unchanged, since
                // the level rises when the upgrade is hurried or claimed.
                require(coins(after) < coins(before) && after.clocks.contains(kUpgrade) &&
                            after.upgrades == before.upgrades,
                        "the upgrade is not paid for and under way");
            },
    });
    flows.push_back({
        .name = "style",
        .prepare = growUp,
        .play = [](GameRig& rig) { require(MenuPlayer(rig).buyStyle(kStyle), "the style is not bought"); },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                // The style in use and the styles owned are separate records, and both must have
                // changed. The price may be in coins or in diamonds, so a drop in either will do.
                require(after.game.style[kStyle.slot] == kStyle && after.ownedStyles.contains(kStyle.productName()) &&
                            (coins(after) < coins(before) || diamonds(after) < diamonds(before)),
                        "the style is not paid for and in use");
            },
    });
    flows.push_back({
        .name = "boost",
        .prepare = growUp,
        .play = [](GameRig& rig) { require(MenuPlayer(rig).pickBoost(kBoost), "the boost is not on"); },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                const std::string credit(game::infoOf(kBoost).credit);
                // Asks for more of the credit, not for exactly one more, so the flow does not
                // depend on how many uses a purchase gives.
                require(after.credit(credit) > before.credit(credit) &&
                            (coins(after) < coins(before) || diamonds(after) < diamonds(before)),
                        "the boost is not paid for");
            },
    });
    flows.push_back({
        .name = "hurry",
        .prepare =
            [](GameRig& rig) {
                growUp(rig);
                // Bought in prepare, so that play holds only the hurrying and the standing from
                // before already has the clock running.
                require(MenuPlayer(rig).buy(kUpgrade), "the upgrade is not bought");
            },
        .play = [](GameRig& rig) { require(MenuPlayer(rig).hurry(kUpgrade), "the upgrade is not hurried"); },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                // The level goes up by one, the clock is gone and diamonds were spent. The last
                // point sets this flow apart from claim.
                require(after.upgrades.at(kUpgrade) == before.upgrades.at(kUpgrade) + 1 &&
                            !after.clocks.contains(kUpgrade) && diamonds(after) < diamonds(before),
                        "the upgrade is not hurried");
            },
    });
    flows.push_back({
        .name = "claim",
        .prepare =
            [](GameRig& rig) {
                growUp(rig);
                require(MenuPlayer(rig).buy(kUpgrade), "the upgrade is not bought");
                // Quits first and then moves the device's time, so the upgrade runs out while the
                // game is closed and the next start finds it ready.
                rig.quit();
                rig.device.epochSeconds += kADay;
            },
        .play = [](GameRig& rig) { require(MenuPlayer(rig).claim(kUpgrade), "the upgrade is not claimed"); },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                // Waiting costs nothing, so the diamonds must be exactly as before. Fewer would
                // mean that the upgrade was hurried and not claimed.
                require(after.upgrades.at(kUpgrade) == before.upgrades.at(kUpgrade) + 1 &&
                            !after.clocks.contains(kUpgrade) && diamonds(after) == diamonds(before),
                        "the upgrade is not claimed");
            },
    });
    flows.push_back({
        .name = "setting",
        .prepare = growUp,
        .play =
            [](GameRig& rig) {
                openSettings(rig);
                MenuPlayer(rig).waitForScreen();
                rig.tap(switchOf(rig, "MUSIC").checkBox());
                rig.advance(1s);
            },
        .expectDone = [](const Standing& before,
                         const Standing& after) { require(after.music != before.music, "the music is not switched"); },
    });
    flows.push_back({
        .name = "reset",
        .prepare = growUp,
        .play =
            [](GameRig& rig) {
                openSettings(rig);
                MenuPlayer menus(rig);
                menus.press("btReset");
                menus.press("YES");
                rig.advance(1s);
            },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                // The first condition looks at the starting point: without a day beyond the first,
                // a reset that did nothing could pass for one that worked.
                require(before.game.day > 1 && after.game.day == 1 && after.game.statistics.empty() &&
                            after.upgradeLevels() < before.upgradeLevels() && after.experience < before.experience,
                        "the game is not reset");
            },
    });
    flows.push_back({
        .name = "repair",
        .prepare =
            [](GameRig& rig) {
                growUp(rig);
                // The file is damaged only after the quit, so the running game cannot write over
                // the damage.
                rig.quit();
                damageIndex(rig);
            },
        .play =
            [](GameRig& rig) {
                MenuPlayer(rig).waitForScreen();
                rig.advance(1s);
            },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                // Day 6 shows that the progress came through the repair, as two standings of a new
                // game would be equal as well. The spoilt file must remain next to the repaired
                // one under its numbered name.
                require(after == before && after.game.day == kDaysPlayed + 1 &&
                            after.kept.contains(std::string(SavedFiles::kTables) + ".damaged-1"),
                        "the damaged tables are not repaired and kept");
            },
    });
    flows.push_back({
        .name = "kept-aside",
        .prepare =
            [](GameRig& rig) {
                growUp(rig);
                rig.quit();
                const SavedFiles saved(rig.device);
                // Takes the clocks' row out of the tables, so that the broken file written next is
                // the only copy of them.
                saved.query(SavedFiles::kTables, "DELETE FROM tabletodb WHERE file = ?",
                            {std::string(game::RealWorldClocksManager::kFileName)});
                saved.write(std::string(game::RealWorldClocksManager::kFileName), kDamagedClocks);
            },
        .play =
            [](GameRig& rig) {
                MenuPlayer(rig).waitForScreen();
                rig.advance(1s);
            },
        .expectDone =
            [](const Standing& before, const Standing& after) {
                const std::string kept = fmt::format("{}.damaged-1", game::RealWorldClocksManager::kFileName);
                // Exactly one file is kept, with its bytes untouched. A second start that put the
                // file aside again would leave two and fail.
                require(after == before && after.kept.size() == 1 && after.kept.contains(kept) &&
                            after.kept.at(kept) == kDamagedClocks,
                        "the damaged file is not kept aside once");
            },
    });
    return flows;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references to its flows
// stay valid.
const std::vector<CrashFlow>& crashFlows() {
    static const std::vector<CrashFlow> kFlows = makeFlows();
    return kFlows;
}

}  // namespace support

/*
 * Plays a flow once under a recording and then judges a start of the game on each distinct folder
 * that a crash could have left. `enumerateCrashes` drives it: the flow's `play` fills a `DiskLog`,
 * `CrashStates` turns that log into states, and `outcomeOn` starts each new one through `startOn`,
 * giving either a `Standing` or a fault. Files are told apart by `hashOf`, which ties together the
 * outcomes, the states between steps and the order in which states were met. The verdict comes
 * after all the starts, because the standings that count as right are themselves read from starts,
 * on the states between steps.
 */
#include "support/endurance/Crashes.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/Configs/Boosts.h"
#include "game/Constants.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Managers/Upgradables.h"
#include "support/wfkit/DiskLog.h"
#include "support/wfkit/RecordingVfs.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Persistent/Database.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Social/WFLocalNotifications.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Store/WFProducts.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using engine::Json;

/// At most this many faults are described.
constexpr std::size_t kFaultsShown = 8;
/// More than any slot offers.
constexpr int kMostStyles = 20;

/// Notes, after each step, how many changes had been made by then.
class CrashRig final : public GameRig {
public:
    // Done for the rig that plays the flow and for those that start on its states, so that both
    // read the same tables.
    CrashRig() { tuneForQuickDays(device); }

    // Null while the flow is being prepared and in the rigs of `startOn`, so that only steps of
    // the recorded play are noted.
    const DiskLog* log = nullptr;
    std::set<std::size_t> steps;

private:
    // The count is taken after the step, so it includes what that step itself changed.
    void takeStep() override {
        GameRig::takeStep();
        if (log) steps.insert(log->size());
    }
};

// The whole name must match: "a.db.damaged-12" and "a.db.damaged-12-journal" do, "a.db.damaged-"
// does not.
bool isKeptAside(const std::string& name) {
    static const std::regex kKept(R"(.*\.damaged-[0-9]+(-journal)?)");
    return std::regex_match(name, kKept);
}

// Asks the managers of a running game, so it must come after `boot` and before `quit`.
Standing standingOf(GameRig& rig) {
    const game::GameContext& context = rig.context();
    Standing standing;
    standing.game = game::decodeGameState(context.settings.read("GameState"));
    for (const std::string_view name : {game::kCreditCoins, game::kCreditDiamonds}) {
        standing.credits[std::string(name)] = context.credits.getCredits(name);
    }
    for (const game::BoostInfo& boost : game::kBoosts) {
        standing.credits[std::string(boost.credit)] = context.credits.getCredits(boost.credit);
    }
    standing.experience = context.experienceManager.getCurrentExperience();
    standing.level = context.experienceManager.getCurrentLevel();
    for (const auto& [kind, name] : game::kUpgradableKindNames)
        standing.upgrades[kind] = context.upgradables[kind].getLevel();
    standing.clocks = context.upgradeClocks.getActiveClocks();
    for (const game::StyleSlot slot : game::kStyleSlots) {
        for (int number = 1; number <= kMostStyles; ++number) {
            const std::string name = game::DecorStyle{slot, number}.productName();
            // A number that the slot does not offer gives no product and is passed over, so the
            // upper limit only has to be high enough.
            const wfkit::WFProduct* product = context.products.getProduct(name);
            if (product && context.products.alreadyBoughtProduct(*product)) standing.ownedStyles.insert(name);
        }
    }
    standing.music = context.audio.getEnableBgm();
    standing.sound = context.audio.getEnableSfx();
    standing.alerts = context.localNotifications.getEnableLocalNotifications();
    for (const auto& [name, content] : readFolder(rig.device.paths.documents)) {
        if (isKeptAside(name)) standing.kept[name] = content;
    }
    return standing;
}

/// What a start leaves outside the saves folder: the device's other writable folders.
Folder otherFolders(const FakeDevice& device) {
    Folder files;
    // The folder goes into the key, or a file of the same name in both folders would hide one of
    // the two.
    for (const std::string& folder : {device.paths.temporary, device.paths.caches}) {
        for (auto& [name, content] : readFolder(folder)) files[folder + "/" + name] = std::move(content);
    }
    return files;
}

/// Throws unless every database in the folder, but those kept aside, is sound.
void requireSoundDatabases(const std::string& folder) {
    for (const auto& [name, content] : readFolder(folder)) {
        // Journals and other files are not opened here; only the two kinds of name that hold a
        // database are.
        if (isKeptAside(name) || !(name.ends_with(".db") || name.ends_with(".db-repair"))) continue;
        try {
            wfkit::Database(folder + "/" + name).checkIntegrity();
        } catch (const engine::Error& error) {
            throw engine::Error(fmt::format("{} is not sound: {}", name, error.what()));
        }
    }
}

void requireNothingOutside(const DiskLog& log, const std::string& folder) {
    const std::vector<std::string> outside = log.pathsOutside(folder);
    // The message is built before `require` looks at the condition, so an empty list must be
    // handled here too.
    engine::require(outside.empty(),
                    fmt::format("{} is changed, outside the saves", outside.empty() ? "" : outside.front()));
}

/// Starts the game on these saves, as a player would after the crash, and gives what it shows. Throws for a start that
/// fails or harms anything.
Standing startOn(const Folder& files, double epochSeconds) {
    // Declared first, so that it is destroyed last: the recording and the rig's device both refer
    // to it.
    DiskLog log;
    // Made after the recording, the game goes first, with every database it has open.
    const RecordingVfs recording(log);
    CrashRig rig;
    // Each state is started at the same time of day, so that two standings differ because of the
    // files and not because of the clock.
    rig.device.epochSeconds = epochSeconds;
    rig.device.fileWatcher = &log;
    rig.opensTitle = false;
    const std::string& documents = rig.device.paths.documents;
    writeFolder(documents, files);
    // Taken before the boot, so that the comparison below shows only what the start itself did.
    const Folder others = otherFolders(rig.device);
    rig.boot();
    rig.advance(1s);
    const std::vector<std::string> errors = rig.takeUnhandledErrors();
    engine::require(errors.empty(), fmt::format("the start meets an error: {}", errors.empty() ? "" : errors.front()));
    Standing standing = standingOf(rig);
    // The standing needs the game running, while the checks that follow look at the files as the
    // finished game leaves them.
    rig.quit();
    requireNothingOutside(log, documents);
    engine::require(otherFolders(rig.device) == others, "the start changes files outside the saves");
    requireSoundDatabases(documents);
    return standing;
}

/// What a start on one state of the folder found.
struct Outcome {
    std::optional<Standing> standing;
    std::string fault;
};

// Turns a failed start into a value, so that one bad state does not end the run over the others.
Outcome outcomeOn(const Folder& files, double epochSeconds) {
    try {
        return {startOn(files, epochSeconds), {}};
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace

double Standing::credit(const std::string& name) const {
    const auto found = credits.find(name);
    return found == credits.end() ? 0 : found->second;
}

int Standing::upgradeLevels() const {
    int sum = 0;
    for (const auto& [kind, level] : upgrades) sum += level;
    return sum;
}

// A digest, not the whole: clocks, bought styles and kept files appear as counts and upgrades as a
// sum. Two standings that compare unequal may therefore read the same.
std::string Standing::text() const {
    std::string boosts;
    for (const game::BoostInfo& boost : game::kBoosts) boosts += fmt::format(" {}", credit(std::string(boost.credit)));
    std::string styles;
    for (const game::StyleSlot slot : game::kStyleSlots) styles += fmt::format(" {}", game.style[slot].number);
    std::string rewards;
    for (const int level : game.levelRewards) rewards += fmt::format(" {}", level);
    return fmt::format(
        "next day {} ({} played, owing {} XP, {} coins, {} levels), {} coins, {} diamonds, boosts{}, {} XP at level {} "
        "(rewards{}), upgrade levels {} with {} clocks, styles{} ({} bought), music {}, sound {}, alerts {}, {} files "
        "kept aside",
        game.day, game.statistics.size(), game.owed.experience, game.owed.profit, game.owed.levels.size(),
        credit(std::string(game::kCreditCoins)), credit(std::string(game::kCreditDiamonds)), boosts, experience, level,
        rewards, upgradeLevels(), clocks.size(), styles, ownedStyles.size(), music, sound, alerts, kept.size());
}

// Each row keeps its closing hour and opens one hour before it, so a `finishHour` of 17 gives a
// `startHour` of 16. Rows without these keys stay as they are.
void tuneForQuickDays(FakeDevice& device) {
    const std::string name = "DefaultTagsData/Upgradables.json";
    Json tags = Json::parse(std::ifstream(fs::path(device.paths.resource) / name));
    for (auto& [kind, rows] : tags.at("kUpgradablesInfo").items()) {
        for (Json& row : rows) {
            if (row.contains("finishHour")) row["startHour"] = row["finishHour"].get<int>() - 1;
            if (row.contains("restockTime")) row["restockTime"] = 1000;
        }
    }
    device.addResource(name, tags.dump(2));
}

const CrashFlow& crashFlow(std::string_view name) {
    for (const CrashFlow& flow : crashFlows()) {
        if (flow.name == name) return flow;
    }
    throw engine::Error(fmt::format("there is no flow '{}'", name));
}

std::string CrashTally::text() const {
    return fmt::format(
        "{} changes; {} kill states ({} distinct), {} power-cut states ({} distinct), {} whole; {} failed", changes,
        kills, distinctKills, powerCuts, distinctPowerCuts, wholeStates, failures);
}

CrashTally enumerateCrashes(const CrashFlow& flow) {
    CrashRig rig;
    flow.prepare(rig);
    rig.quit();
    const std::string documents = rig.device.paths.documents;
    // Read after `quit`, so that what closing the game writes belongs to the starting state and
    // not to the flow.
    const Folder before = readFolder(documents);
    const Folder others = otherFolders(rig.device);

    DiskLog log;
    {
        rig.device.fileWatcher = &log;
        const RecordingVfs recording(log);
        rig.log = &log;
        // The folder before any change is also a state between steps.
        rig.steps.insert(0);
        try {
            flow.play(rig);
        } catch (...) {
            // Before the recording goes, so that no database is open through it.
            rig.kill();
            throw;
        }
        rig.quit();
        // Quitting may write as well, and no step need follow it, so the final count is added by
        // hand.
        rig.steps.insert(log.size());
        // The rig was made before the log and is destroyed after it, so neither pointer may stay.
        rig.log = nullptr;
        rig.device.fileWatcher = nullptr;
    }
    requireNothingOutside(log, documents);
    engine::require(otherFolders(rig.device) == others, "the flow changes files outside the saves");

    CrashTally tally{.changes = static_cast<int>(log.size())};
    const CrashStates states(documents, before, log.ops());
    std::unordered_map<std::size_t, Outcome> outcomes;
    // Each distinct state as first met, so that the first fault told is the earliest.
    std::vector<std::pair<std::size_t, std::string>> met;
    std::set<std::size_t> whole;
    std::size_t first = 0, last = 0;
    states.forEach([&](const CrashState& state) {
        const std::size_t hash = hashOf(state.files);
        (state.isKill ? tally.kills : tally.powerCuts) += 1;
        // Noted before the return for known files. The same files may be met first in the middle
        // of a step, say at boundary 3, and again at boundary 7 where a step ends, and they must
        // count as whole then.
        if (state.isKill && rig.steps.contains(state.boundary)) whole.insert(hash);
        if (state.isKill && state.boundary == 0) first = hash;
        if (state.isKill && state.boundary == log.size()) last = hash;
        // A kill is visited before the power cuts at its boundary, so a power cut that leaves the
        // same files adds to `powerCuts` but not to `distinctPowerCuts`.
        if (outcomes.contains(hash)) return;
        (state.isKill ? tally.distinctKills : tally.distinctPowerCuts) += 1;
        outcomes.emplace(hash, outcomeOn(state.files, rig.device.epochSeconds));
        // Boundary k follows change k-1, and boundary 0 follows none.
        std::string lastChange = state.boundary == 0 ? "none" : log.ops()[state.boundary - 1].text();
        // Repeats because one change may name several paths, as a rename does. Each pass shortens
        // the text, so the loop ends.
        for (std::size_t at; (at = lastChange.find(documents + "/")) != std::string::npos;) {
            lastChange.erase(at, documents.size() + 1);
        }
        met.emplace_back(hash, fmt::format("{} (the last: {})", state.text(), lastChange));
    });
    tally.wholeStates = static_cast<int>(whole.size());

    std::vector<Standing> wholeStandings;
    // Different files can show the same progress, so equal standings are kept once. A whole state
    // whose start failed adds none here and is reported below with the rest.
    for (const std::size_t hash : whole) {
        const auto& standing = outcomes.at(hash).standing;
        if (standing && std::ranges::find(wholeStandings, *standing) == wholeStandings.end()) {
            wholeStandings.push_back(*standing);
        }
    }
    // Every failure is counted, but only the first are described: of 30 failures, 8 get a line.
    const auto fail = [&](const std::string& fault) {
        ++tally.failures;
        if (tally.faults.size() < kFaultsShown) tally.faults.push_back(fault);
    };
    // Without this, a flow that does nothing would pass, since each state would match the start.
    // If either end did not start, there is nothing to compare, and the loop below reports that
    // end.
    if (outcomes.at(first).standing && outcomes.at(last).standing) {
        try {
            flow.expectDone(*outcomes.at(first).standing, *outcomes.at(last).standing);
        } catch (const std::exception& error) {
            fail(fmt::format("the flow has not done its work: {}", error.what()));
        }
    }
    std::string had;
    for (const Standing& standing : wholeStandings) had += "\n    " + standing.text();
    for (const auto& [hash, text] : met) {
        const Outcome& outcome = outcomes.at(hash);
        // A state fails in one of two ways: the start threw, or it worked but shows progress that
        // matches no state between steps.
        if (!outcome.standing) {
            fail(fmt::format("{}: {}", text, outcome.fault));
        } else if (std::ranges::find(wholeStandings, *outcome.standing) == wholeStandings.end()) {
            fail(fmt::format("{}: the game shows\n    {}\n  which the flow never had between two steps; it had{}", text,
                             outcome.standing->text(), tally.faults.empty() ? had : std::string(" the same")));
        }
    }
    return tally;
}

}  // namespace support

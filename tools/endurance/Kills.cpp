#include "endurance/Kills.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/Posix.h"
#include "endurance/Process.h"
#include "engine/display/Screen.h"
#include "game/Constants.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/GameStateRecord.h"
#include "game/Screens/ScreenGame/Counter/TrayStack.h"
#include "game/Screens/ScreenGame/EndGameParams.h"
#include "game/Screens/ScreenTab/ContentEndGameTab.h"
#include "support/endurance/Scenarios.h"
#include "support/game/MenuPlayer.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFSettings.h"

namespace endurance {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using support::SavedFiles;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Small, so that drawing costs little.
constexpr engine::Size kWindow{480, 320};
constexpr int kDaysPlayed = 30;
/// A few more than a whole visit makes, so that the saves of the exit get their share.
constexpr int kLatestFatalSave = 11;
/// From the opening of the journal to the kill. A save takes less than the first in memory, and about the last on a
/// disk.
constexpr engine::Millis kLongestDelays[] = {0.3ms, 1ms, 3ms, 10ms, 30ms};
constexpr auto kLongestVisit = 120s;
constexpr const char* kDatabases[] = {SavedFiles::kTables, SavedFiles::kMetadata};
constexpr std::string_view kGameState = "GameState";

/// Few, so that one seed of each kind makes a short round.
constexpr int kSavingKillsPerSeed = 5;
/// A repair of the saves of a grown shop takes a few milliseconds; the kill falls anywhere in it, or a little after.
constexpr engine::Millis kRepairSpread = 12ms;
/// A start that finishes an earlier repair may do so later in its start.
constexpr engine::Millis kRestartSpread = 60ms;
constexpr int kLongestKillsInARow = 3;
/// After the save of the day's end: the results are shown and pay about a second later.
constexpr Seconds kDayEndKillFrom{0.05};
constexpr Seconds kDayEndKillTo{1.5};
/// From the touch that starts the day, which lasts ten seconds: by then it has made the saves of its opening.
constexpr auto kDayOpens = 5s;
constexpr auto kLongestDay = 60s;
/// After the touch that restocks, which takes a second: the day lasts ten seconds, and this ends well within it.
constexpr Seconds kMiddayKillFrom{0.2};
constexpr Seconds kMiddayKillTo{5};
/// Each on the grown shop again.
constexpr int kResetKillsPerSeed = 3;
/// From the first file event after YES: a reset saves the day, the balances, the clocks, each upgrade and the
/// experience, and takes a few milliseconds to tens of them.
constexpr engine::Millis kResetSpread = 30ms;
/// What mkdtemp makes of the program's pattern for its temporary folder.
constexpr std::string_view kRunFolderPrefix = "bunwick-";
constexpr std::size_t kRunFolderNameLength = 14;

std::string journalOf(const std::string& database) {
    return database + "-journal";
}

/// What happens in the saves folder. A save begins when its database's journal appears, and is complete when that is
/// deleted.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& directory) : events_(inotify_init1(IN_CLOEXEC)) {
        if (inotify_add_watch(events_.get(), directory.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_TO) < 0) {
            desktop::throwSystemError("cannot watch " + directory);
        }
    }

    /// False when nothing has happened for a moment.
    bool takeEvents() {
        pollfd waiting{.fd = events_.get(), .events = POLLIN};
        if (poll(&waiting, 1, 10) <= 0) return false;
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = read(events_.get(), buffer, sizeof buffer);
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->len > 0) note(event->name, event->mask & (IN_CREATE | IN_MOVED_TO));
            offset += static_cast<ssize_t>(sizeof *event + event->len);
        }
        return true;
    }

    int events() const { return eventsCount_; }
    int begun() const { return begun_; }
    int completed(const std::string& database) { return journals_[journalOf(database)].completed; }
    /// Whether a file of this database's name, other than the database and its journal, has come in: a copy kept
    /// aside, or one being made.
    bool hasRelativeArrived(const std::string& database) const {
        return std::ranges::any_of(arrived_, [&](const std::string& name) {
            return name.starts_with(database) && name != database && name != journalOf(database);
        });
    }

private:
    struct Journal {
        /// One that the last kill has left was not made in this visit, and deleting it completes nothing.
        bool isNew = false;
        int completed = 0;
    };

    void note(const std::string& name, bool isCreated) {
        ++eventsCount_;
        if (isCreated) arrived_.insert(name);
        if (!name.ends_with("-journal")) return;
        Journal& journal = journals_[name];
        begun_ += isCreated;
        journal.completed += std::exchange(journal.isNew, isCreated) && !isCreated;
    }

    desktop::FileDescriptor events_;
    std::map<std::string, Journal> journals_;
    std::set<std::string> arrived_;
    int eventsCount_ = 0;
    int begun_ = 0;
};

/// What the files hold.
struct Standing {
    /// By database: SQLite counts its commits in the file's header.
    std::map<std::string, std::uint32_t> commits;
    game::GameStateRecord game;
    int upgradeLevels = 0;
    double coins = 0;
    double diamonds = 0;
    double experience = 0;
    int level = 0;
    int rows = 0;
    bool hasDamage = false;
};

std::uint32_t commitCount(const std::string& database) {
    std::uint32_t count = 0;
    for (const unsigned char byte : database.substr(24, 4)) count = count << 8 | byte;
    return count;
}

/// Looks at a copy, so that the recovery of the real files is left to the program.
Standing examine(const fs::path& documents) {
    support::GameRig rig;
    fs::copy(documents, rig.device.paths.documents);
    const SavedFiles files(rig.device);
    Standing standing;
    for (const char* name : kDatabases) {
        wfkit::Database(files.path(name)).checkIntegrity();
        standing.commits[name] = commitCount(*files.read(name));
    }
    standing.rows = static_cast<int>(files.query(SavedFiles::kTables, "SELECT id FROM tabletodb").size());
    for (const std::string& name : files.names()) standing.hasDamage |= name.find(".damaged-") != std::string::npos;

    const game::GameContext& context = rig.context();
    standing.game = game::decodeGameState(context.settings.read(kGameState));
    for (const auto& [kind, name] : game::kUpgradableKindNames) {
        standing.upgradeLevels += context.upgradables[kind].getLevel();
    }
    standing.coins = context.credits.getCredits(game::kCreditCoins);
    standing.diamonds = context.credits.getCredits(game::kCreditDiamonds);
    standing.experience = context.experienceManager.getCurrentExperience();
    standing.level = context.experienceManager.getCurrentLevel();
    return standing;
}

/// The rows that a copy of tables.db, and of its journal if there is one, holds once SQLite has rolled back what the
/// journal undoes; none when there is no such file or it cannot be read.
int rowsIn(const fs::path& documents, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directory(scratch);
    const std::string journal = journalOf(SavedFiles::kTables);
    for (const std::string& name : {std::string(SavedFiles::kTables), journal}) {
        std::error_code missing;
        fs::copy_file(documents / name, scratch / name, missing);
    }
    try {
        return static_cast<int>(
            wfkit::Database(scratch / SavedFiles::kTables).query("SELECT id FROM tabletodb").size());
    } catch (const engine::Error&) {
        return 0;
    }
}

/// A number of the settings as tables.db has them, from a copy and without the game's repairs or payments: nothing
/// when it cannot be read, as when a save is under way.
std::optional<double> savedSetting(const fs::path& documents, const fs::path& copy, const std::string& pointer) {
    std::error_code error;
    fs::copy_file(documents / SavedFiles::kTables, copy, fs::copy_options::overwrite_existing, error);
    if (error) return std::nullopt;
    try {
        wfkit::Database database(copy);
        const auto rows =
            database.query("SELECT content FROM tabletodb WHERE file = ?", {std::string(wfkit::WFSettings::kFileName)});
        if (rows.empty()) return std::nullopt;
        const Json settings = Json::parse(rows.front()["content"].text().value_or(""), nullptr, false);
        const Json::json_pointer field(pointer);
        if (!settings.contains(field) || !settings.at(field).is_number()) return std::nullopt;
        return settings.at(field).get<double>();
    } catch (const engine::Error&) {
        return std::nullopt;
    }
}

/// The program beside a copy of its resources in which a day lasts one game hour, ten seconds, restocking takes a
/// second and customers lose patience within seconds, as a container of tunable values may have it. Everything else is
/// the program's own.
fs::path quickDayProgram(const fs::path& program, const fs::path& folder) {
    const fs::path original = fs::canonical(program);
    const fs::path resources = original.parent_path() / "resources";
    fs::create_directories(folder / "resources" / "DefaultTagsData");
    for (const auto& entry : fs::directory_iterator(resources)) {
        if (entry.path().filename() != "DefaultTagsData") {
            fs::create_symlink(entry.path(), folder / "resources" / entry.path().filename());
        }
    }
    const auto tune = [](const std::string& name, Json& tags) {
        if (name == "Upgradables.json") {
            for (auto& [kind, rows] : tags.at("kUpgradablesInfo").items()) {
                for (Json& row : rows) {
                    if (row.contains("finishHour")) row["startHour"] = row["finishHour"].get<int>() - 1;
                    if (row.contains("restockTime")) row["restockTime"] = 1000;
                }
            }
        } else if (name == "Customers.json") {
            for (auto& [type, patience] : tags.at("kCustomerData").items()) {
                patience["lineWaitingTime"] = 2500;
                patience["orderWaitingTime"] = 2500;
            }
        }
    };
    for (const auto& entry : fs::directory_iterator(resources / "DefaultTagsData")) {
        const std::string name = entry.path().filename();
        Json tags = Json::parse(std::ifstream(entry.path()));
        tune(name, tags);
        std::ofstream(folder / "resources" / "DefaultTagsData" / name) << tags.dump(2);
    }
    fs::path copy = folder / original.filename();
    std::error_code otherDisk;
    fs::create_hard_link(original, copy, otherDisk);
    if (otherDisk) fs::copy_file(original, copy);
    return copy;
}

/// Where to touch, in the window.
struct Places {
    engine::Vec2 play;
    engine::Vec2 ready;
    engine::Vec2 start;
    engine::Vec2 restock;
    std::vector<engine::Vec2> upgrades;
    engine::Vec2 settings;
    engine::Vec2 reset;
    engine::Vec2 yes;
};

engine::Vec2 buttonCentre(support::GameRig& rig, std::string_view name) {
    for (const wfkit::Button* button : rig.findAll<wfkit::Button>()) {
        if (button->isShown() && (button->id() == name || button->getLabel() == name)) {
            return button->contentBounds().center();
        }
    }
    throw engine::Error(fmt::format("there is no button '{}'", name));
}

std::string clickAt(engine::Vec2 point, double pause) {
    return fmt::format(" mousemove --window %1 {:.0f} {:.0f} click 1 sleep {}", point.x, point.y, pause);
}

/// Waits for the window to show, and a little longer.
constexpr const char* kFindWindow = "exec xdotool search --sync --onlyvisible --name '^Bunwick$' sleep 0.8";

class KillRun {
public:
    KillRun(std::string program, Moment moment, std::uint64_t seed)
        : program_(std::move(program)), moment_(moment), random_(seed) {
        std::string folder = fs::temp_directory_path() / "bunwick-kills-XXXXXX";
        if (!mkdtemp(folder.data())) desktop::throwSystemError("cannot make " + folder);
        home_ = folder;
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) setenv(variable, home_.c_str(), 1);
        if (moment == Moment::kDayEnd || moment == Moment::kMidday) {
            program_ = quickDayProgram(program_, home_ / "program");
        }
        plantSaves();
    }
    KillRun(const KillRun&) = delete;
    KillRun& operator=(const KillRun&) = delete;
    ~KillRun() {
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }

    KillTally run() {
        switch (moment_) {
            case Moment::kSaving: runSaving(); break;
            case Moment::kRepair: runRepair(); break;
            case Moment::kDayEnd: endDay(); break;
            case Moment::kMidday: cutDayShort(); break;
            case Moment::kReset: runReset(); break;
            case Moment::kWindow: killWindow(); break;
        }
        return tally_;
    }

private:
    /// Asked after each look at the folder, and whether the hand is done: true kills the program at once.
    using Trigger = std::function<bool(FolderWatch&, bool isHandDone)>;

    fs::path documents() const { return home_ / "bunwick"; }

    /// Makes a rich shop on the fake device, notes there where to touch, and leaves it for the program.
    void plantSaves() {
        support::GameRig rig;
        rig.device.deviceInfo.pixels = kWindow;
        support::growShop(rig, kDaysPlayed, random_);
        const game::GameContext& context = rig.context();
        if (moment_ == Moment::kDayEnd) {
            // Just short of a level, so that the day's experience pays its diamonds.
            wfkit::WFPlayerLevelManager& levels = context.experienceManager;
            context.experienceManager.increaseExp(levels.getExperienceToLevelUp() - levels.getCurrentExperience() -
                                                  0.5);
        }
        if (moment_ == Moment::kMidday) emptyPile(context);
        support::MenuPlayer menus(rig);
        menus.waitForScreen();
        menus.readEveryTutorial();
        rig.quit();
        fs::copy(rig.device.paths.documents, documents());
        before_ = examine(documents());

        // What follows is not saved for the program.
        rig.restart();
        menus.waitForScreen();
        if (moment_ == Moment::kReset) return placeReset(rig, menus);
        if (moment_ == Moment::kWindow) return;
        places_.play = buttonCentre(rig, "btPlay");
        menus.press("btPlay");
        for (const auto* cell : rig.findAll<game::CellUpgradableItem>()) {
            const wfkit::Button* button = cell->actionButton();
            if (button && button->localToContent().y < kWindow.height * 0.75) {
                places_.upgrades.push_back(button->contentBounds().center());
            }
        }
        engine::require(!places_.upgrades.empty(), "there is nothing to buy");
        places_.ready = buttonCentre(rig, "READY");
        menus.press("READY");
        places_.start = buttonCentre(rig, "START");
        if (moment_ == Moment::kDayEnd) {
            nextLevelReward_ = rig.context().gameManager.giveRewardForLevel(before_.level + 1);
        }
        if (moment_ == Moment::kMidday) {
            menus.press("START");
            const auto piles = rig.findAll<game::TrayStack>();
            engine::require(!piles.empty() && piles.front()->state() == game::StockState::kEmpty,
                            "no pile of trays is empty");
            places_.restock = piles.front()->restockButton().contentBounds().center();
        }
    }

    void placeReset(support::GameRig& rig, support::MenuPlayer& menus) {
        places_.settings = buttonCentre(rig, "btSettings");
        menus.press("btSettings");
        places_.reset = buttonCentre(rig, "btReset");
        menus.press("btReset");
        menus.waitForScreen();
        places_.yes = buttonCentre(rig, "YES");
        menus.press("YES");
        rig.quit();
        newGame_ = examine(rig.device.paths.documents);
        engine::require(newGame_.game.day < before_.game.day && newGame_.level < before_.level &&
                            newGame_.upgradeLevels < before_.upgradeLevels,
                        "a reset does not make a new game");
    }

    /// One run of the program. Unless the trigger kills it first, it is asked to quit in good order when the hand is
    /// done, or else by the trigger; tells whether it was killed.
    bool visit(FolderWatch& watch, const std::string& hand, const Trigger& trigger, bool quitsAfterHand = true) {
        Process game({program_, "--window", fmt::format("{}x{}", kWindow.width, kWindow.height)}, home_ / "stderr");
        Process hands({"sh", "-c", kFindWindow + hand}, "/dev/null");
        const auto deadline = Clock::now() + kLongestVisit;
        bool isAskedToQuit = false;
        while (!game.status()) {
            engine::require(Clock::now() < deadline, "the program hangs");
            watch.takeEvents();
            const bool isHandDone = hands.status().has_value();
            if (!isAskedToQuit && trigger(watch, isHandDone)) {
                game.kill();
            } else if (quitsAfterHand && isHandDone && !std::exchange(isAskedToQuit, true)) {
                game.signal(SIGTERM);
            }
        }
        while (watch.takeEvents()) continue;

        const bool wasKilled = WIFSIGNALED(*game.status()) && WTERMSIG(*game.status()) == SIGKILL;
        // One that is not asked to quit may end by itself, as when it loses its window.
        if (!wasKilled && !((isAskedToQuit || !quitsAfterHand) && game.status() == 0)) {
            std::ostringstream complaint;
            complaint << std::ifstream(home_ / "stderr").rdbuf();
            throw engine::Error("the program has failed:\n" + complaint.str());
        }
        tally_.kills += wasKilled;
        if (!wasKilled) requireNoRunFolders();
        return wasKilled;
    }

    /// The program's temporary folders are in the home: once it has quit, its own is gone, and so is every one that a
    /// killed run left.
    void requireNoRunFolders() const {
        for (const auto& entry : fs::directory_iterator(home_)) {
            const std::string name = entry.path().filename();
            engine::require(!(name.starts_with(kRunFolderPrefix) && name.size() == kRunFolderNameLength),
                            fmt::format("a run has left its temporary folder {}", name));
        }
    }

    /// Starts the program, lets it show its title and asks it to quit; gives what it leaves.
    Standing restart() {
        FolderWatch watch(documents());
        visit(watch, " sleep 1", [](FolderWatch&, bool) { return false; });
        return examine(documents());
    }

    // Saving: the program goes to the upgrades, buys one and hurries it, and is killed in one of its saves.

    void runSaving() {
        while (tally_.kills < kSavingKillsPerSeed) shop(random_.integer(1, kLatestFatalSave));
        shop(std::nullopt);
    }

    void shop(std::optional<int> fatalSave) {
        FolderWatch journals(documents());
        const engine::Vec2 upgrade = random_.pick(places_.upgrades);
        const bool wasKilled =
            visit(journals, clickAt(places_.play, 1.3) + clickAt(upgrade, 0.1) + clickAt(upgrade, 0.1),
                  [&](FolderWatch& watch, bool) {
                      if (!fatalSave || watch.begun() < *fatalSave) return false;
                      std::this_thread::sleep_for(random_.pick(kLongestDelays) * random_.real());
                      return true;
                  });
        tally_.inTheMiddle += wasKilled && fs::exists(documents() / journalOf(SavedFiles::kTables));

        const Standing before = std::exchange(before_, examine(documents()));
        for (const char* name : kDatabases) {
            const int completed = journals.completed(name);
            engine::require(before_.commits.at(name) >= before.commits.at(name) + completed,
                            fmt::format("{} has lost a completed save", name));
            tally_.cases += completed;
        }
        engine::require(!before_.hasDamage, "the game has found damage");
        engine::require(before_.game.day == before.game.day && before_.upgradeLevels >= before.upgradeLevels &&
                            before_.coins <= before.coins && before_.diamonds <= before.diamonds,
                        "the game has gone back");
        tally_.kept += before_.upgradeLevels - before.upgradeLevels;
    }

    // Repair: tables.db is damaged where no row lies, and the program is killed as it repairs it at start, once or a
    // few times in a row; then it starts undisturbed, and every row must be back.

    void runRepair() {
        damageIndex();
        const int kills = random_.integer(1, kLongestKillsInARow);
        for (int kill = 0; kill < kills; ++kill) {
            FolderWatch watch(documents());
            const engine::Millis spread = kill == 0 ? kRepairSpread : kRestartSpread;
            const bool wasKilled = visit(watch, " sleep 1", [&](FolderWatch& seen, bool) {
                // The first start begins its repair with a file beside tables.db; a later one may finish it.
                if (kill == 0 ? !seen.hasRelativeArrived(SavedFiles::kTables) : seen.events() == 0) return false;
                std::this_thread::sleep_for(spread * random_.real());
                return true;
            });
            engine::require(wasKilled || kill > 0, "the program has not found the damage");
            tally_.inTheMiddle += wasKilled && rowsIn(documents(), home_ / "scratch") < before_.rows;
        }

        const Standing after = restart();
        const auto require = [&](bool isKept, std::string_view what) {
            engine::require(isKept, fmt::format("after {} kills in the repair, the {} is lost", kills, what));
        };
        require(after.game.day == before_.game.day,
                fmt::format("day ({} in place of {})", after.game.day, before_.game.day));
        require(after.coins == before_.coins, fmt::format("coins ({} in place of {})", after.coins, before_.coins));
        require(after.diamonds == before_.diamonds, "diamonds");
        require(after.upgradeLevels == before_.upgradeLevels, "upgrade levels");
        require(after.experience == before_.experience, "experience");
        require(after.rows >= before_.rows, "saved tables");
        tally_.cases += 1;
        tally_.kept += after.rows;
    }

    /// Spoils the index of tables.db, which its rows do not need.
    void damageIndex() {
        const fs::path path = documents() / SavedFiles::kTables;
        std::string bytes = [&] {
            std::ostringstream content;
            content << std::ifstream(path, std::ios::binary).rdbuf();
            return content.str();
        }();
        const auto rootPage = wfkit::Database(path).query("SELECT rootpage FROM sqlite_master WHERE type = 'index'");
        engine::require(!rootPage.empty(), "tables.db has no index");
        const std::size_t pageSize = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
        const auto page = static_cast<std::size_t>(*rootPage.front()["rootpage"].integer());
        bytes.replace((page - 1) * pageSize, pageSize, pageSize, random_.integer(0, 1) ? '\0' : '\xa5');
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // The day's end: the program starts a day, which ends by itself, and is killed in the second after that is saved.

    /// The title of a grown shop may take touches only a second or so after the window shows.
    std::string startDayClicks() const {
        return " sleep 1.2" + clickAt(places_.play, 1.5) + clickAt(places_.ready, 1.2) + clickAt(places_.start, 0);
    }

    void endDay() {
        const Standing& before = before_;
        std::optional<Clock::time_point> started;
        std::optional<Clock::time_point> killAt;
        int commits = 0;
        FolderWatch watch(documents());
        const auto wasKilled = visit(
            watch, startDayClicks(),
            [&](FolderWatch& seen, bool isStarted) {
                if (isStarted && !started) started = Clock::now();
                engine::require(!started || Clock::now() < *started + kLongestDay, "the day does not end");
                // Nobody is served, so that after the day's opening nothing is saved until its end.
                const bool isLate = started && Clock::now() > *started + kDayOpens;
                if (!killAt && seen.completed(SavedFiles::kTables) > commits) {
                    commits = seen.completed(SavedFiles::kTables);
                    if (isLate && savedSetting(documents(), home_ / "peek.db", "/GameState/day") > before.game.day) {
                        killAt =
                            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                               kDayEndKillFrom + (kDayEndKillTo - kDayEndKillFrom) * random_.real());
                    }
                }
                return killAt && Clock::now() >= *killAt;
            },
            false);
        engine::require(wasKilled, "the day did not end");
        const auto paid =
            savedSetting(documents(), home_ / "peek.db", "/GamePlayerLevelManagerSaveKey/currentExperience");
        tally_.inTheMiddle += paid == before.experience;

        const Standing after = restart();
        const int day = before.game.day;
        engine::require(after.game.day == day + 1 && after.game.statistics.contains(day),
                        fmt::format("day {} is followed by day {}", day, after.game.day));
        const game::DayStatistics& played = after.game.statistics.at(day);
        game::EndGameParams results;
        results.totalSales = played.income;
        results.totalSatisfaction = played.satisfactionRate;
        const int experience = game::experienceForDay(results);
        engine::require(after.experience == before.experience + experience,
                        fmt::format("day {} has paid {} experience in place of {}", day,
                                    after.experience - before.experience, experience));
        engine::require(after.level == before.level + 1, fmt::format("day {} has not raised the level", day));
        const double diamonds = nextLevelReward_.value_or(0);
        engine::require(
            after.diamonds == before.diamonds + diamonds,
            fmt::format("day {} has paid {} diamonds in place of {}", day, after.diamonds - before.diamonds, diamonds));
        engine::require(after.coins - before.coins == played.profit,
                        fmt::format("day {} made a profit of {} and paid {} coins", day, played.profit,
                                    after.coins - before.coins));
        tally_.cases += 1;
        tally_.kept += experience;
    }

    // The middle of a day: the program starts a day, restocks the empty pile of trays, and is killed a moment later.

    void cutDayShort() {
        const Standing& before = before_;
        std::optional<Clock::time_point> killAt;
        FolderWatch watch(documents());
        const auto wasKilled = visit(
            watch, startDayClicks() + " sleep 1.5" + clickAt(places_.restock, 0.1),
            [&](FolderWatch&, bool done) {
                if (done && !killAt) {
                    killAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                kMiddayKillFrom + (kMiddayKillTo - kMiddayKillFrom) * random_.real());
                }
                return killAt && Clock::now() >= *killAt;
            },
            false);
        engine::require(wasKilled, "the day was not killed");
        const Standing killed = examine(documents());
        const bool hasSavedSomething = killed.coins != before.coins;
        tally_.inTheMiddle += hasSavedSomething;

        const Standing after = restart();
        const int day = before.game.day;
        engine::require(after.game.day == day + 1 || (!hasSavedSomething && after.game.day == day),
                        fmt::format("day {}, cut short after it charged {} coins, is followed by day {}", day,
                                    before.coins - killed.coins, after.game.day));
        engine::require(after.coins == killed.coins && after.diamonds == killed.diamonds,
                        fmt::format("coins {} became {} at the next start", killed.coins, after.coins));
        tally_.cases += 1;
        tally_.kept += before.coins - killed.coins;
    }

    // A reset: the program opens the settings, asks to reset and is killed soon after YES starts the new game.

    void runReset() {
        const fs::path grown = home_ / "grown";
        fs::copy(documents(), grown);
        std::vector<std::string> mixes;
        for (int kill = 0; kill < kResetKillsPerSeed; ++kill) {
            fs::remove_all(documents());
            fs::copy(grown, documents());
            if (const std::optional<std::string> mix = killReset()) mixes.push_back(*mix);
        }
        engine::require(mixes.empty(), fmt::format("{} of {} resets killed held a mix of the old game and the new: {}",
                                                   mixes.size(), kResetKillsPerSeed, fmt::join(mixes, "; ")));
    }

    /// What the restart after a kill holds, when it is neither wholly the old game nor wholly the new one.
    std::optional<std::string> killReset() {
        std::optional<int> journalsBeforeYes;
        std::optional<Process> yes;
        FolderWatch watch(documents());
        const std::string hand = " sleep 1.2" + clickAt(places_.settings, 1.5) + clickAt(places_.reset, 1.2);
        const bool wasKilled = visit(
            watch, hand,
            [&](FolderWatch& seen, bool isHandDone) {
                if (isHandDone && !yes) {
                    journalsBeforeYes = seen.begun();
                    yes.emplace(std::vector<std::string>{"sh", "-c",
                                                         "exec xdotool search --onlyvisible --name '^Bunwick$'" +
                                                             clickAt(places_.yes, 0)},
                                "/dev/null");
                }
                if (!journalsBeforeYes || seen.begun() == *journalsBeforeYes) return false;
                std::this_thread::sleep_for(kResetSpread * random_.real());
                return true;
            },
            false);
        engine::require(wasKilled, "the reset was not killed");

        const Standing after = restart();
        const auto isWholly = [&after](const Standing& game) {
            return after.game.day == game.game.day && after.level == game.level &&
                   after.experience == game.experience && after.upgradeLevels == game.upgradeLevels &&
                   after.coins == game.coins && after.diamonds == game.diamonds;
        };
        const bool isOld = isWholly(before_);
        const bool isNew = isWholly(newGame_);
        tally_.cases += 1;
        tally_.inTheMiddle += isOld;
        tally_.kept += isNew;
        if (isOld || isNew) return std::nullopt;
        return fmt::format("day {}, level {}, {} experience, {} upgrade levels, {} coins", after.game.day, after.level,
                           after.experience, after.upgradeLevels, after.coins);
    }

    // The window: its client is killed, so that the program loses the display as when the server ends; it is to make
    // the saves of its exit and end as when it is closed. Only the exit saves the uses that its start counted.

    void killWindow() {
        const fs::path peek = home_ / "peek.db";
        const std::string uses = "/kWFRatingStatus/kEventUses";
        const double before = savedSetting(documents(), peek, uses).value_or(0);
        FolderWatch watch(documents());
        const bool wasKilled = visit(
            watch, " sleep 1.5 windowkill %1", [](FolderWatch&, bool) { return false; }, false);
        tally_.inTheMiddle += !wasKilled;
        const std::optional<double> after = savedSetting(documents(), peek, uses);
        engine::require(after == before + 1,
                        fmt::format("a run that lost its window saved {} uses after {}", after.value_or(0), before));
        restart();
        tally_.cases += 1;
        tally_.kept += 1;
    }

    /// Leaves the first pile of serving trays empty for the next day, which is to charge for restocking it.
    static void emptyPile(const game::GameContext& context) {
        game::GameStateRecord record = game::decodeGameState(context.settings.read(kGameState));
        record.productsAmount.trayStacks[1] = 0;
        context.settings.write(kGameState, game::encodeGameState(record));
    }

    std::string program_;
    const Moment moment_;
    engine::Random random_;
    fs::path home_;
    Places places_;
    Standing before_;
    /// What a reset of the grown shop leaves, as the same program makes it on the fake device.
    Standing newGame_;
    std::optional<int> nextLevelReward_;
    KillTally tally_;
};

}  // namespace

KillTally killAt(Moment moment, const std::string& program, std::uint64_t seed) {
    return KillRun(program, moment, seed).run();
}

}  // namespace endurance

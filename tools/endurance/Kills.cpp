#include "endurance/Kills.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/Posix.h"
#include "endurance/Process.h"
#include "engine/display/Screen.h"
#include "game/Constants.h"
#include "game/Managers/GameManager.h"
#include "support/endurance/Scenarios.h"
#include "support/game/MenuPlayer.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"

namespace endurance {
namespace {

namespace fs = std::filesystem;
using support::SavedFiles;
using Clock = std::chrono::steady_clock;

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

std::string journalOf(const std::string& database) {
    return database + "-journal";
}

/// A save begins when its database's journal appears, and is complete when that is deleted.
class JournalWatch {
public:
    explicit JournalWatch(const std::string& directory) : events_(inotify_init1(IN_CLOEXEC)) {
        if (inotify_add_watch(events_.get(), directory.c_str(), IN_CREATE | IN_DELETE) < 0) {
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
            if (event->len > 0) note(event->name, event->mask & IN_CREATE);
            offset += static_cast<ssize_t>(sizeof *event + event->len);
        }
        return true;
    }

    int begun() const { return begun_; }
    int completed(const std::string& database) { return journals_[journalOf(database)].completed; }

private:
    struct Journal {
        /// One that the last kill has left was not made in this visit, and deleting it completes nothing.
        bool isNew = false;
        int completed = 0;
    };

    void note(const std::string& name, bool isCreated) {
        if (!name.ends_with("-journal")) return;
        Journal& journal = journals_[name];
        begun_ += isCreated;
        journal.completed += std::exchange(journal.isNew, isCreated) && !isCreated;
    }

    desktop::FileDescriptor events_;
    std::map<std::string, Journal> journals_;
    int begun_ = 0;
};

/// What the files hold. Shopping only ever moves each of these one way.
struct Standing {
    /// By database: SQLite counts its commits in the file's header.
    std::map<std::string, std::uint32_t> commits;
    int day = 0;
    int upgradeLevels = 0;
    double coins = 0;
    double diamonds = 0;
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

    const game::GameContext& context = rig.context();
    standing.day = context.gameManager.getCurrentDay();
    for (const auto& [kind, name] : game::kUpgradableKindNames) {
        standing.upgradeLevels += context.upgradables[kind].getLevel();
    }
    standing.coins = context.credits.getCredits(game::kCreditCoins);
    standing.diamonds = context.credits.getCredits(game::kCreditDiamonds);
    for (const std::string& name : files.names()) {
        engine::require(name.find(".damaged-") == std::string::npos, "the game has found damage: " + name);
    }
    return standing;
}

class KillRun {
public:
    KillRun(std::string program, std::uint64_t seed) : program_(std::move(program)), random_(seed) {
        std::string folder = fs::temp_directory_path() / "bunwick-kills-XXXXXX";
        if (!mkdtemp(folder.data())) desktop::throwSystemError("cannot make " + folder);
        home_ = folder;
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) setenv(variable, home_.c_str(), 1);
        plantSaves();
    }
    KillRun(const KillRun&) = delete;
    KillRun& operator=(const KillRun&) = delete;
    ~KillRun() {
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }

    KillTally run(int kills) {
        while (tally_.kills < kills) visit(random_.integer(1, kLatestFatalSave));
        visit(std::nullopt);
        return tally_;
    }

private:
    fs::path documents() const { return home_ / "bunwick"; }

    /// Makes a rich shop on the fake device, and notes there where the buttons are.
    void plantSaves() {
        support::GameRig rig;
        rig.device.deviceInfo.pixels = kWindow;
        support::growShop(rig, kDaysPlayed, random_);
        support::MenuPlayer menus(rig);
        menus.waitForScreen();
        for (const wfkit::Button* button : rig.findAll<wfkit::Button>()) {
            if (button->id() == "btPlay") playButton_ = button->contentBounds().center();
        }
        // The first visit has a tutorial.
        menus.goTo(game::Tab::kUpgrades);
        menus.goHome();
        menus.goTo(game::Tab::kUpgrades);
        for (const auto* cell : rig.findAll<game::CellUpgradableItem>()) {
            const wfkit::Button* button = cell->actionButton();
            if (button && button->localToContent().y < kWindow.height * 0.75) {
                upgradeButtons_.push_back(button->contentBounds().center());
            }
        }
        engine::require(!upgradeButtons_.empty(), "there is nothing to buy");
        rig.quit();
        fs::copy(rig.device.paths.documents, documents());
        standing_ = examine(documents());
    }

    /// Goes to the upgrades, buys one and hurries it.
    std::vector<std::string> clicks() {
        const auto click = [](engine::Vec2 point, double pause) {
            return fmt::format(" mousemove --window %1 {:.0f} {:.0f} click 1 sleep {}", point.x, point.y, pause);
        };
        const engine::Vec2 upgrade = random_.pick(upgradeButtons_);
        return {"sh", "-c",
                "exec xdotool search --sync --onlyvisible --name '^Bunwick$' sleep 0.8" + click(playButton_, 1.3) +
                    click(upgrade, 0.1) + click(upgrade, 0.1)};
    }

    /// One run of the program. It quits in good order if it makes fewer saves than `fatalSave`.
    void visit(std::optional<int> fatalSave) {
        JournalWatch journals(documents());
        Process game({program_, "--window", fmt::format("{}x{}", kWindow.width, kWindow.height)}, home_ / "stderr");
        Process hand(clicks(), "/dev/null");
        const auto deadline = Clock::now() + kLongestVisit;
        bool isAskedToQuit = false;
        while (!game.status()) {
            engine::require(Clock::now() < deadline, "the program hangs");
            journals.takeEvents();
            if (fatalSave && journals.begun() >= *fatalSave) {
                std::this_thread::sleep_for(random_.pick(kLongestDelays) * random_.real());
                game.kill();
            } else if (hand.status() && !std::exchange(isAskedToQuit, true)) {
                game.signal(SIGTERM);
            }
        }
        while (journals.takeEvents()) continue;

        const bool wasKilled = WIFSIGNALED(*game.status()) && WTERMSIG(*game.status()) == SIGKILL;
        if (!wasKilled && !(isAskedToQuit && game.status() == 0)) {
            std::ostringstream complaint;
            complaint << std::ifstream(home_ / "stderr").rdbuf();
            throw engine::Error("the program has failed:\n" + complaint.str());
        }
        tally_.kills += wasKilled;
        tally_.insideTransaction += wasKilled && fs::exists(documents() / journalOf(SavedFiles::kTables));
        checkFiles(journals);
    }

    void checkFiles(JournalWatch& journals) {
        const Standing before = std::exchange(standing_, examine(documents()));
        for (const char* name : kDatabases) {
            const int completed = journals.completed(name);
            engine::require(standing_.commits.at(name) >= before.commits.at(name) + completed,
                            fmt::format("{} has lost a completed save", name));
            tally_.completedSaves += completed;
        }
        engine::require(standing_.day == before.day && standing_.upgradeLevels >= before.upgradeLevels &&
                            standing_.coins <= before.coins && standing_.diamonds <= before.diamonds,
                        "the game has gone back");
        tally_.upgradesBought += standing_.upgradeLevels - before.upgradeLevels;
    }

    const std::string program_;
    engine::Random random_;
    fs::path home_;
    engine::Vec2 playButton_;
    std::vector<engine::Vec2> upgradeButtons_;
    Standing standing_;
    KillTally tally_;
};

}  // namespace

KillTally killWhileSaving(const std::string& program, int kills, std::uint64_t seed) {
    return KillRun(program, seed).run(kills);
}

}  // namespace endurance

/*
 * Mounts a small tmpfs as the program's data folder and drives the program from outside: clicks
 * and keys go in through xdotool, while pictures of its window and the lines of its stderr file
 * come back. The points to click are found beforehand by walking the same menus on a fake device
 * of the same size. A file that grows until writing fails, and is later deleted, switches the disk
 * between full and free, and each flip of the music switch prompts a save. A failed check throws,
 * and the outermost function unmounts and deletes before it passes the error on.
 */
#include "endurance/FullDisk.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include "endurance/Process.h"
#include "engine/core/Error.h"
#include "game/GameContext.h"
#include "game/Screens/ScreenSettings/SwitchRow.h"
#include "support/game/MenuPlayer.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/widgetLibrary/Button.h"

namespace endurance {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Small, so that drawing costs little; the alert is centred in it.
constexpr engine::Size kWindow{480, 320};
/// Room for a new game's saves, many times over.
constexpr const char* kDiskSize = "size=4m";
constexpr auto kLongestWait = 10s;

/// What a shell command prints. Throws when it fails.
std::string output(const std::string& command) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) desktop::throwSystemError("cannot run " + command);
    std::string text;
    std::array<char, 4096> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        text.append(buffer.data(), count);
    // Released from the pointer, so that the status can be read and the pipe is not closed twice.
    // The pointer's own closing serves when reading throws.
    const int status = pclose(pipe.release());
    engine::require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "this failed: " + command);
    return text;
}

/// Fills what the small disk has left, and empties it again.
class Filler {
public:
    explicit Filler(fs::path path) : path_(std::move(path)) {}

    // Appends blocks of 4 KiB until one fails, which is the expected end, so the path must lie on
    // the small disk. Without the flush, a block could sit in the stream's buffer and the failure
    // would show late.
    void fill() const {
        std::ofstream file(path_, std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        while (file.write(block.data(), block.size()) && file.flush()) continue;
    }
    void empty() const { fs::remove(path_); }

private:
    fs::path path_;
};

/// The alert's plate lies across the middle of the window, between the colours of cream and bun. Behind it the pause
/// scene is orange, which neither colour is near.
bool isAlertShown(const std::string& window) {
    const std::string image = output(fmt::format("import -window {} -depth 8 ppm:-", window));
    int width = 0;
    int height = 0;
    int header = 0;
    // The %n is not counted in the result, hence 2 for width and height. It stores the length of
    // the header up to the end of 255.
    engine::require(std::sscanf(image.c_str(), "P6 %d %d 255%n", &width, &height, &header) == 2, "not a picture");
    const auto isPlate = [&](double x, double y) {
        const auto column = static_cast<std::size_t>(x * width);
        const auto row = static_cast<std::size_t>(y * height);
        // One whitespace byte follows the header, then three bytes for each pixel, row by row. In
        // a 480 by 320 picture with a header of 14, the point (0.19, 0.5) is column 91 of row 160,
        // at 14 + 1 + 3 * (160 * 480 + 91) = 230688.
        const std::size_t offset = header + 1 + 3 * (row * width + column);
        // A plain char may be signed, and 250 would then read as -6 and fail the comparison.
        const auto channel = [&](int index) { return static_cast<unsigned char>(image.at(offset + index)); };
        return channel(0) >= 250 && channel(1) >= 222 && channel(2) >= 175;
    };
    return isPlate(0.19, 0.5) && isPlate(0.81, 0.5) && isPlate(0.19, 0.6) && isPlate(0.81, 0.6);
}

class StarvedRun {
public:
    StarvedRun(std::string program, const fs::path& home) : program_(std::move(program)), home_(home) { findButtons(); }

    // The order matters: each stage starts from the state that the last one left, with the alert
    // dismissed and the disk known to be full or free.
    void run() {
        Process game({program_, "--window", fmt::format("{}x{}", kWindow.width, kWindow.height)}, home_ / "stderr");
        window_ = output("xdotool search --sync --onlyvisible --name '^Bunwick$' | head -1");
        // Cuts the newline from the window's id, which goes into later commands. If there is
        // nothing else, npos + 1 wraps to 0 and the text becomes empty.
        window_.erase(window_.find_last_not_of('\n') + 1);
        std::this_thread::sleep_for(1s);
        click(play_);
        std::this_thread::sleep_for(2s);
        click(pause_);
        std::this_thread::sleep_for(1s);
        require(!isAlertShown(window_) && failedWrites() == 0, "an alert before the disk is full");

        const Filler filler(home_ / "data" / "filler");
        filler.fill();
        switchMusic();
        require(failedWrites() > 0 && waitForAlert(), "no alert when saving starts to fail");
        dismissAlert();
        // Counted after the alert has gone, so that a rise must come from a further attempt.
        // Without that check, a missing alert could just mean that nothing was tried.
        const int failedBefore = failedWrites();
        switchMusic();
        require(failedWrites() > failedBefore && !isAlertShown(window_), "an alert again for a retry that fails");

        filler.empty();
        const int failedWhileFull = failedWrites();
        switchMusic();
        require(failedWrites() == failedWhileFull && !isAlertShown(window_), "no save once there is room again");

        filler.fill();
        switchMusic();
        require(waitForAlert(), "no alert when saving fails after it worked");
        dismissAlert();
        // Room is made before the signal, so that a full disk does not disturb the exit, which
        // must give status 0.
        filler.empty();
        game.signal(SIGTERM);
        const auto deadline = Clock::now() + kLongestWait;
        while (!game.status()) {
            require(Clock::now() < deadline, "the program does not quit");
            std::this_thread::sleep_for(50ms);
        }
        require(game.status() == 0, "the program has failed");
        fmt::print(
            "told when saving failed, not when it failed again, and again when it failed after working; {} "
            "failed writes, and a clean exit\n",
            failedWrites());
    }

private:
    /// Where they are in a new game, on the fake device.
    void findButtons() {
        support::GameRig rig;
        // The same size as the real window, so that the points found here can be clicked there
        // unchanged.
        rig.device.deviceInfo.pixels = kWindow;
        support::MenuPlayer menus(rig);
        menus.waitForScreen();
        for (const wfkit::Button* button : rig.findAll<wfkit::Button>()) {
            if (button->id() == "btPlay") play_ = button->contentBounds().center();
        }
        menus.startDay();
        // The first button of the day's heads-up display.
        pause_ = {rig.context().screen.screenLeft + 18, rig.context().screen.screenTop + 18};
        rig.tap(pause_);
        menus.waitForScreen();
        for (const game::SwitchRow* row : rig.findAll<game::SwitchRow>()) {
            if (row->label() == "MUSIC") music_ = row->checkBox().contentBounds().center();
        }
        engine::require(music_ != engine::Vec2{}, "the pause has no switch for the music");
    }

    void click(engine::Vec2 point) const {
        output(fmt::format("xdotool mousemove --window {} {:.0f} {:.0f} click 1", window_, point.x, point.y));
    }
    void switchMusic() const {
        click(music_);
        std::this_thread::sleep_for(1s);
    }
    bool waitForAlert() const {
        for (const auto deadline = Clock::now() + kLongestWait; Clock::now() < deadline;) {
            if (isAlertShown(window_)) return true;
            std::this_thread::sleep_for(200ms);
        }
        return false;
    }
    /// The back key answers an alert.
    void dismissAlert() const {
        output(fmt::format("xdotool key --window {} Escape", window_));
        std::this_thread::sleep_for(1s);
        require(!isAlertShown(window_), "the alert does not go");
    }

    // Reads the file from its start each time, so the count covers the whole run and callers
    // compare two counts: 4 before and 4 after means no new failure.
    int failedWrites() const {
        std::ifstream errors(home_ / "stderr");
        int count = 0;
        for (std::string line; std::getline(errors, line);) count += line.find("Failed to write") != std::string::npos;
        return count;
    }
    void require(bool condition, const std::string& complaint) const {
        if (condition) return;
        std::ostringstream printed;
        printed << std::ifstream(home_ / "stderr").rdbuf();
        throw engine::Error(fmt::format("{}; the program printed:\n{}", complaint, printed.str()));
    }

    const std::string program_;
    const fs::path home_;
    std::string window_;
    engine::Vec2 play_;
    engine::Vec2 pause_;
    engine::Vec2 music_;
};

}  // namespace

void starveWhilePlaying(const std::string& program) {
    std::string folder = fs::temp_directory_path() / "bunwick-full-XXXXXX";
    // Replaces the X's in the string itself, so the folder's real name is known only after this
    // call.
    if (!mkdtemp(folder.data())) desktop::throwSystemError("cannot make " + folder);
    const fs::path home = folder;
    const fs::path data = home / "data";
    fs::create_directory(data);
    if (mount("tmpfs", data.c_str(), "tmpfs", 0, kDiskSize) != 0) {
        fmt::print("skipped: a small disk cannot be mounted here ({})\n", std::strerror(errno));
        fs::remove_all(home);
        return;
    }
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // These stay outside the small disk, as does the stderr file, so that filling it starves the
    // saves but not the log that the checks read.
    for (const char* variable : {"XDG_CACHE_HOME", "TMPDIR"}) setenv(variable, home.c_str(), 1);
    const auto cleanUp = [&] {
        // Detaching works even while something still holds a file there. It comes before the
        // removal, because a mount point cannot be deleted.
        umount2(data.c_str(), MNT_DETACH);
        std::error_code ignored;
        // Errors are ignored here, so that a failed removal does not replace the exception being
        // passed on.
        fs::remove_all(home, ignored);
    };
    try {
        StarvedRun(program, home).run();
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
}

}  // namespace endurance

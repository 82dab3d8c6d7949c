/*
 * Starts other programs directly and reports whether they started, not how they fared. An address
 * passes the parser, the ban on files and a query for its handler before it is launched. The query
 * is waited for, while launched programs run on: their ids stay in children_, and a later launch
 * collects those that have ended.
 */
#include "desktop/SystemHandlers.h"

#include <cstdlib>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/Posix.h"
#include "engine/io/Encoding.h"

namespace desktop {
namespace {

constexpr const char* kMailProgram = "xdg-email";

/// In a session of its own and with ordinary signals, so that it neither ends with the game nor inherits its habits.
std::optional<pid_t> spawn(std::vector<std::string> command, std::optional<int> output = std::nullopt) {
    // The pointers lead into `command`, which is held by value and so outlives the spawn. The list
    // must end with a null.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child carries these out in order. The closing of everything above standard error comes
    // last, since sooner it would take `output` away before it is copied.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    if (output) posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    // The set serves twice. Empty, it lifts the block that QuitSignals placed; with SIGPIPE added,
    // it restores that signal's default, because an ignored signal stays ignored in a started
    // program.
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

bool hasHandler(const std::string& scheme) {
    // For these xdg-open finds a browser even when none is registered.
    if (scheme == "http" || scheme == "https") return true;
    int ends[2];
    // This process still holds the writing end when it reads, so a blocking read would wait
    // forever if the query printed nothing.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    const FileDescriptor reader(ends[0]);
    const FileDescriptor writer(ends[1]);
    const auto child = spawn({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, writer.get());
    if (!child) return false;
    // The read does not wait, so the child must have ended and written its answer by then.
    waitpid(*child, nullptr, 0);
    char first = '\n';
    // "viewer.desktop" counts as a handler by its first letter; no output or an empty line means
    // none.
    return read(reader.get(), &first, 1) == 1 && first != '\n';
}

}  // namespace

bool SystemHandlers::openURL(const std::string& url) {
    // Addresses also come from servers, and opening a file can mean running it.
    const auto parsed = engine::Url::parse(url);
    return parsed && parsed->scheme != "file" && hasHandler(parsed->scheme) && launch({"xdg-open", url});
}

bool SystemHandlers::canMail() {
    const char* path = std::getenv("PATH");
    // Without PATH the stream is empty, the loop does not run and the answer is false.
    std::istringstream directories(path ? path : "");
    for (std::string directory; std::getline(directories, directory, ':');) {
        if (access((directory + "/" + kMailProgram).c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool SystemHandlers::mail(const std::string& mailtoUrl, const std::vector<std::string>& attachedPaths) {
    std::vector<std::string> command = {kMailProgram, "--utf8"};
    // Two files give: --attach a.png --attach b.png, with the address after them.
    for (const std::string& path : attachedPaths) command.insert(command.end(), {"--attach", path});
    command.push_back(mailtoUrl);
    return launch(std::move(command));
}

bool SystemHandlers::launch(std::vector<std::string> command) {
    // The wait gives 0 for a child that still runs, which is kept. An ended one gives its id and
    // one that cannot be waited for gives -1; both are dropped.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    const auto child = spawn(std::move(command));
    if (child) children_.push_back(*child);
    return child.has_value();
}

}  // namespace desktop

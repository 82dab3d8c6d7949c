/*
 * Forks one child per trial number and keeps up to the allowed number of them going, waiting for
 * one to end whenever no other may start. A child reports only through its exit status, so zero
 * counts as passed, and a thrown error, a signal or a failing exit handler counts against that
 * number alone.
 */
#include "endurance/Trials.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace endurance {
namespace {

[[noreturn]] void runInChild(const Trials& trials, int number) {
    // SIGALRM ends a child that overruns, so a hang reaches the parent as death by a signal.
    alarm(static_cast<unsigned>(trials.timeLimit.count()));
    int status = EXIT_SUCCESS;
    try {
        trials.run(number);
    } catch (const std::exception& error) {
        fmt::print("{}: {}\n", trials.describe(number), error.what());
        status = EXIT_FAILURE;
    }
    // Through the exit handlers, among which is the check for leaks.
    std::exit(status);
}

}  // namespace

int Trials::runAll() const {
    std::map<pid_t, int> running;
    int passed = 0;
    for (int next = first; next < first + count || !running.empty();) {
        if (next < first + count && std::ssize(running) < jobs) {
            const pid_t child = fork();
            engine::require(child >= 0, "cannot start a process");
            if (child == 0) runInChild(*this, next);
            running[child] = next++;
            continue;
        }
        int status = 0;
        // Whichever child ends first gives up its entry, which makes room for the next number.
        const int number = running.extract(wait(&status)).mapped();
        if (status == 0) {
            ++passed;
        } else {
            fmt::print("FAILED {}{}\n", describe(number),
                       WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "");
        }
    }
    return passed;
}

}  // namespace endurance

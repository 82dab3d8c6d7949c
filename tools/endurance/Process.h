/// A child process of the endurance runs, with its standard error in a file.
#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "desktop/Posix.h"

namespace endurance {

/// A child process, which is killed when this goes.
class Process {
public:
    Process(std::vector<std::string> arguments, const std::filesystem::path& errorFile) : id_(fork()) {
        if (id_ < 0) desktop::throwSystemError("cannot start " + arguments.front());
        if (id_ > 0) return;
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        if (std::freopen(errorFile.c_str(), "w", stderr)) execvp(pointers.front(), pointers.data());
        _exit(EXIT_FAILURE);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { kill(); }

    void signal(int number) const {
        if (!status_) ::kill(id_, number);
    }
    void kill() {
        signal(SIGKILL);
        reap(0);
    }
    /// Nothing while it runs.
    std::optional<int> status() { return reap(WNOHANG); }

private:
    std::optional<int> reap(int options) {
        if (int status = 0; !status_ && waitpid(id_, &status, options) == id_) status_ = status;
        return status_;
    }

    pid_t id_;
    std::optional<int> status_;
};

}  // namespace endurance

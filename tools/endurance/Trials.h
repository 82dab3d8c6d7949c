/// Runs numbered trials, each in a process of its own, so that a crash, a sanitizer's report or a hang is put down to
/// its trial and the others go on.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace endurance {

struct Trials {
    int first = 1;
    int count = 1;
    int jobs = 1;
    std::chrono::seconds timeLimit{3600};
    /// Fails by throwing.
    std::function<void(int number)> run;
    /// For the line that reports a failure.
    std::function<std::string(int number)> describe = [](int number) { return "seed " + std::to_string(number); };

    /// Prints each failure, and gives the number of trials that passed.
    int runAll() const;
};

}  // namespace endurance

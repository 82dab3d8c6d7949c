/// Small owners of what the operating system hands out.
#pragma once

#include <csignal>
#include <string_view>
#include <utility>

namespace desktop {

/// Throws "`what`: " followed by the text of errno.
[[noreturn]] void throwSystemError(std::string_view what);

class FileDescriptor {
public:
    explicit FileDescriptor(int value) : value_(value) {}
    FileDescriptor(FileDescriptor&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return value_; }
    explicit operator bool() const { return value_ >= 0; }

private:
    int value_;
};

/// Discards standard error while it lives. Display and sound libraries print a complaint for every backend they try,
/// which would bury the one line that says what is wrong.
class MutedStandardError {
public:
    MutedStandardError();
    ~MutedStandardError();

private:
    FileDescriptor saved_;
};

/// Holds back SIGINT, SIGTERM and SIGHUP, so that the game can save before it ends. Build it before any thread starts:
/// threads inherit what is held back.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    /// Whether one has come since the last call.
    bool take();

private:
    sigset_t signals_{};
    sigset_t previousMask_{};
};

}  // namespace desktop

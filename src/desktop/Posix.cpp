/*
 * Ties descriptors, standard error and the signal mask to the lifetime of objects, whose
 * destructors close or restore them.
 */
#include "desktop/Posix.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace desktop {

void throwSystemError(std::string_view what) {
    throw engine::Error(fmt::format("{}: {}", what, std::strerror(errno)));
}

FileDescriptor::~FileDescriptor() {
    if (*this) close(value_);
}

// Should either descriptor be missing, standard error stays as it is.
MutedStandardError::MutedStandardError() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (saved_ && nowhere) dup2(nowhere.get(), STDERR_FILENO);
}

MutedStandardError::~MutedStandardError() {
    if (saved_) dup2(saved_.get(), STDERR_FILENO);
}

QuitSignals::QuitSignals() {
    sigemptyset(&signals_);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals_, number);
    pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
}

QuitSignals::~QuitSignals() {
    // A second signal that came while the game was saving asks for nothing more.
    while (take()) continue;
    // A signal still pending would be delivered as soon as the mask is restored, so the draining
    // comes first.
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

bool QuitSignals::take() {
    const timespec atOnce{};
    // The zero timeout makes this a poll that fetches at most one pending signal, and gives -1
    // when there is none.
    return sigtimedwait(&signals_, nullptr, &atOnce) > 0;
}

}  // namespace desktop

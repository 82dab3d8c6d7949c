/// Preloaded into a program, it appends a line to the file that $FRAME_TIMES names for each frame that the program
/// presents: the microseconds from the end of the presenting thread's last sleep to the end of the presenting, which is
/// the frame's events, steps, drawing and presenting.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::int64_t nowMicros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
}

/// When this thread last woke from a sleep, or else presented.
thread_local std::int64_t awake = 0;

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int nanosleep(const timespec* duration, timespec* left) {
    static auto* const sleep = next<int(const timespec*, timespec*)>("nanosleep");
    const int result = sleep(duration, left);
    awake = nowMicros();
    return result;
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec* duration, timespec* left) {
    static auto* const sleep = next<int(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
    const int result = sleep(clock, flags, duration, left);
    awake = nowMicros();
    return result;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const swap = next<void(SDL_Window*)>("SDL_GL_SwapWindow");
    static const int log = [] {
        const char* path = std::getenv("FRAME_TIMES");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    swap(window);
    const std::int64_t now = nowMicros();
    if (log >= 0 && awake > 0) {
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%lld\n", static_cast<long long>(now - awake));
        if (write(log, line, length) != length) std::abort();
    }
    awake = now;
}

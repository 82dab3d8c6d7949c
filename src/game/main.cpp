#include <memory>

#include "desktop/Program.h"
#include "game/Application.h"

#if defined(__SANITIZE_ADDRESS__)
/// The leak checker of the sanitizer build. The system's message bus library leaks one buffer of its own in every run;
/// that is the only leak it is told to ignore, so that any other one still fails the run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// Keeps libraries loaded until the end, so that a leak is traced to the library it is in. Otherwise what the unloaded
/// GL driver still held would be reported as leaks of an unknown module.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

int main(int argc, char** argv) {
    return desktop::run({argv, argv + argc}, game::contentConfig(),
                        [](engine::Runtime& runtime, const engine::Json& settings) {
                            return std::make_shared<game::Application>(runtime, settings);
                        });
}

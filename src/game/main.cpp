#include <memory>

#include "desktop/Program.h"
#include "game/Application.h"

int main(int argc, char** argv) {
    return desktop::run({argv, argv + argc}, game::contentConfig(),
                        [](engine::Runtime& runtime, const engine::Json& settings) {
                            return std::make_shared<game::Application>(runtime, settings);
                        });
}

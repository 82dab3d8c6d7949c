/// The whole game on a fake device, for tests, benchmarks and tools. It boots at the first `context()` or `boot()`.
#pragma once

#include <string>

#include "game/Application.h"
#include "support/wfkit/BootRig.h"

namespace support {

class GameRig : public BootRig<game::Application, Rig> {
public:
    /// The text of the settings file, read at each boot.
    std::string settingsJson = "{}";
    /// Off, the stage stays empty after a boot.
    bool opensTitle = true;

private:
    std::unique_ptr<game::Application> build() override;
};

}  // namespace support

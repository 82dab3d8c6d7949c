/// The fixture for what needs the whole library. It boots at the first `context()`.
#pragma once

#include "support/engine/EngineTest.h"
#include "support/wfkit/BootRig.h"
#include "wfkit/LibraryConfig.h"
#include "wfkit/WFLibrary.h"

namespace support {

class LibraryTest : public BootRig<wfkit::WFLibrary, EngineTest> {
protected:
    /// Read at each boot.
    wfkit::LibraryConfig config;

private:
    std::unique_ptr<wfkit::WFLibrary> build() override { return std::make_unique<wfkit::WFLibrary>(runtime(), config); }
};

}  // namespace support

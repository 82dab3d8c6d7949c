/// The fixture for what needs only the core services. They boot at the first `context()`.
#pragma once

#include "support/engine/EngineTest.h"
#include "support/wfkit/BootRig.h"
#include "wfkit/Core/WFCore.h"

namespace support {

class CoreTest : public BootRig<wfkit::WFCore, EngineTest> {
protected:
    /// Read at each boot.
    wfkit::CoreConfig config;

private:
    std::unique_ptr<wfkit::WFCore> build() override { return std::make_unique<wfkit::WFCore>(runtime(), config); }
};

}  // namespace support

/// Owns the core services: the part of the library that needs nothing but the engine.
#pragma once

#include <memory>

#include "wfkit/Core/Config.h"
#include "wfkit/Core/CoreContext.h"

namespace wfkit {

class WFCore {
public:
    /// Also seeds the runtime's random source.
    WFCore(engine::Runtime& runtime, CoreConfig config);
    ~WFCore();

    const CoreContext& context() const;

    /// Lets go of all that may refer to a service: the stage and the loaded modules. An owner of further services calls
    /// it before it destroys them.
    void releaseDependents();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace wfkit

/// Boots the library: builds its services in their fixed order and destroys them in reverse.
#pragma once

#include <memory>

#include "wfkit/Context.h"

namespace wfkit {

struct LibraryConfig;

class WFLibrary {
public:
    /// Keeps a copy of `config`. Throws, naming the service, when one cannot be built. An outdated build goes on
    /// booting, under the box that asks for an update.
    WFLibrary(engine::Runtime& runtime, const LibraryConfig& config);
    ~WFLibrary();

    const Context& context() const;

    /// Lets go of all that may refer to a service. An owner of further services calls it before it destroys them.
    void releaseDependents();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace wfkit

#include "wfkit/WFLibrary.h"

#include "engine/Runtime.h"
#include "wfkit/Core/Boot.h"
#include "wfkit/Core/WFCore.h"
#include "wfkit/Core/WFDebug.h"
#include "wfkit/LibraryConfig.h"

namespace wfkit {

/// The members are built from top to bottom, and that is the boot order: loading screen, style, analytics, settings,
/// saved-data version, rating, more games, advertising, audio, install report, shop, products, credits, debug aids,
/// back key, version gate. A service that an earlier one needs stands just before that one.
struct WFLibrary::Services {
    Services(engine::Runtime& host, const LibraryConfig& settings) : runtime(host), config(settings) {}
    ~Services() { core.releaseDependents(); }

    engine::Runtime& runtime;
    const LibraryConfig config;
    WFCore core = boot<WFCore>("WFCore", runtime, config.core);

    /// Ahead of the services, so that they can keep it. While one is being built it may use only those above it.
    const Context context{
        core.context(),
        debug,
    };

    WFDebug debug = boot<WFDebug>("WFDebug", context);
};

WFLibrary::WFLibrary(engine::Runtime& runtime, const LibraryConfig& config)
    : services_(std::make_unique<Services>(runtime, config)) {}

WFLibrary::~WFLibrary() = default;

const Context& WFLibrary::context() const {
    return services_->context;
}

void WFLibrary::releaseDependents() {
    services_->core.releaseDependents();
}

}  // namespace wfkit

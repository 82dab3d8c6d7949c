/*
 * Registers each legacy module under its path, together with a factory that builds it on request.
 * The factories hold references to the context and to parts of the configuration. `WFTwitterV1` is
 * the only one that needs another module, and its factory gets that one from the loader by the
 * shared path constant.
 */
#include "wfkit/old/LegacyModules.h"

#include "wfkit/Context.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/LibraryConfig.h"
#include "wfkit/old/WFAnalyticsV1.h"
#include "wfkit/old/WFFBv1.h"
#include "wfkit/old/WFFBv2.h"
#include "wfkit/old/WFProductsDBv1.h"
#include "wfkit/old/WFStyleV1.h"
#include "wfkit/old/WFTransitionV1.h"
#include "wfkit/old/WFTrialsManagerV1.h"
#include "wfkit/old/WFTwitterV1.h"

namespace wfkit {
namespace {

constexpr const char* kTwitterPath = "wfkit.old.ExternalLibraries.Twitter-v1";

// The factory captures by reference and copies nothing, so each extra argument must be an object
// that lives on, such as a member of the configuration. A temporary would be gone when the factory
// runs.
template <class Module, class... Arguments>
void define(const char* path, const Context& context, const Arguments&... arguments) {
    context.modules.define<Module>(path, [&] { return std::make_shared<Module>(context, arguments...); });
}

}  // namespace

void defineLegacyModules(const Context& context, const LibraryConfig& config) {
    define<WFStyleV1>("wfkit.old.WFStyle-v1", context);
    define<WFTransitionV1>("wfkit.old.WFTransition-v1", context);
    define<WFTrialsManagerV1>("wfkit.old.WFTrialsManager-v1", context);
    define<WFAnalyticsV1>("wfkit.old.WFAnalytics-v1", context, config.analytics);
    define<WFProductsDBv1>("wfkit.old.WFProductsDB-v1", context);
    define<WFFBv1>("wfkit.old.WFFB-v1", context, config.fb);
    define<WFFBv2>("wfkit.old.WFFB-v2", context, config.fb);
    define<TwitterV1>(kTwitterPath, context, config.twitter);
    WFRequire& modules = context.modules;
    // `TwitterV1` is asked for only when this factory runs, so merely defining the modules builds
    // neither of them.
    modules.define<WFTwitterV1>("wfkit.old.WFTwitter-v1", [&] {
        return std::make_shared<WFTwitterV1>(context, config.twitter, modules.oldRequire<TwitterV1>(kTwitterPath));
    });
}

}  // namespace wfkit

/*
 * Registers the Facebook and Twitter clients with factories that refer to the context and the
 * configuration. `defineLegacyModules` defines the same four paths, so a changed path or
 * constructor has to be followed in both.
 */
#include "wfkit/old/LegacySocialModules.h"

#include "wfkit/Context.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/LibraryConfig.h"
#include "wfkit/old/WFFBv1.h"
#include "wfkit/old/WFFBv2.h"
#include "wfkit/old/WFTwitterV1.h"

namespace wfkit {
namespace {

constexpr const char* kTwitterPath = "wfkit.old.ExternalLibraries.Twitter-v1";

}  // namespace

void defineLegacySocialModules(const Context& context, const LibraryConfig& config) {
    WFRequire& modules = context.modules;
    modules.define<WFFBv1>("wfkit.old.WFFB-v1", [&] { return std::make_shared<WFFBv1>(context, config.fb); });
    modules.define<WFFBv2>("wfkit.old.WFFB-v2", [&] { return std::make_shared<WFFBv2>(context, config.fb); });
    modules.define<TwitterV1>(kTwitterPath, [&] { return std::make_shared<TwitterV1>(context, config.twitter); });
    // The client that this one stands on is fetched by path inside the factory, and therefore not
    // before somebody wants `WFTwitterV1`.
    modules.define<WFTwitterV1>("wfkit.old.WFTwitter-v1", [&] {
        return std::make_shared<WFTwitterV1>(context, config.twitter, modules.oldRequire<TwitterV1>(kTwitterPath));
    });
}

}  // namespace wfkit

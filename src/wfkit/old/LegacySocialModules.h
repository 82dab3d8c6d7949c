/// Makes the legacy clients of the social networks known to the versioned loader: "WFFB-v1" is a `WFFBv1`, "WFFB-v2" a
/// `WFFBv2` and "WFTwitter-v1" a `WFTwitterV1`. None is built before it is asked for.
#pragma once

namespace wfkit {

struct Context;
struct LibraryConfig;

/// Both arguments must outlive the modules.
void defineLegacySocialModules(const Context& context, const LibraryConfig& config);

}  // namespace wfkit

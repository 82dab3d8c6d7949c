/// Makes the earlier versions of the library's modules known to the versioned loader. Each is the class of its name,
/// and none is built before it is asked for:
///
///     WFStyleV1* style = context.modules.load<WFStyleV1>("wfkit.WFStyle-v1");
#pragma once

namespace wfkit {

struct Context;
struct LibraryConfig;

/// Both arguments must outlive the modules.
void defineLegacyModules(const Context& context, const LibraryConfig& config);

}  // namespace wfkit

/*
 * Keeps a reference to the context, which must therefore outlive this object.
 */
#include "wfkit/Presentation/WFStyle.h"

#include "engine/Runtime.h"

namespace wfkit {

WFStyle::WFStyle(const CoreContext& context) : StyleSheets(context.runtime.log(), context.modules), context_(context) {}

}  // namespace wfkit

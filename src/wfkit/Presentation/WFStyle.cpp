#include "wfkit/Presentation/WFStyle.h"

#include "engine/Runtime.h"

namespace wfkit {

WFStyle::WFStyle(engine::Runtime& runtime, WFTimer& timer, ImageSheets& sheets, const WFScreenDimensions& screen,
                 WFRequire& modules)
    : StyleSheets(runtime.log(), modules), runtime_(runtime), timer_(timer), sheets_(sheets), screen_(screen) {}

}  // namespace wfkit

#include "wfkit/Presentation/WFPopUp.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace wfkit {

void WFPopUp::show(std::string_view name, const std::shared_ptr<engine::DisplayObject>& popUp) {
    if (!popUp) return context_.runtime.log().print(fmt::format("Module {} must return a table object", name));

    // The last pop-up's `clean`, or this one's module, may have opened another meanwhile.
    closePopUp();
    auto& group = context_.runtime.overlayLayer().add<engine::Group>();
    auto& underlay = group.add<engine::Rect>(context_.screen.size());
    underlay.setPosition(context_.screen.center());
    underlay.alpha = 0.5;
    engine::swallowTouches(underlay);
    currentPopUp_ = group.insert(popUp);
    popUpGroup_ = group;
}

void WFPopUp::closePopUp(const std::function<void()>& runFunction) {
    // Both are forgotten first, so that `clean` may close or open a pop-up itself.
    const auto group = std::exchange(popUpGroup_, nullptr);
    if (auto* popUp = dynamic_cast<CleanablePopUp*>(std::exchange(currentPopUp_, nullptr).get())) popUp->clean();
    engine::remove(group);
    if (runFunction) runFunction();
}

}  // namespace wfkit

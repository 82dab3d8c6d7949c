/// One modal pop-up above everything, over a veil that swallows every touch: the way to show one without a content
/// stack. Opening a second closes the first.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/Group.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFRequire.h"

namespace wfkit {

/// What a pop-up's path stands for in the module registry.
template <class... Params>
using PopUpModule = std::function<std::shared_ptr<engine::DisplayObject>(const Params&...)>;

/// A second base for a pop-up that holds something to release when it closes.
class CleanablePopUp {
public:
    virtual ~CleanablePopUp() = default;
    virtual void clean() = 0;
};

class WFPopUp {
public:
    explicit WFPopUp(const CoreContext& context) : context_(context) {}

    /// A module that is missing or gives null is reported, and nothing stays on the screen.
    template <class... Params>
    void openPopUp(std::string_view name, const Params&... params) {
        closePopUp();
        const auto* module = context_.modules.load<PopUpModule<Params...>>(name);
        show(name, module ? (*module)(params...) : nullptr);
    }
    /// `runFunction` runs afterwards, also when nothing was open.
    void closePopUp(const std::function<void()>& runFunction = {});

private:
    void show(std::string_view name, const std::shared_ptr<engine::DisplayObject>& popUp);

    const CoreContext& context_;
    engine::Handle<engine::Group> popUpGroup_;
    engine::Handle<engine::DisplayObject> currentPopUp_;
};

}  // namespace wfkit

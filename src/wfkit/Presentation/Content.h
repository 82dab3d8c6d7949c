/// What runs on a content stack: a fade, a popup, a service box. A content is built with its stack as the first
/// argument, opens in `onStart`, and ends its closing animation with `contentStack().popOrStopContent(*this)`. While it
/// opens or closes it locks the stack's touch. It hides itself before it leaves, since one that lies under another
/// stays in the display until it reaches the top.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/Group.h"
#include "wfkit/Core/WFGameObject.h"

namespace wfkit {

class WFContentStack;

class Content : public engine::Group, public WFGameObject {
public:
    explicit Content(WFContentStack& contentStack, const LifecycleNotifications& notifications = {});

    /// The stack it was built for.
    WFContentStack& contentStack() const { return contentStack_; }
    /// The same from its push to its pop, and null otherwise.
    WFContentStack* currentContentStack() const { return place_ == Place::kOff ? nullptr : &contentStack_; }

private:
    friend class WFContentStack;
    enum class Place { kOff, kOn, kWillAutoPop, kPopping };

    WFContentStack& contentStack_;
    Place place_ = Place::kOff;
};

/// What a content's path stands for in the module registry; `Params` is what its pushers hand over.
///
///     modules.defineValue<ContentModule<BoxParams>>(kBoxPath, [&](WFContentStack& stack, const BoxParams& params) {
///         return std::make_shared<Box>(stack, context, params);
///     });
template <class... Params>
using ContentModule = std::function<std::shared_ptr<Content>(WFContentStack&, const Params&...)>;

/// A content that is yet to be built, with its parameters. An empty one, or one that gives null, stands for the
/// placeholder `WFDefaultContent`.
using ContentFactory = ContentModule<>;

}  // namespace wfkit

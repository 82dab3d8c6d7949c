/// A long sequence of pages along one axis, of which only those near the window exist. Its model packs the pages into
/// lines and builds them; its controller, `LineMosaicScroll` or `LineSnapScroll`, moves them.
///
///     auto& album = add<ScrollPages<LineSnapScroll>>(context, ScrollPagesConfig<LineSnapScroll>{...});
///     for (const auto& builder : builders) album.model().insertBuilder(builder);
///     album.gameObject_start();
///
/// The window's top left corner is the scroller's origin.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFGameObject.h"
#include "wfkit/WFWidget/ScrollPages/Controllers/ScrollPagesController.h"
#include "wfkit/WFWidget/ScrollPages/Models/LineMosaic.h"

namespace wfkit {

template <class Controller>
struct ScrollPagesConfig {
    LineMosaicConfig modelConfig;
    typename Controller::Config controllerConfig;
    /// Makes the group that holds the pages and is moved; a plain one without it.
    std::function<std::shared_ptr<engine::Group>()> contentBuilder;
    LifecycleNotifications gameObjectNotifications;
};

template <std::derived_from<ScrollPagesController> Controller>
class ScrollPages final : public engine::Group, public WFGameObject {
public:
    ScrollPages(const Context& context, ScrollPagesConfig<Controller> config)
        : Group(context.runtime),
          WFGameObject(context, config.gameObjectNotifications),
          model_(*this, config.contentBuilder ? insert(config.contentBuilder()) : add<Group>(),
                 std::move(config.modelConfig)),
          controller_(context, *this, model_, std::move(config.controllerConfig)) {
        gameObject_insert(controller_);
    }

    engine::Group& content() const { return model_.content(); }
    LineMosaic& model() { return model_; }
    Controller& controller() { return controller_; }

private:
    void onRemoved() override { controller_.endWithScroller(); }

    LineMosaic model_;
    Controller controller_;
};

}  // namespace wfkit

/// The balloon that explains an upgrade or a boost. A tab lays one over its content; while it runs it shows what the
/// cells post, and fades by itself. Any touch or turn of the wheel on the tab hides it, and goes on to the cell below.
#pragma once

#include <string>

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFGameObject.h"

namespace wfkit {
class ShadowText;
}

namespace game {

struct InfoBalloonRequest {
    /// Of the balloon's top left corner, in content coordinates.
    engine::Vec2 position;
    std::string infoTitle = "Upgrade Name";
    std::string infoDescription = "Upgrade Description";
    /// The balloon reaches to the left of the point instead, as it also does where the screen ends too soon.
    bool flip = false;
};

inline constexpr wfkit::Notification<const InfoBalloonRequest&> kSetInfoBalloonNotification{
    "kSetInfoBalloonNotification"};

class InfoBalloon final : public engine::Group, public wfkit::WFGameObject {
public:
    /// Its origin belongs on the centre of the tab.
    explicit InfoBalloon(const wfkit::Context& context, const wfkit::LifecycleNotifications& notifications = {});

    const engine::Group& balloon() const { return balloon_; }
    void setBalloon(const InfoBalloonRequest& request);
    void hideBallon();

private:
    void onStart() override;

    const engine::Bounds screen_;
    engine::DisplayObject& touchRect_;
    engine::Group& balloon_;
    engine::Handle<wfkit::ShadowText> infoTitle_, infoDescription_;
};

}  // namespace game

/// Swallows whatever is dropped on it. The can only works its lid: the source of a drag decides what is destroyed.
#pragma once

#include "engine/display/Group.h"
#include "wfkit/Core/WFGameObject.h"
#include "wfkit/Presentation/StateImage.h"

namespace game {

struct GameContext;

class TrashCan final : public engine::Group, public wfkit::WFGameObject {
public:
    explicit TrashCan(const GameContext& context);

    bool isOpen() const { return lid_.imageState() == Lid::kOpen; }

private:
    enum class Lid { kClose, kOpen };

    void onStart() override { watchOverlaps(); }
    void onResume() override { watchOverlaps(); }
    void onPause() override { overlaps_.reset(); }
    void onStop() override { overlaps_.reset(); }

    void watchOverlaps();

    wfkit::StateImage<Lid>& lid_;
    engine::Subscription overlaps_;
};

}  // namespace game

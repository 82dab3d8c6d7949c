/// The restaurant behind the counter: a wall, a floor, and objects that hang from the ceiling and stand on the floor.
#pragma once

#include <array>

#include "engine/display/Group.h"
#include "game/Configs/DecorStyles.h"

namespace game {

struct GameContext;

class Theme final : public engine::Group {
public:
    /// The working day shows each object twice; the preview only the left top one and the right bottom one.
    enum class Objects { kPairs, kSingle };

    /// `box` is what it fills, in its own coordinates.
    Theme(const GameContext& context, const StyleRecord& styles, engine::Bounds box, Objects objects = Objects::kPairs);

    void setWall(DecorStyle style);
    void setFloor(DecorStyle style);
    /// `index` is 1 or 2. The style "none" leaves the place empty.
    void setTopObject(DecorStyle style, int index = 1);
    void setBottomObject(DecorStyle style, int index = 1);

private:
    using Place = engine::Handle<engine::DisplayObject>;

    /// `edge` is the vertical anchor: a strip lies with it on the line where wall and floor meet, an object on `at`.
    void setStrip(Place& place, DecorStyle style, double edge, std::size_t depth);
    void setObject(Place& place, DecorStyle style, double edge, engine::Vec2 at);

    const GameContext& context_;
    const engine::Bounds box_;
    Place gameWall_, gameFloor_;
    std::array<Place, 2> gameTopObjects_, gameBottomObjects_;
};

}  // namespace game

/// The shop at three quarters of its size, made of the working day's own pieces, in which styles are tried on.
#pragma once

#include <vector>

#include "engine/display/Group.h"
#include "game/Configs/DecorStyles.h"

namespace engine {
class Image;
}

namespace game {

class Counter;
class Theme;
struct GameContext;

class ShopPreview final : public engine::Container {
public:
    /// Starts in the saved styles.
    explicit ShopPreview(const GameContext& context);

    /// Puts a style in its slot, without saving it.
    void show(DecorStyle style);
    const StyleRecord& styles() const { return styles_; }

private:
    StyleRecord styles_;
    engine::Handle<Theme> theme_;
    engine::Handle<Counter> counter_;
    std::vector<engine::Image*> trays_;
    engine::Handle<engine::Image> beverageTray_;
};

}  // namespace game

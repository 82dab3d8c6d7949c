/// A row of bullets of which the first few are lit.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace game {

/// The step from one bullet to the next. A width or a height spreads the bullets over that length instead.
struct BulletOffset {
    double x = 0;
    double y = 0;
    std::optional<double> width, height;
};

struct BulletsParams {
    int bulletsCount = 0;
    /// A new sprite with the sequences "on" and "off". Bullets count from 1.
    std::function<std::shared_ptr<engine::Sprite>(int index)> bulletForIndex;
    BulletOffset bulletOffset;
    int initialIndex = 1;
};

class BulletsIndicator final : public engine::Group {
public:
    /// The first bullet stands at the origin.
    BulletsIndicator(engine::Runtime& runtime, const BulletsParams& params);

    const std::vector<engine::Sprite*>& bullets() const { return bullets_; }
    /// Lights the bullets up to this one.
    void setIndex(int index);

private:
    std::vector<engine::Sprite*> bullets_;
};

}  // namespace game

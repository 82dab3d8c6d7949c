/*
 * Places a fixed number of sprites at even steps from the origin and switches each between its
 * "on" and "off" sequences.
 */
#include "game/Utils/BulletsIndicator.h"

#include <algorithm>

namespace game {

BulletsIndicator::BulletsIndicator(engine::Runtime& runtime, const BulletsParams& params) : Group(runtime) {
    const BulletOffset& offset = params.bulletOffset;
    // Five bullets over a width of 100 have four gaps of 25. The minimum of 1 avoids dividing by
    // zero for a single bullet.
    const int gaps = std::max(1, params.bulletsCount - 1);
    const engine::Vec2 step{offset.width ? *offset.width / gaps : offset.x,
                            offset.height ? *offset.height / gaps : offset.y};
    for (int index = 1; index <= params.bulletsCount; ++index) {
        engine::Sprite& bullet = insert(params.bulletForIndex(index));
        bullet.setPosition(step * (index - 1));
        bullets_.push_back(&bullet);
    }
    setIndex(params.initialIndex);
}

// An index of 0 turns all of them off, and one beyond the count lights them all.
void BulletsIndicator::setIndex(int index) {
    int number = 0;
    for (engine::Sprite* bullet : bullets_) bullet->setSequence(++number <= index ? "on" : "off");
}

}  // namespace game

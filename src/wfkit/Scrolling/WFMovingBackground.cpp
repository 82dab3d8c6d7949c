/*
 * Keeps a screen-wide or screen-high strip filled by recycling a ring of slots. The constructor
 * fills the ring once; each `moveBackground` then shifts the pictures, removes those off the
 * screen and lets `feed` fill the empty slots that follow the visible ones. A slot's index modulo
 * the number of images picks its picture, so the ring's size must stay a multiple of that number
 * for the order to survive the wrap.
 */
#include "wfkit/Scrolling/WFMovingBackground.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

using engine::DisplayObject;
using engine::Vec2;

WFMovingBackground::WFMovingBackground(const Context& context, MovingBackgroundParams params)
    : Group(context.runtime),
      context_(context),
      images_(std::move(params.images)),
      axis_(params.sense.x != 0 ? Vec2{1, 0} : Vec2{0, 1}),
      senseSign_(along(params.sense) < 0 ? -1 : 1),
      feedingSign_(senseSign_) {
    engine::require(!images_.empty(), "list of images is empty");
    engine::require((params.sense.x == 0) != (params.sense.y == 0), "Sense must be either vertical or horizontal");
    setVelocity(params.velocity);
    initialize();
}

void WFMovingBackground::setVelocity(double velocity) {
    velocity_ = velocity;
    // A velocity of zero keeps the last direction, so `feed` still knows which end to fill.
    if (velocity != 0) feedingSign_ = velocity > 0 ? senseSign_ : -senseSign_;
}

void WFMovingBackground::moveBackground(double velocity) {
    setVelocity(velocity);
    moveBackground();
}

// Everything moves before anything is added, so that a new picture meets its neighbour without a gap or an overlap.
void WFMovingBackground::moveBackground() {
    for (const Slot& slot : slots_) {
        if (!slot.image) continue;
        slot.image->translate(axis_ * (senseSign_ * velocity_));
        if (!isOnScreen(slot)) slot.image->removeSelf();
    }
    feed();
}

void WFMovingBackground::initialize() {
    const std::size_t cycle = images_.size();
    // A whole cycle is left empty in front, so the first picture still gets image 0 and there is
    // room to feed the other way.
    slots_.resize(cycle);

    slots_.push_back(infoToImage(slots_.size()));
    DisplayObject& first = *slots_.back().image;
    placeOnCenterLine(first, along(context_.screen.bounds().pointAt({1, 1})) - halfLength(first));
    while (isOnScreen(slots_.back())) {
        const Slot next = infoToImage(slots_.size());
        placeAgainst(*next.image, slots_.back(), 1);
        slots_.push_back(next);
    }
    // Rounds up to the next whole cycle, with at least one empty slot at the end: with 3 images, 7
    // slots become 9, and 9 become 12.
    slots_.resize((slots_.size() / cycle + 1) * cycle);
}

/// Goes on from the last picture on the screen until one lies beyond it.
void WFMovingBackground::feed() {
    const auto count = std::ssize(slots_);
    for (std::ptrdiff_t start = 0; start < count; ++start) {
        for (auto last = start; isOnScreen(slots_[last]);) {
            const auto next = (last + feedingSign_ + count) % count;
            // A filled slot ends the run; its own turn as `start` carries on from there.
            if (slots_[next].image) break;
            const Slot& neighbour = slots_[last];
            slots_[next] = infoToImage(next);
            placeAgainst(*slots_[next].image, neighbour, feedingSign_);
            // Only the sideways part is left: in a horizontal strip an offset of (10, 5) shifts
            // the picture by (0, 5).
            slots_[next].image->translate(neighbour.offset - axis_ * along(neighbour.offset));
            last = next;
        }
    }
}

WFMovingBackground::Slot WFMovingBackground::infoToImage(std::size_t index) {
    const StripImage& info = images_[index % images_.size()];
    const auto image = context_.style.newImageFrom(info.image);
    engine::require(image != nullptr, "ERROR: WFMovingBackground - Images info not provided correctly");
    engine::Random& random = runtime().random();
    return {insert(image),
            {random.real(info.offsetX.min, info.offsetX.max), random.real(info.offsetY.min, info.offsetY.max)}};
}

void WFMovingBackground::placeAgainst(DisplayObject& image, const Slot& neighbour, int sign) const {
    const double step = along(neighbour.offset) + halfLength(*neighbour.image) + halfLength(image);
    // Each picture must lie farther out than the last, or the filling loops might never leave the
    // screen.
    engine::require(step > 0, "ERROR: WFMovingBackground - offset + image size is not positive");
    // With an offset of 10 and half lengths of 50 and 40 the step is 100, so beside a neighbour at
    // 300 the picture goes to 200 for a `sign` of 1 and to 400 for -1.
    placeOnCenterLine(image, along(neighbour.image->position()) - sign * step);
}

void WFMovingBackground::placeOnCenterLine(DisplayObject& image, double distance) const {
    const Vec2 center = context_.screen.center();
    image.setPosition(center + axis_ * (distance - along(center)));
}

bool WFMovingBackground::isOnScreen(const Slot& slot) const {
    if (!slot.image) return false;
    const auto covered =
        engine::Bounds::around(position() + slot.image->position(), slot.image->boundsInParent().size());
    return covered.overlaps(context_.screen.bounds());
}

double WFMovingBackground::halfLength(const DisplayObject& image) const {
    const engine::Bounds bounds = image.boundsInParent();
    return along({bounds.width(), bounds.height()}) / 2;
}

}  // namespace wfkit

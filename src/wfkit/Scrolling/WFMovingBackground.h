/// An endless strip of pictures along one axis of the screen. Pictures that leave at one end are removed, and the next
/// of the cycle come in at the other. It moves only when its owner calls `moveBackground`, usually once a frame.
#pragma once

#include <vector>

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Presentation/Styles.h"

namespace wfkit {

/// A fixed distance, or a range from which one is drawn for each picture.
struct StripOffset {
    StripOffset(double fixed = 0) : min(fixed), max(fixed) {}
    StripOffset(double least, double most) : min(least), max(most) {}

    double min;
    double max;
};

struct StripImage {
    /// Centred on its position.
    ImageSource image;
    /// The one along the strip is room before the next picture. The other shifts the next picture sideways, except in
    /// the first filling.
    StripOffset offsetX, offsetY;
};

struct MovingBackgroundParams {
    std::vector<StripImage> images;
    /// Horizontal or vertical; its length does not matter.
    engine::Vec2 sense;
    /// Units a call; negative is against the sense.
    double velocity = 0;
};

class WFMovingBackground final : public engine::Group {
public:
    /// Fills the screen from its right or bottom edge.
    WFMovingBackground(const Context& context, MovingBackgroundParams params);

    void moveBackground();
    void moveBackground(double velocity);
    void setVelocity(double velocity);

private:
    /// A place in the ring of pictures, which runs right to left or bottom to top and holds a whole number of cycles.
    struct Slot {
        engine::Handle<engine::DisplayObject> image;
        engine::Vec2 offset;
    };

    void initialize();
    void feed();
    Slot infoToImage(std::size_t index);
    /// On the screen's centre line, before the neighbour for a `sign` of 1 and after it for -1.
    void placeAgainst(engine::DisplayObject& image, const Slot& neighbour, int sign) const;
    void placeOnCenterLine(engine::DisplayObject& image, double distance) const;
    bool isOnScreen(const Slot& slot) const;
    double along(engine::Vec2 vector) const { return axis_.x * vector.x + axis_.y * vector.y; }
    double halfLength(const engine::DisplayObject& image) const;

    const Context& context_;
    std::vector<StripImage> images_;
    /// Points right or down.
    engine::Vec2 axis_;
    int senseSign_;
    double velocity_ = 0;
    /// 1 while the strip moves, or last moved, along `axis_`, and -1 against it.
    int feedingSign_;
    std::vector<Slot> slots_;
};

}  // namespace wfkit

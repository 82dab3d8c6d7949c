/*
 * Shows one frame of a sheet and, for sprites, steps through a sequence of them. Choosing a frame
 * sets the object's size, and drawing works out where the packed pixels lie within it. A playing
 * sprite listens for the enter-frame event; each step adds time and, for each frame time used up,
 * moves one place along the cycle before telling the listeners. Place, time and finished cycles
 * start over together in `rewind`.
 */
#include "engine/display/Image.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

/// Keeps a frame that lasts a whole number of steps from being held one step longer by rounding.
constexpr Millis kTolerance{1e-6};
// Without a floor, a tiny sequence time would make one step run through a great many frames.
constexpr Millis kShortestFrame = 1ms;

}  // namespace

Image::Image(Runtime& runtime, const std::string& fileName, Directory directory)
    : Image(runtime, ImageSheet::whole(runtime.textures().load(fileName, directory)), 1) {}

Image::Image(Runtime& runtime, std::shared_ptr<const ImageSheet> sheet, int frame)
    : Painted(runtime), sheet_(std::move(sheet)) {
    require(sheet_ != nullptr, "ERROR : Image - no image sheet");
    setFrameIndex(frame);
}

void Image::setFrameIndex(int frame) {
    frame_ = &sheet_->frame(frame);
    frameIndex_ = frame;
    size_ = ignoresTrim_ ? Size{frame_->width, frame_->height} : frame_->logicalSize();
}

void Image::ignoreTrim() {
    ignoresTrim_ = true;
    setFrameIndex(frameIndex_);
}

Bounds Image::packedBounds() const {
    const Bounds whole = anchored(size_);
    if (ignoresTrim_ || !(frame_->sourceWidth || frame_->sourceHeight)) return whole;
    const Size logical = frame_->logicalSize();
    // A picture 100 wide shown 50 wide has a stretch of 0.5, so packed pixels 60 wide that start
    // at 20 are drawn 30 wide, 10 from the left edge.
    const Vec2 stretch{size_.width / logical.width, size_.height / logical.height};
    const double left = whole.xMin + frame_->sourceX.value_or(0) * stretch.x;
    const double top = whole.yMin + frame_->sourceY.value_or(0) * stretch.y;
    return {left, top, left + frame_->width * stretch.x, top + frame_->height * stretch.y};
}

void Image::draw(Canvas& canvas) const {
    canvas.drawFrame(*sheet_, *frame_, packedBounds(), {fillColor, brightness});
}

Sprite::Sprite(Runtime& runtime, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences)
    : Image(runtime, std::move(sheet), 1), sequences_(std::move(sequences)) {
    require(!sequences_.empty(), "ERROR : Sprite - no sequences");
    for (const Sequence& sequence : sequences_) {
        if (sequence.frames.empty()) throw Error("ERROR : Sprite - no frames in the sequence " + sequence.name);
    }
    // Points into `sequences_`, so that vector must not change after construction.
    sequence_ = &sequences_.front();
    rewind();
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end()) {
        runtime().log().print("WARNING : Sprite : setSequence - no sequence named " + std::string(name));
        return;
    }
    pause();
    sequence_ = &*found;
    rewind();
}

void Sprite::setFrame(int position) {
    timeOnFrame_ = {};
    if (hasEnded_) rewind();
    // In a bouncing sequence this is always the place on the way out, never the one on the way
    // back.
    show(std::clamp(position, 1, numFrames()) - 1);
}

int Sprite::frame() const {
    // With 4 frames a bouncing cycle has 6 places: 0 to 3 give frames 1 to 4, then 4 and 5 give 3
    // and 2.
    return 1 + (place_ < numFrames() ? place_ : cycleLength() - place_);
}

void Sprite::play() {
    if (isPlaying() || isRemoved()) return;
    if (hasEnded_) rewind();
    frames_ = runtime().events().on(kEnterFrame, [this] { step(); });
}

void Sprite::pause() {
    // Place and time are kept, so `play` goes on from here.
    frames_.reset();
}

bool Sprite::bounces() const {
    return sequence_->loopDirection == Sequence::LoopDirection::kBounce && numFrames() > 1;
}

int Sprite::cycleLength() const {
    return bounces() ? 2 * numFrames() - 2 : numFrames();
}

Millis Sprite::frameTime() const {
    const Millis time = sequence_->time.value_or(0ms);
    return time > 0ms ? std::max(time / numFrames(), kShortestFrame) : kStep;
}

void Sprite::rewind() {
    cyclesDone_ = 0;
    timeOnFrame_ = {};
    hasBegun_ = hasEnded_ = false;
    show(0);
}

void Sprite::show(int place) {
    place_ = place;
    const int index = sequence_->frames[frame() - 1];
    // Setting the index also resets the size, so a repeated frame keeps a size given by `setSize`.
    if (index != frameIndex()) setFrameIndex(index);
}

void Sprite::step() {
    // A listener may pause the sprite, change its sequence or drop it.
    const auto self = weak_from_this().lock();
    if (!std::exchange(hasBegun_, true)) dispatch(kSprite, {SpriteEvent::Phase::kBegan});
    if (isPlaying()) timeOnFrame_ += kStep * timeScale;
    // Playing state and frame time are read again on each round, as a listener may have changed
    // either. Time left over counts towards the next frame.
    while (isPlaying() && timeOnFrame_ + kTolerance >= frameTime()) {
        timeOnFrame_ -= frameTime();
        dispatch(kSprite, {advance()});
    }
}

SpriteEvent::Phase Sprite::advance() {
    using enum SpriteEvent::Phase;
    if (place_ + 1 < cycleLength()) {
        show(place_ + 1);
        return bounces() && place_ == numFrames() - 1 ? kBounce : kNext;
    }
    // With a count of 0 the first test fails, so no cycles are counted.
    hasEnded_ = sequence_->loopCount > 0 && ++cyclesDone_ >= sequence_->loopCount;
    // A forward sequence ends on its last frame, a bouncing one back on its first.
    if (!hasEnded_ || bounces()) show(0);
    // Comes before `step` sends the event, so a listener that calls `play` on `kEnded` starts the
    // sequence again.
    if (hasEnded_) pause();
    return hasEnded_ ? kEnded : kLoop;
}

}  // namespace engine

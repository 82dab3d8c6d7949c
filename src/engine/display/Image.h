/// Pictures: a whole file, a frame of a sheet, or a sequence of frames. A trimmed frame is measured, anchored and
/// touched as its untrimmed picture.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/display/Shapes.h"
#include "engine/display/Texture.h"

namespace engine {

class Image : public Painted {
public:
    Image(Runtime& runtime, const std::string& fileName, Directory directory = Directory::kResource);
    /// Frames count from 1.
    Image(Runtime& runtime, std::shared_ptr<const ImageSheet> sheet, int frame);

    /// Takes the new frame's size.
    void setFrameIndex(int frame);
    int frameIndex() const { return frameIndex_; }
    const SheetFrame& sheetFrame() const { return *frame_; }
    const ImageSheet& sheet() const { return *sheet_; }

    /// The size of the packed pixels.
    double trimWidth() const { return frame_->width; }
    double trimHeight() const { return frame_->height; }
    /// Treats the packed pixels as the whole picture from now on.
    void ignoreTrim();

    Size size() const override { return size_; }
    void setSize(Size size) override { size_ = size; }
    std::optional<Bounds> localBounds() const override { return anchored(size_); }
    void draw(Canvas& canvas) const override;

private:
    /// Where the packed pixels go, in local coordinates.
    Bounds packedBounds() const;

    std::shared_ptr<const ImageSheet> sheet_;
    const SheetFrame* frame_ = nullptr;
    Size size_;
    int frameIndex_ = 1;
    bool ignoresTrim_ = false;
};

struct Sequence {
    enum class LoopDirection { kForward, kBounce };

    std::string name;
    std::vector<int> frames;
    /// For all of the frames; one frame a step when absent.
    std::optional<Millis> time;
    /// 0 is endless.
    int loopCount = 0;
    LoopDirection loopDirection = LoopDirection::kForward;
};

struct SpriteEvent {
    enum class Phase { kBegan, kNext, kBounce, kLoop, kEnded };
    Phase phase = Phase::kBegan;
};
inline constexpr Event<SpriteEvent> kSprite{"sprite"};

/// Starts paused on the first frame of its first sequence.
class Sprite : public Image {
public:
    Sprite(Runtime& runtime, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences);

    /// Pauses on the sequence's first frame. An unknown name is a warning and changes nothing.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return sequence_->name; }
    /// The position in the sequence, from 1.
    void setFrame(int position);
    int frame() const;
    int numFrames() const { return static_cast<int>(sequence_->frames.size()); }

    void play();
    void pause();
    bool isPlaying() const { return static_cast<bool>(frames_) && !isRemoved(); }

    double timeScale = 1;

private:
    bool bounces() const;
    int cycleLength() const;
    Millis frameTime() const;
    void rewind();
    void show(int place);
    void step();
    SpriteEvent::Phase advance();

    std::vector<Sequence> sequences_;
    const Sequence* sequence_ = nullptr;
    Subscription frames_;
    /// From 0, in one cycle; a bouncing cycle goes there and back.
    int place_ = 0;
    int cyclesDone_ = 0;
    Millis timeOnFrame_{};
    bool hasBegun_ = false;
    bool hasEnded_ = false;
};

}  // namespace engine

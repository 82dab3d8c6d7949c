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
    int frameIndex() const;
    const SheetFrame& sheetFrame() const;
    const ImageSheet& sheet() const;

    /// The size of the packed pixels.
    double trimWidth() const;
    double trimHeight() const;
    /// Treats the packed pixels as the whole picture from now on.
    void ignoreTrim();

    Size size() const override;
    void setSize(Size size) override;
    std::optional<Bounds> localBounds() const override;
    void draw(Canvas& canvas) const override;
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
    const std::string& sequence() const;
    /// The position in the sequence, from 1.
    void setFrame(int position);
    int frame() const;
    int numFrames() const;

    void play();
    void pause();
    bool isPlaying() const;

    double timeScale = 1;
};

}  // namespace engine

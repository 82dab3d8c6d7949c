/*
 * Loads sprite sheets and makes images, backgrounds and sprites from their frames. A sheet is a
 * pair: a description read from a data module, which maps frame names to indexes, and the texture
 * cut up according to it. Both are cached by path, the description for as long as this object
 * lives and the texture only while somebody uses it. Lookups by name end in a frame index counted
 * from 1, and the functions differ in whether a missing frame gives null, is left out or throws.
 */
#include "wfkit/Core/ImageSheets.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/Core/DataModule.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Core/WFScreenDimensions.h"

namespace wfkit {

using engine::Image;
using engine::Size;

namespace {

constexpr std::string_view kNoSheetInfo = "ERROR : WFUtil : newImageSheet - sheetInfo could not be created";

/// Measures as the picture that the artist drew, not as the pixels that were packed.
class TrimmedImage final : public Image {
public:
    using Image::Image;

    /// Layout code measures the picture by its own scale and rotation, whatever the groups around it do.
    engine::Bounds contentBounds() const override {
        // The box is laid around the anchor: a 100 by 50 picture anchored at 0.5, 0.5 reaches from
        // -50, -25 to 50, 25.
        const Size drawn = size();
        const engine::Bounds local{-anchorX * drawn.width, -anchorY * drawn.height, (1 - anchorX) * drawn.width,
                                   (1 - anchorY) * drawn.height};
        return engine::Transform::of(localToContent(), rotation, {xScale, yScale}).apply(local);
    }

    void setSize(Size wanted) override {
        // The change is carried out all the same; the log names only the sides that really differ.
        if (wanted.width != width()) runtime().log().print("WARNING: Setting width on a trimmed image.");
        if (wanted.height != height()) runtime().log().print("WARNING: Setting height on a trimmed image.");
        Image::setSize(wanted);
    }
};

// For callers that cannot go on without the frame; `getFrameIndex` by itself leaves a missing name
// to its caller.
int requireFrameIndex(const SheetInfo& sheetInfo, std::string_view name) {
    if (const std::optional<int> index = sheetInfo.getFrameIndex(name)) return *index;
    throw engine::Error(fmt::format("ERROR : WFUtil : getSheetInfoAndIndex - the sheet has no frame \"{}\"", name));
}

void requireLoaded(const Sheet& sheet) {
    engine::require(sheet.imageSheet && sheet.sheetInfo, "ERROR : WFUtil : imageFromImageSheet - missing input ");
}

}  // namespace

ImageSheets::ImageSheets(engine::Runtime& runtime, const WFScreenDimensions& screen, Size backgroundSize)
    : runtime_(runtime), screen_(screen), backgroundSize_(backgroundSize) {}

// Logs a failure and returns null instead of throwing. Failures are not cached, so the next call
// reads the file again.
std::shared_ptr<const SheetInfo> ImageSheets::scaledImageSheet(std::string_view path) {
    if (const auto known = descriptions_.find(path); known != descriptions_.end()) return known->second;

    try {
        auto sheetInfo = std::make_shared<SheetInfo>(readDataModule(runtime_.files(), path));
        return descriptions_.emplace(path, std::move(sheetInfo)).first->second;
    } catch (const std::exception& error) {
        runtime_.log().print(fmt::format("ERROR : WFUtil : scaledImageSheet - {}: {}", path, error.what()));
        return nullptr;
    }
}

Sheet ImageSheets::newImageSheet(const SheetPaths& paths) {
    auto sheetInfo = scaledImageSheet(paths.sheetInfo);
    // The cause is already in the log by now, so this error adds just the path.
    if (!sheetInfo) throw engine::Error(fmt::format("{} ({})", kNoSheetInfo, paths.sheetInfo));
    return newImageSheet(paths.imageSheet, std::move(sheetInfo));
}

Sheet ImageSheets::newImageSheet(const std::string& imagePath, std::shared_ptr<const SheetInfo> sheetInfo) {
    engine::require(sheetInfo != nullptr, kNoSheetInfo);
    // The cache holds the texture weakly, so it can be freed with its last user and is loaded
    // again on demand. The key is the image path alone: while the texture lives, a call with a
    // different description gets the frames as they were first cut.
    auto& cached = imageSheets_[imagePath];
    auto imageSheet = cached.lock();
    if (!imageSheet) {
        try {
            // The local pointer takes ownership first; the weak entry alone would let the new
            // texture go at once.
            cached = imageSheet = runtime_.textures().loadSheet(imagePath, sheetInfo->getSheet());
        } catch (const std::exception& error) {
            throw engine::Error(
                fmt::format("ERROR : WFUtil : newImageSheet - imageSheet could not be created ({})", error.what()));
        }
    }
    return {std::move(imageSheet), std::move(sheetInfo)};
}

std::shared_ptr<Image> ImageSheets::imageFromImageSheet(const Sheet& sheet, std::string_view name,
                                                        bool useEngineAccessors) const {
    requireLoaded(sheet);
    const std::optional<int> index = sheet.sheetInfo->getFrameIndex(name);
    // A name that the sheet lacks gives null, just as an index out of range does below.
    return index ? imageFromImageSheet(sheet, *index, useEngineAccessors) : nullptr;
}

std::shared_ptr<Image> ImageSheets::imageFromImageSheet(const Sheet& sheet, int index, bool useEngineAccessors) const {
    requireLoaded(sheet);
    const auto& frames = sheet.sheetInfo->getSheet().frames;
    // With three frames the valid indexes are 1 to 3, and frame 3 is `frames[2]`.
    if (index < 1 || index > std::ssize(frames)) return nullptr;

    const engine::SheetFrame& frame = frames[index - 1];
    const bool isTrimmed = frame.sourceWidth || frame.sourceHeight;
    // Only a trimmed frame needs the class that measures by the drawn picture. When the caller
    // wants the engine's own accessors, it gets a plain image that is told to ignore the trim.
    if (isTrimmed && !useEngineAccessors) return std::make_shared<TrimmedImage>(runtime_, sheet.imageSheet, index);
    auto image = std::make_shared<Image>(runtime_, sheet.imageSheet, index);
    if (isTrimmed) image->ignoreTrim();
    return image;
}

Size ImageSheets::imageFromImageSheetSize(std::string_view sheetInfoPath, std::string_view name) {
    const auto sheetInfo = scaledImageSheet(sheetInfoPath);
    engine::require(sheetInfo != nullptr, "WFUtil : imageFromImageSheetSize - Incorrect sheetNameOrSheetInfo!");
    return wfkit::imageFromImageSheetSize(*sheetInfo, name);
}

std::shared_ptr<Image> ImageSheets::bgImageFromImageSheet(const Sheet& sheet, std::string_view name) const {
    requireLoaded(sheet);
    // Unlike `imageFromImageSheet`, this throws for an unknown name, and the error carries that
    // name.
    return bgImageFromImageSheet(sheet, requireFrameIndex(*sheet.sheetInfo, name));
}

std::shared_ptr<Image> ImageSheets::bgImageFromImageSheet(const Sheet& sheet, int index) const {
    auto image = imageFromImageSheet(sheet, index);
    engine::require(image != nullptr, "WFUtil : getSheetInfoAndIndex - Incorrect imageNameOrIndex!");
    // Scales both axes alike until the screen is covered. The position is left to the caller,
    // whereas `bgImageFromImageName` centres its image.
    image->setScale(fillProportion(screen_.size(), image->size()));
    return image;
}

std::shared_ptr<Image> ImageSheets::bgImageFromImageName(const std::string& fileName) const {
    // The scale comes from the configured background size, not from the file's own dimensions, so
    // each file is stretched to that size first in effect.
    const double scale = fillProportion(screen_.size(), backgroundSize_);
    auto image = std::make_shared<Image>(runtime_, fileName);
    image->setSize({backgroundSize_.width * scale, backgroundSize_.height * scale});
    image->setPosition(screen_.center());
    return image;
}

std::shared_ptr<engine::Sprite> ImageSheets::newSprite(const Sheet& sheet,
                                                       std::vector<engine::Sequence> sequences) const {
    requireLoaded(sheet);
    return std::make_shared<engine::Sprite>(runtime_, sheet.imageSheet, std::move(sequences));
}

Size imageFromImageSheetSize(const SheetInfo& sheetInfo, std::string_view name) {
    // Frame indexes count from 1 and the vector from 0. The logical size is asked for, not the
    // packed one.
    return sheetInfo.getSheet().frames[requireFrameIndex(sheetInfo, name) - 1].logicalSize();
}

// The smaller ratio keeps the whole of `inner` inside `outer`. Neither side of `inner` may be 0,
// here or in `fillProportion`.
double fitProportion(Size outer, Size inner) {
    return std::min(outer.width / inner.width, outer.height / inner.height);
}

// The larger ratio leaves no gap but may overhang: for 480 by 320 around 512 by 384 the ratios are
// 0.9375 and 0.833, and 0.9375 gives 480 by 360.
double fillProportion(Size outer, Size inner) {
    return std::max(outer.width / inner.width, outer.height / inner.height);
}

std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo, const std::vector<std::string>& names) {
    std::vector<int> indexes;
    for (const std::string& name : names) {
        // Unknown names are left out, so the result may be shorter than `names` and positions in
        // the two need not match.
        if (const std::optional<int> index = sheetInfo.getFrameIndex(name)) indexes.push_back(*index);
    }
    return indexes;
}

std::vector<std::string> numberedImageNames(std::string_view format, int start, int finish, int increment) {
    // A step of 0 would never reach the finish.
    engine::require(increment != 0, "ERROR : WFUtil : numberedImageNames - the increment is 0");
    std::vector<std::string> names;
    // Both ends are included and a negative increment counts down: "run%02d" from 1 to 5 by 2
    // gives run01, run03 and run05. A start already past the finish gives no names.
    for (int number = start; increment > 0 ? number <= finish : number >= finish; number += increment) {
        names.push_back(formatText(format, {number}));
    }
    return names;
}

std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo, std::string_view format, int start,
                                                    int finish, int increment) {
    return frameIndexesFromImageSheetByName(sheetInfo, numberedImageNames(format, start, finish, increment));
}

void addSelfRemoveToSprite(engine::Sprite& sprite, std::function<void()> callback, engine::SpriteEvent::Phase phase) {
    sprite.on(engine::kSprite, sprite, [&sprite, onEvent = std::move(callback), phase](engine::SpriteEvent event) {
        // The callback runs at every sprite event, not just at the chosen phase, and before the
        // sprite is removed.
        if (onEvent) onEvent();
        if (event.phase == phase) sprite.removeSelf();
    });
}

}  // namespace wfkit

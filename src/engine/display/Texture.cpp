/*
 * Finds, opens and shares pictures, and records where they are opaque. `Textures::load` tries the
 * art variants in order of preference and keeps only weak references, so a texture lives as long
 * as its users. A texture reads just the size of a permanent PNG and puts off decoding, while
 * `Opacity` turns uploaded rows into runs and answers which rectangle of them is the largest.
 */
#include "engine/display/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/display/Screen.h"

namespace engine {
namespace {

// Raised before it is read, so ids start at 1; being atomic, it gives no two textures the same
// one, even across threads.
std::atomic<std::uint64_t> lastId{0};

std::string withSuffix(std::string fileName, const std::string& suffix) {
    const std::size_t dot = fileName.find_last_of("./");
    const bool hasExtension = dot != std::string::npos && fileName[dot] == '.';
    return fileName.insert(hasExtension ? dot : fileName.size(), suffix);
}

/// The variant that suits the screen, then the others by how near they are to it, the sharper of two first.
std::vector<ArtVariant> variantsByPreference(const Screen& screen) {
    std::vector<ArtVariant> variants = screen.artVariants;
    // A variant with a minimum scale of 0 joins the list as the starting choice, for screens below
    // every other minimum. `suited` is a copy, so the sort below cannot change it.
    ArtVariant suited = variants.emplace_back(ArtVariant{.minimumScale = 0});
    for (const ArtVariant& variant : variants) {
        if (variant.minimumScale <= screen.scale && variant.minimumScale > suited.minimumScale) suited = variant;
    }
    std::ranges::stable_sort(variants, {}, [&](const ArtVariant& variant) {
        // The logarithm measures distance as a ratio: from a suited factor of 2, both 1 and 4 are
        // one step away, and the negated factor then puts 4 first.
        return std::pair(std::abs(std::log2(variant.factor / suited.factor)), -variant.factor);
    });
    return variants;
}

// The first variant that exists is final: if it turns out to be damaged, the error goes to the
// caller and no other is tried. The texture keeps the plain name that was asked for.
std::shared_ptr<Texture> openBestVariant(Runtime& runtime, const std::string& fileName, Directory directory) {
    for (const ArtVariant& variant : variantsByPreference(runtime.screen())) {
        const std::string name = withSuffix(fileName, variant.suffix);
        if (!runtime.files().exists(name, directory)) continue;
        return std::make_shared<Texture>(fileName, runtime.files().resolve(name, directory), variant.factor,
                                         directory == Directory::kResource);
    }
    throw Error("ERROR : Textures - cannot find the picture " + fileName);
}

/// Shorter runs of opaque texels hide next to nothing, and would take memory.
constexpr int kShortestRun = 8;

}  // namespace

// Bands follow one another from the top, each continuing the rows of the last. They must all be in
// before `largestWithin` is first asked, since its stored answers are not renewed.
void Opacity::addRows(const Bitmap& band) {
    width_ = band.width;
    // Runs are stored in 16 bits, so texels past column 65535 count as not opaque.
    const int width = std::min(band.width, static_cast<int>(std::numeric_limits<std::uint16_t>::max()));
    for (int y = 0; y < band.height; ++y) {
        const std::uint8_t* alpha = &band.bytes[static_cast<std::size_t>(y) * band.width * Bitmap::kChannels + 3];
        for (int x = 0; x < width;) {
            while (x < width && alpha[x * Bitmap::kChannels] != 255) ++x;
            const int first = x;
            while (x < width && alpha[x * Bitmap::kChannels] == 255) ++x;
            if (x - first >= kShortestRun) {
                runs_.push_back(static_cast<std::uint16_t>(first));
                runs_.push_back(static_cast<std::uint16_t>(x));
            }
        }
        // Written for a row without runs too: two equal starts in succession mean an empty row.
        rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
    }
}

Bounds Opacity::largestWithin(const Bounds& texels) const {
    // The corners are cut to whole numbers, as `findLargestWithin` does, so areas that differ only
    // in their fractions share one answer.
    const std::array key{static_cast<int>(texels.xMin), static_cast<int>(texels.yMin), static_cast<int>(texels.xMax),
                         static_cast<int>(texels.yMax)};
    const auto [found, isNew] = found_.try_emplace(key);
    if (isNew) found->second = findLargestWithin(texels);
    return found->second;
}

/// Row by row, each column's height of opaque texels ending there; the largest rectangle ending in a row stands on
/// the columns beside the lowest of its heights.
Bounds Opacity::findLargestWithin(const Bounds& texels) const {
    const int left = std::max(static_cast<int>(texels.xMin), 0), right = static_cast<int>(texels.xMax);
    const int top = std::max(static_cast<int>(texels.yMin), 0);
    const int bottom = std::min(static_cast<int>(texels.yMax), static_cast<int>(rowStarts_.size()) - 1);
    if (left >= right || top >= bottom) return {};

    std::vector<int> heights(static_cast<std::size_t>(right - left) + 1, 0);
    std::vector<char> opaque(heights.size());
    std::vector<int> rising;
    Bounds largest;
    double largestArea = 0;
    for (int y = top; y < bottom; ++y) {
        std::ranges::fill(opaque, 0);
        // `right` is not held to the picture's width, because the runs end there anyway and
        // columns beyond it stay at 0.
        for (std::uint32_t run = rowStarts_[y]; run < rowStarts_[y + 1]; run += 2) {
            for (int x = std::max<int>(runs_[run], left); x < std::min<int>(runs_[run + 1], right); ++x) {
                opaque[x - left] = 1;
            }
        }
        // The last column stays at 0, which ends every rectangle.
        for (std::size_t x = 0; x + 1 < heights.size(); ++x) heights[x] = opaque[x] ? heights[x] + 1 : 0;
        // `rising` holds columns of growing height whose rectangles are still open. For heights 2,
        // 3, 1 and the closing 0, column 2 closes column 1 with area 3 x 1 = 3, then column 0 with
        // 2 x 2 = 4; the closing 0 ends column 2 with 1 x 3 = 3, so 4 wins.
        rising.clear();
        for (int x = 0; x < std::ssize(heights); ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                const double area = static_cast<double>(height) * (x - from);
                if (area > largestArea) {
                    largestArea = area;
                    largest = {static_cast<double>(left + from), static_cast<double>(y + 1 - height),
                               static_cast<double>(left + x), static_cast<double>(y + 1)};
                }
            }
            rising.push_back(x);
        }
    }
    return largest;
}

Texture::Texture(std::string fileName, std::string path, double factor, bool isPermanent)
    : id_(++lastId), fileName_(std::move(fileName)), path_(std::move(path)), factor_(factor) {
    // A permanent file whose size cannot be had this way is decoded at once, like one that may
    // change.
    if (const auto size = isPermanent ? Bitmap::sizeOfPng(path_) : std::nullopt) {
        pixels_ = *size;
    } else {
        kept_ = Bitmap::decode(path_);
        pixels_ = {static_cast<double>(kept_->width), static_cast<double>(kept_->height)};
    }
}

Bitmap Texture::decode() const {
    return kept_ ? *kept_ : Bitmap::decode(path_);
}

void Texture::learnOpacity(int level, const Bitmap& pixels) const {
    auto opacity = std::make_unique<Opacity>();
    opacity->addRows(pixels);
    learnOpacity(level, std::move(opacity));
}

void Texture::learnOpacity(int level, std::unique_ptr<const Opacity> opacity) const {
    // Levels may be learnt in any order: those skipped stay null, which `opacity` reports as not
    // known.
    if (std::ssize(opacities_) <= level) opacities_.resize(level + 1);
    opacities_[level] = std::move(opacity);
}

// The first call for an unread file decodes it and keeps the pixels for good, so `unreadPng` gives
// null from then on. Only the first channel is read, which is enough for a grey picture.
double Texture::whitenessAt(Vec2 fraction) const {
    if (!kept_) kept_ = Bitmap::decode(path_);
    const auto pixel = [](double part, int count) {
        // A fraction of 1 in a picture 100 wide gives 100, which is held to 99, the last pixel.
        return static_cast<std::size_t>(std::clamp(part * count, 0.0, count - 1.0));
    };
    const std::size_t index = pixel(fraction.y, kept_->height) * kept_->width + pixel(fraction.x, kept_->width);
    return kept_->bytes[index * Bitmap::kChannels] / 255.0;
}

std::shared_ptr<const ImageSheet> ImageSheet::whole(std::shared_ptr<Texture> texture) {
    // Read before the texture is moved away on the next line.
    const auto [width, height] = texture->size();
    return std::make_shared<ImageSheet>(std::move(texture),
                                        SheetLayout{{{.width = width, .height = height}}, width, height});
}

const SheetFrame& ImageSheet::frame(int index) const {
    if (index < 1 || index > std::ssize(layout.frames)) {
        throw Error(fmt::format("ERROR : ImageSheet - no frame {} in {}", index, texture->fileName()));
    }
    return layout.frames[index - 1];
}

Textures::Textures(Runtime& runtime) : runtime_(runtime) {}

std::shared_ptr<Texture> Textures::load(const std::string& fileName, Directory directory) {
    const std::pair key(directory, fileName);
    // Outside the resources the same name may hold another picture by now.
    if (const auto known = loaded_.find(key); known != loaded_.end() && directory == Directory::kResource) {
        if (auto texture = known->second.lock()) return texture;
    }
    // Dropping dead entries here keeps the map from growing with every name ever loaded. Outside
    // the resources one name may have several live entries, hence the multimap.
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });
    auto texture = openBestVariant(runtime_, fileName, directory);
    // Reached only when opening succeeded, so a failed load leaves no entry and the next call
    // tries again.
    loaded_.emplace(key, texture);
    return texture;
}

std::shared_ptr<const ImageSheet> Textures::loadSheet(const std::string& fileName, SheetLayout layout) {
    auto texture = load(fileName);
    // A missing sheet size means that the frames are given in the texture's own content units.
    if (layout.sheetContentWidth <= 0) layout.sheetContentWidth = texture->size().width;
    if (layout.sheetContentHeight <= 0) layout.sheetContentHeight = texture->size().height;
    return std::make_shared<ImageSheet>(std::move(texture), std::move(layout));
}

// Counts afresh, because entries of dead textures stay in the map until a later load sweeps them
// out.
std::size_t Textures::liveCount() const {
    return std::ranges::count_if(loaded_, [](const auto& entry) { return !entry.second.expired(); });
}

}  // namespace engine

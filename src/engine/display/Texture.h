/// Pictures from files. A picture's size is known without a GL context; its pixels are decoded and uploaded when it is
/// first drawn.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/display/Bitmap.h"
#include "engine/io/Files.h"

namespace engine {

class Runtime;

/// Where a picture's texels are wholly opaque, as it was uploaded: the runs of them in each row. What is opaque hides
/// what lies under it, so runs too short to hide anything are left out.
class Opacity {
public:
    /// Rows come top first.
    void addRows(const Bitmap& band);
    /// In texels, of the rows added.
    Size size() const { return {static_cast<double>(width_), static_cast<double>(rowStarts_.size() - 1)}; }
    /// In whole texels: the largest rectangle of opaque texels within `texels`, empty when there is none. Each is
    /// learnt once.
    Bounds largestWithin(const Bounds& texels) const;

private:
    Bounds findLargestWithin(const Bounds& texels) const;

    /// Where each row's runs begin in `runs_`, and one past the last.
    std::vector<std::uint32_t> rowStarts_{0};
    /// Each run is its first texel and one past its last.
    std::vector<std::uint16_t> runs_;
    mutable std::map<std::array<int, 4>, Bounds> found_;
    int width_ = 0;
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A file that may change or go is read at once. Throws when it is no picture.
    Texture(std::string fileName, std::string path, double factor, bool isPermanent);

    /// In content units: the pixel size divided by the factor of the art variant that was chosen.
    Size size() const { return {pixels_.width / factor_, pixels_.height / factor_}; }
    Size pixels() const { return pixels_; }
    /// The name that was asked for, without a variant's suffix.
    const std::string& fileName() const { return fileName_; }
    /// Unique to this texture in the process: another one made later at the same address has another.
    std::uint64_t id() const { return id_; }

    /// The file for a `PngReader`; null when the pixels are in memory already.
    const std::string* unreadPng() const { return kept_ ? nullptr : &path_; }
    /// Throws when the file is damaged.
    Bitmap decode() const;
    /// How white the picture is, from 0 to 1, at a point given as fractions of its size.
    double whitenessAt(Vec2 fraction) const;
    /// Of the picture as uploaded, at its size or one of its halved copies, once that is whole; otherwise null.
    const Opacity* opacity(int level) const {
        return level < std::ssize(opacities_) ? opacities_[level].get() : nullptr;
    }
    void learnOpacity(int level, const Bitmap& pixels) const;
    void learnOpacity(int level, std::unique_ptr<const Opacity> opacity) const;

private:
    std::uint64_t id_;
    std::string fileName_;
    std::string path_;
    double factor_;
    Size pixels_;
    mutable std::optional<Bitmap> kept_;
    mutable std::vector<std::unique_ptr<const Opacity>> opacities_;
};

/// One frame's rectangle in a sheet, in content units.
struct SheetFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// Of a trimmed frame: where the rectangle lies in the untrimmed picture, and that picture's size.
    std::optional<double> sourceX, sourceY, sourceWidth, sourceHeight;

    Size logicalSize() const { return {sourceWidth.value_or(width), sourceHeight.value_or(height)}; }
};

struct SheetLayout {
    std::vector<SheetFrame> frames;
    double sheetContentWidth = 0;
    double sheetContentHeight = 0;
};

struct ImageSheet {
    /// The whole picture as the only frame.
    static std::shared_ptr<const ImageSheet> whole(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> texture;
    SheetLayout layout;

    /// Frames count from 1. Throws outside the sheet.
    const SheetFrame& frame(int index) const;
};

/// Shares each picture of the resources among its users for as long as it has any.
class Textures {
public:
    explicit Textures(Runtime& runtime);

    /// Picks the art variant that suits the screen, or the nearest that exists. Throws, naming the file, when there is
    /// none or it is no picture.
    std::shared_ptr<Texture> load(const std::string& fileName, Directory directory = Directory::kResource);
    std::shared_ptr<const ImageSheet> loadSheet(const std::string& fileName, SheetLayout layout);

    std::size_t liveCount() const;

private:
    Runtime& runtime_;
    /// By the name that was asked for.
    std::multimap<std::pair<Directory, std::string>, std::weak_ptr<Texture>> loaded_;
};

}  // namespace engine

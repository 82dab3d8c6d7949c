/// Pictures from files. A picture's size is known without a GL context; its pixels are decoded and uploaded when it is
/// first drawn.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/io/Files.h"

namespace engine {

class Runtime;

class Texture {
public:
    /// In content units: the pixel size divided by the factor of the art variant that was chosen.
    Size size() const;
    /// The name that was asked for, without a variant's suffix.
    const std::string& fileName() const;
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
    std::shared_ptr<Texture> texture;
    SheetLayout layout;

    /// Frames count from 1. Throws outside the sheet.
    const SheetFrame& frame(int index) const;
};

/// Shares each picture among its users for as long as it has any.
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
};

}  // namespace engine

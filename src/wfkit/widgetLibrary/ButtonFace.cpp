/*
 * Draws the body of a push button: nothing but text, two image files, sheet frames, a shape or
 * nine slices. `ButtonFace::create` chooses the kind from the options, throws when a part is
 * missing and gives null when they describe no look. The faces add their objects to the button's
 * group and keep bare references or pointers, so they must not be used once those objects are
 * gone. After that the button calls `show` to switch looks and asks `labelArea` where its label
 * belongs.
 */
#include "wfkit/widgetLibrary/ButtonFace.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/display/Image.h"

namespace wfkit {
namespace {

using engine::Bounds;
using engine::Color;
using engine::Group;
using engine::Image;
using engine::Size;

constexpr double kLabelMargin = 10;
constexpr double kLeastSlicedLabelHeight = 30;
constexpr Size kDefaultShapeSize{150, 50};

void expect(bool isPresent, std::string_view what) {
    if (!isPresent) throw engine::Error(fmt::format("ERROR: widget.newButton: {} expected, got nil", what));
}

// Keeps the margin free on the left and right only: a size of 150 by 50 gives x from 10 to 140 and
// y from 0 to 50.
Bounds labelAreaOn(Size size) {
    return {kLabelMargin, 0, size.width - kLabelMargin, size.height};
}

// Anchored like this, a picture starts at its own position, so the label areas, which count from
// 0, match what is drawn.
template <class View>
View& inTopLeftCorner(View& view) {
    view.setAnchor({0, 0});
    return view;
}

Image& addFileImage(Group& button, const std::string& fileName, const ButtonOptions& options) {
    Image& image = button.add<Image>(fileName, options.baseDir);
    // Takes both lengths or neither. With only one given, the image keeps its own size.
    if (options.width && options.height) image.setSize({*options.width, *options.height});
    return image;
}

/// Null when the options name no file.
Image* addOverImage(Group& button, const ButtonOptions& options, const engine::DisplayObject& view) {
    // Without a file for the pressed look the default file serves for both, so pressing does not
    // leave the button empty.
    const std::string& fileName = options.overFile.empty() ? options.defaultFile : options.overFile;
    if (fileName.empty()) return nullptr;
    Image& over = addFileImage(button, fileName, options);
    // Placed by its center, unlike the normal view, so that a pressed picture of another size
    // grows or shrinks evenly around it.
    over.setPosition(view.boundsInParent().center());
    return &over;
}

// Adds nothing to the group, as the label is the whole button. The empty label area is not used,
// because `placeLabel` stops at `isTextOnly`.
class TextFace final : public ButtonFace {
public:
    void show(Look) override {}
    void setFillColor(Color) override {}
    Bounds labelArea() const override { return {}; }
    bool isTextOnly() const override { return true; }
};

class FileFace final : public ButtonFace {
public:
    // The dereferenced pointer is not null: `create` gets here only with a default file, and
    // `addOverImage` falls back on that one.
    FileFace(Group& button, const ButtonOptions& options)
        : normal_(inTopLeftCorner(addFileImage(button, options.defaultFile, options))),
          over_(*addOverImage(button, options, normal_)) {}

    void show(Look look) override {
        over_.isVisible = look == Look::kOver;
        normal_.isVisible = !over_.isVisible;
    }
    void setFillColor(Color color) override { normal_.fillColor = over_.fillColor = color; }
    Bounds labelArea() const override { return labelAreaOn(normal_.size()); }

private:
    Image& normal_;
    Image& over_;
};

// Has a single image and changes its frame, so there is no second object to show, hide or tint.
class FrameFace final : public ButtonFace {
public:
    FrameFace(Group& button, const ButtonOptions& options)
        : image_(inTopLeftCorner(button.add<Image>(options.sheet, *options.defaultFrame))),
          frames_{options.defaultFrame, options.overFrame} {}

    void show(Look look) override { image_.setFrameIndex(*frames_.of(look)); }
    void setFillColor(Color color) override { image_.fillColor = color; }
    Bounds labelArea() const override { return labelAreaOn(image_.size()); }

private:
    Image& image_;
    PerLook<int> frames_;
};

// Shows the pressed look by colors alone, or by an image in place of the shape when the options
// name a file.
class ShapeFace final : public ButtonFace {
public:
    ShapeFace(Group& button, const ButtonOptions& options)
        : shape_(inTopLeftCorner(addShape(button, options))),
          over_(addOverImage(button, options, shape_)),
          fillColor_(options.fillColor) {
        // An outline needs a normal color and a width above 0. Otherwise `strokeColor_` stays
        // empty, and `show` leaves the stroke color alone.
        if (options.strokeColor.normal && options.strokeWidth > 0) {
            strokeColor_ = options.strokeColor;
            shape_.strokeWidth = options.strokeWidth;
        }
    }

    void show(Look look) override {
        // A look without a color of its own keeps the current one. One that has a color overwrites
        // what `setFillColor` set before.
        shape_.fillColor = fillColor_.of(look).value_or(shape_.fillColor);
        shape_.strokeColor = strokeColor_.of(look).value_or(shape_.strokeColor);
        if (!over_) return;
        over_->isVisible = look == Look::kOver;
        shape_.isVisible = !over_->isVisible;
    }
    void setFillColor(Color color) override {
        shape_.fillColor = color;
        if (over_) over_->fillColor = color;
    }
    void setStrokeColor(Color color) override { shape_.strokeColor = color; }
    Bounds labelArea() const override { return labelAreaOn(shape_.size()); }
    // A touch is judged by the shape, so a label or extra content that sticks out does not widen
    // the area that counts as inside.
    const engine::DisplayObject* boundsObject() const override { return &shape_; }

private:
    static engine::Shape& addShape(Group& button, const ButtonOptions& options) {
        // Each length falls back by itself: a width of 200 alone gives 200 by 50. Only the
        // rectangles use this size, as circle and polygon go by `radius` and `vertices`.
        const Size size{options.width.value_or(kDefaultShapeSize.width),
                        options.height.value_or(kDefaultShapeSize.height)};
        switch (*options.shape) {
            case ButtonShape::kRoundedRect: return button.add<engine::Rect>(size, options.cornerRadius);
            case ButtonShape::kCircle: return button.add<engine::Circle>(options.radius);
            case ButtonShape::kPolygon: return button.add<engine::Polygon>(options.vertices);
            case ButtonShape::kRect: break;
        }
        return button.add<engine::Rect>(size);
    }

    engine::Shape& shape_;
    Image* over_;
    PerLook<Color> fillColor_, strokeColor_;
};

/// The corners keep their size. The middle row and column take what is left, and go when nothing is.
class SlicedFace final : public ButtonFace {
public:
    SlicedFace(Group& button, const std::shared_ptr<const engine::ImageSheet>& sheet, const NineSlices<int>& frames,
               Size size)
        : frames_(frames), size_(size) {
        // The first and last frames set the outer columns and rows. With corners 20 wide, a width
        // of 200 splits into 20, 160 and 20. A width of 30 gives 20, 0 and 20, so the button is
        // then 40 wide, more than was asked for.
        const Size topLeft = sheet->frame(frames.normal.front()).logicalSize();
        const Size bottomRight = sheet->frame(frames.normal.back()).logicalSize();
        widths_ = {topLeft.width, std::max(0.0, size.width - topLeft.width - bottomRight.width), bottomRight.width};
        heights_ = {topLeft.height, std::max(0.0, size.height - topLeft.height - bottomRight.height),
                    bottomRight.height};
        // The slices run row by row, so the remainder by 3 is the column and the quotient the row.
        // Slice 5 is in column 2 of row 1, which starts at x 180 when the widths are 20, 160 and
        // 20.
        for (std::size_t i = 0; i < slices_.size(); ++i) {
            slices_[i] = &inTopLeftCorner(button.add<Image>(sheet, frames.normal[i]));
            slices_[i]->setPosition({start(widths_, i % 3), start(heights_, i / 3)});
            slices_[i]->isVisible = widths_[i % 3] > 0 && heights_[i / 3] > 0;
        }
    }

    // The constructor sets positions but no sizes, so this must run once before the button is
    // measured. Setting the size after the frame keeps the computed lengths whichever frame is
    // shown.
    void show(Look look) override {
        const auto& frames = look == Look::kOver ? frames_.over : frames_.normal;
        for (std::size_t i = 0; i < slices_.size(); ++i) {
            slices_[i]->setFrameIndex(frames[i]);
            slices_[i]->setSize({widths_[i % 3], heights_[i / 3]});
        }
    }
    void setFillColor(Color color) override {
        for (Image* slice : slices_) slice->fillColor = color;
    }
    /// From the middle of the left column to the middle of the right one.
    Bounds labelArea() const override {
        // Widths of 20, 160 and 20 give x from 10 to 190. A height of 24 is raised to 30 for the
        // label, while the slices keep theirs.
        return {widths_[0] / 2, 0, start(widths_, 2) + widths_[2] / 2, std::max(size_.height, kLeastSlicedLabelHeight)};
    }
    engine::Vec2 extraContentOrigin() const override { return {}; }

private:
    using Lengths = std::array<double, 3>;

    // Adds up the lengths before the index: 20, 160 and 20 start at 0, 20 and 180.
    static double start(const Lengths& lengths, std::size_t index) {
        return (index > 0 ? lengths[0] : 0) + (index > 1 ? lengths[1] : 0);
    }

    NineSlices<int> frames_;
    Size size_;
    Lengths widths_{}, heights_{};
    std::array<Image*, 9> slices_{};
};

}  // namespace

std::unique_ptr<ButtonFace> ButtonFace::create(Group& button, const ButtonOptions& options, const ButtonTheme& theme) {
    const bool hasFile = !options.defaultFile.empty() || !options.overFile.empty();
    // The theme may have filled in the slices, so frames, files and `textOnly` take precedence
    // over them.
    if (options.slices && !options.defaultFrame && !options.overFrame && !hasFile && !options.textOnly) {
        expect(options.width.has_value(), "width");
        expect(options.height.has_value(), "height");
        // The button's own sheet goes before the theme's. Slices alone may use the theme's sheet,
        // as the frames below require one in the options.
        const auto& sheet = options.sheet ? options.sheet : theme.sheet;
        expect(sheet != nullptr, "9 piece frame or default/over frame definition");
        return std::make_unique<SlicedFace>(button, sheet, *options.slices, Size{*options.width, *options.height});
    }

    // A shape switches the frames off, even when a default frame is given.
    const bool hasTwoFrames = options.defaultFrame && !options.shape;
    expect(!hasTwoFrames || options.sheet, "sheet definition");
    expect(!options.overFrame || options.defaultFrame, "defaultFrame definition");
    // A file for the pressed look alone is enough only if a shape or a frame provides the normal
    // one. These checks come before the choice below, so they bind a text-only button too.
    expect(hasTwoFrames || !hasFile || !options.defaultFile.empty() || options.shape, "defaultFile definition");

    // The order decides when several looks are described. A shape comes before files, so a shape
    // with a file becomes a `ShapeFace` that shows the file while pressed.
    if (options.textOnly) return std::make_unique<TextFace>();
    if (hasTwoFrames) return std::make_unique<FrameFace>(button, options);
    if (options.shape) return std::make_unique<ShapeFace>(button, options);
    if (hasFile) return std::make_unique<FileFace>(button, options);
    return nullptr;
}

}  // namespace wfkit

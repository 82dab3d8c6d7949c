/*
 * Loads sheets and makes pictures, tiled areas, gradients and backgrounds. Most pictures come
 * through newImageFrom, which runs a builder or passes a record on to newImage; requireImage and
 * the tiled images build on it. A record that lacks the means to make a picture gives null and a
 * warning, while one whose picture cannot be found throws. Backgrounds choose between tiles, a
 * picture and a coloured rect.
 */
#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/RequireObject.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

bool hasSheet(const ImageRecord& image) {
    return !std::holds_alternative<std::monostate>(image.sheet);
}

/// Null when the file cannot be loaded.
std::shared_ptr<engine::Image> newFileImage(engine::Runtime& runtime, const std::string& fileName, engine::Size size) {
    // The cause goes to the log and null goes back, so newImage can throw one error that names the
    // picture, whether it came from a file or a sheet.
    try {
        auto image = std::make_shared<engine::Image>(runtime, fileName);
        image->setSize(size);
        return image;
    } catch (const engine::Error& error) {
        runtime.log().print(error.what());
        return nullptr;
    }
}

}  // namespace

Sheet WFStyle::loadSheet(const SheetRef& sheet) {
    // A sheet that is already loaded is passed through; only paths go to the context's sheets. An
    // empty reference fails.
    if (const auto* loaded = std::get_if<Sheet>(&sheet)) return *loaded;
    const auto* paths = std::get_if<SheetPaths>(&sheet);
    engine::require(paths != nullptr, "ERROR : WFStyle : loadSheet - no sheet was given");
    return context_.sheets.newImageSheet(*paths);
}

std::optional<engine::Size> WFStyle::getImageSize(const ImageRecord& image) {
    // A full size in the record wins even when there is a sheet. A width alone is not enough, and
    // the size is then looked up in the sheet.
    if (image.width && image.height) return engine::Size{*image.width, *image.height};
    if (!hasSheet(image) || image.name.empty()) return std::nullopt;
    // With paths, the sheet info is enough for the size, so loadSheet is not called.
    if (const auto* paths = std::get_if<SheetPaths>(&image.sheet)) {
        return context_.sheets.imageFromImageSheetSize(paths->sheetInfo, image.name);
    }
    return imageFromImageSheetSize(*std::get<Sheet>(image.sheet).sheetInfo, image.name);
}

std::shared_ptr<engine::Image> WFStyle::newImage(const ImageRecord& image) {
    // Without a sheet both width and height are needed, as they are read unchecked for the file
    // image below.
    if (!hasSheet(image) && !(image.width && image.height)) {
        context_.runtime.log().print(
            fmt::format("WARNING : WFStyle : newImage - could not create image \"{}\"", image.name));
        return nullptr;
    }
    auto made = hasSheet(image)
                    ? context_.sheets.imageFromImageSheet(loadSheet(image.sheet), image.name, image.useEngineAccessors)
                    : newFileImage(context_.runtime, image.name, {*image.width, *image.height});
    if (!made) throw engine::Error("ERROR : WFStyle : newImage - cant find image " + image.name);
    if (image.color) made->fillColor = *image.color;
    made->rotation = image.rotation;
    return made;
}

std::shared_ptr<engine::DisplayObject> WFStyle::newImageFrom(const ImageSource& source) {
    // When a source has both, the builder wins over the record. Its result is returned as it is,
    // null included.
    if (source.builder) return source.builder();
    return source.record ? newImage(*source.record) : nullptr;
}

std::shared_ptr<engine::DisplayObject> WFStyle::requireImage(const ImageSource& source, std::string_view failure) {
    // Passes the work rather than its result, so that newImageFrom runs inside requireObject.
    return requireObject([&] { return newImageFrom(source); }, failure);
}

std::shared_ptr<engine::DisplayObject> WFStyle::newBackgroundImage(const ImageSource& source) {
    // Here a record wins over a builder, the reverse of newImageFrom. A builder's picture is
    // returned as built, with no fitting to the screen.
    if (!source.record) return newImageFrom(source);
    const ImageRecord& image = *source.record;
    // Only the sheet and the name are used: the record's size, colour and rotation play no part in
    // a background.
    return hasSheet(image) ? context_.sheets.bgImageFromImageSheet(loadSheet(image.sheet), image.name)
                           : context_.sheets.bgImageFromImageName(image.name);
}

std::shared_ptr<TiledImage> WFStyle::newTiledImage(const TiledImageParams& params) {
    const auto newTile = [&] { return newImageFrom(params.image); };
    return std::make_shared<TiledImage>(context_.runtime, newTile, engine::Size{params.width, params.height},
                                        params.tiling);
}

std::shared_ptr<TiledSprite> WFStyle::newTiledSprite(const TiledSpriteParams& params) {
    const auto newTile = [&] {
        auto sprite = context_.sheets.newSprite(loadSheet(params.sheet), params.sequenceData);
        // Without a name the sprite keeps the sequence it was made with.
        if (!params.sequenceName.empty()) sprite->setSequence(params.sequenceName);
        return sprite;
    };
    return std::make_shared<TiledSprite>(context_.runtime, newTile, engine::Size{params.width, params.height},
                                         Tiling{params.tileOffsetX, params.tileOffsetY});
}

std::shared_ptr<engine::Rect> WFStyle::newGradient(const GradientParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kGradientStyles, "newGradient");
    const engine::Size size{params.width.value_or(context_.screen.screenWidth),
                            params.height.value_or(context_.screen.screenHeight)};
    auto rect = std::make_shared<engine::Rect>(context_.runtime, size);
    rect->gradient = engine::Gradient{style->initialColor, style->finalColor, style->orientation};
    return rect;
}

std::shared_ptr<engine::DisplayObject> WFStyle::newBackground(const BackgroundParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kBackgroundStyles, "newBackground");
    // `resolve` throws rather than give no style.
    // NOLINTBEGIN(clang-analyzer-core.NonNullParamChecker)
    const std::optional<double> width = params.width ? params.width : style->width;
    const std::optional<double> height = params.height ? params.height : style->height;
    // NOLINTEND(clang-analyzer-core.NonNullParamChecker)
    if (style->tiled) {
        // A copy, so that the flag merged in below does not change the style. Either of the two
        // flags is enough to constrain the scale.
        Tiling tiling = style->tiling;
        tiling.constrainScale |= style->constrainScale;
        return newTiledImage({style->image, width.value_or(0), height.value_or(0), tiling});
    }
    // Tiles come before a picture, and a picture before a colour. A constrained picture is made
    // from its own record; any other is made as a screen background. The width and height above do
    // not affect either.
    if (style->image) return style->constrainScale ? newImageFrom(style->image) : newBackgroundImage(style->image);
    // A coloured rect has no size of its own to fall back on, so a missing width or height gives
    // null, which callers such as newBox must check.
    if (!style->color || !width || !height) return nullptr;
    auto rect = std::make_shared<engine::Rect>(context_.runtime, engine::Size{*width, *height});
    rect->fillColor = *style->color;
    return rect;
}

}  // namespace wfkit

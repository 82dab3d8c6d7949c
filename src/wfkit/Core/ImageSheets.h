/// Pictures from sprite sheets, and backgrounds that cover the screen. A description is loaded once and kept; a sheet's
/// image is shared for as long as something shows it. What is made here is on no stage until it is inserted.
///
///     const Sheet hud = context.sheets.newImageSheet(SheetPaths::of("assets/ScreenGame/Hud-sheet"));
///     insert(context.sheets.imageFromImageSheet(hud, "holder_time"));
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Image.h"
#include "wfkit/Core/SheetInfo.h"

namespace wfkit {

struct WFScreenDimensions;

/// A loaded sheet with its description.
struct Sheet {
    std::shared_ptr<const engine::ImageSheet> imageSheet;
    std::shared_ptr<const SheetInfo> sheetInfo;
};

class ImageSheets {
public:
    ImageSheets(engine::Runtime& runtime, const WFScreenDimensions& screen, engine::Size backgroundSize);

    /// The description at a dotted path; null, after printing why, when it cannot be loaded.
    std::shared_ptr<const SheetInfo> scaledImageSheet(std::string_view path);
    /// Throws when the description or the image is missing.
    Sheet newImageSheet(const SheetPaths& paths);
    Sheet newImageSheet(const std::string& imagePath, std::shared_ptr<const SheetInfo> sheetInfo);

    /// Null when the sheet has no such frame. A trimmed frame measures as its untrimmed picture, or with
    /// `useEngineAccessors` as its packed pixels.
    std::shared_ptr<engine::Image> imageFromImageSheet(const Sheet& sheet, std::string_view name,
                                                       bool useEngineAccessors = false) const;
    std::shared_ptr<engine::Image> imageFromImageSheet(const Sheet& sheet, int index,
                                                       bool useEngineAccessors = false) const;
    /// The untrimmed size of a frame, without loading the image. Throws when there is no such frame.
    engine::Size imageFromImageSheetSize(std::string_view sheetInfoPath, std::string_view name);

    /// Scaled to cover the screen; the caller places it. Throws when there is no such frame.
    std::shared_ptr<engine::Image> bgImageFromImageSheet(const Sheet& sheet, std::string_view name) const;
    std::shared_ptr<engine::Image> bgImageFromImageSheet(const Sheet& sheet, int index) const;
    /// Sized to cover the screen, and centred on it.
    std::shared_ptr<engine::Image> bgImageFromImageName(const std::string& fileName) const;

    std::shared_ptr<engine::Sprite> newSprite(const Sheet& sheet, std::vector<engine::Sequence> sequences) const;

private:
    engine::Runtime& runtime_;
    const WFScreenDimensions& screen_;
    engine::Size backgroundSize_;
    std::map<std::string, std::shared_ptr<const SheetInfo>, std::less<>> descriptions_;
    std::map<std::string, std::weak_ptr<const engine::ImageSheet>> imageSheets_;
};

/// Throws when there is no such frame.
engine::Size imageFromImageSheetSize(const SheetInfo& sheetInfo, std::string_view name);

/// The scale at which `inner` just fits inside `outer`, or just covers it.
double fitProportion(engine::Size outer, engine::Size inner);
double fillProportion(engine::Size outer, engine::Size inner);

/// Names that the sheet does not hold are left out.
std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo, const std::vector<std::string>& names);
/// `format` holds one number placeholder; `finish` is included.
std::vector<std::string> numberedImageNames(std::string_view format, int start, int finish, int increment = 1);
std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo, std::string_view format, int start,
                                                    int finish, int increment = 1);

/// Calls `callback` on each of the sprite's events, and then removes the sprite if the event is of `phase`.
void addSelfRemoveToSprite(engine::Sprite& sprite, std::function<void()> callback = {},
                           engine::SpriteEvent::Phase phase = engine::SpriteEvent::Phase::kLoop);

}  // namespace wfkit

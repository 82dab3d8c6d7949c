/// The description of a sprite sheet: where each named frame lies in the image. The base description addresses the
/// images of all resolutions.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/display/Texture.h"

namespace wfkit {

class SheetInfo {
public:
    /// {"sheet": {"frames": [...], "sheetContentWidth", "sheetContentHeight"}, "frameIndex": {...}}. Throws for a
    /// document of another shape, and for a frame or an index outside the sheet.
    explicit SheetInfo(const engine::Json& description);

    const engine::SheetLayout& getSheet() const { return sheet_; }
    /// From 1; nothing for a name that the sheet does not hold.
    std::optional<int> getFrameIndex(std::string_view name) const;

private:
    engine::SheetLayout sheet_;
    std::map<std::string, int, std::less<>> frameIndex_;
};

/// The two paths that name a sheet.
struct SheetPaths {
    /// From the files' common stem: "assets/General/General-sheet".
    static SheetPaths of(std::string_view stem);

    /// "assets/General/General-sheet.png"
    std::string imageSheet;
    /// "assets.General.General-sheet"
    std::string sheetInfo;
};

}  // namespace wfkit

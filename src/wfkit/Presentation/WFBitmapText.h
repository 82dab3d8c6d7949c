/// Texts in bitmap fonts. A font is the resource of its name followed by ".fnt", in the BMFont text format, with its
/// page images beside it. It stays loaded for as long as a text uses it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/PictureFont.h"
#include "engine/display/Text.h"

namespace wfkit {

class WFBitmapText : public engine::Trackable {
public:
    explicit WFBitmapText(engine::Runtime& runtime) : runtime_(runtime) {}

    /// Null when there is no such file, and, after printing why, when it is damaged.
    std::shared_ptr<const engine::PictureFont> loadFont(const std::string& name) const;
    /// The same through the cache. A name that has failed is not tried again.
    std::shared_ptr<const engine::PictureFont> font(const std::string& name);

    /// In the bitmap font that `options.font` names, or else a plain text.
    std::shared_ptr<engine::Text> newText(engine::TextOptions options);
    /// Makes every text of the program look for its bitmap font, for as long as this object lives.
    void overwriteDisplayNewText();

private:
    engine::Runtime& runtime_;
    /// Nothing for a name that has failed.
    std::map<std::string, std::optional<std::weak_ptr<const engine::PictureFont>>> fonts_;
};

}  // namespace wfkit

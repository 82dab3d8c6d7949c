/*
 * Builds picture fonts from text descriptions and makes texts that use them. Each line of a
 * description becomes a tag with named fields, and `readFont` gathers the lines into one font.
 * `font` keeps what was loaded under its name, weakly, so a font lives as long as something uses
 * it, and remembers names that failed. Both `newText` and the lookup installed by
 * `overwriteDisplayNewText` go through it.
 */
#include "wfkit/Presentation/WFBitmapText.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/display/Fonts.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Presentation/WFText.h"

namespace wfkit {
namespace {

using engine::PictureFont;

constexpr double kLastCodePoint = 0x10FFFF;

/// A line of a font file: `tag key=value key="a value" ...`.
class FontLine {
public:
    // Eats the line from the front: `char id=65 x=2` gives the tag "char" and the fields id and x.
    // A quoted value runs to its closing quote and may hold spaces. Whatever follows the last
    // field without an equals sign is ignored.
    explicit FontLine(std::string_view line) : tag_(takeUntil(line, " ")) {
        while (line.find('=') != std::string_view::npos) {
            line.remove_prefix(line.find_first_not_of(' '));
            const std::string key = takeUntil(line, "=");
            const bool isQuoted = line.starts_with('"');
            line.remove_prefix(isQuoted ? 1 : 0);
            fields_[key] = takeUntil(line, isQuoted ? "\"" : " ");
        }
    }

    const std::string& tag() const { return tag_; }

    const std::string& text(const std::string& key) const {
        engine::require(fields_.contains(key), fmt::format("a \"{}\" line lacks \"{}\"", tag_, key));
        return fields_.at(key);
    }

    double number(const std::string& key) const {
        const std::optional<double> value = toNumber(text(key));
        engine::require(value.has_value(), fmt::format("\"{}\" of a \"{}\" line is no number", key, tag_));
        return *value;
    }

    /// Some tools give their stand-in glyph the id -1, which no text holds.
    char32_t code(const std::string& key) const {
        // Clamped before the cast, because converting a negative double to an unsigned type is
        // undefined; -1 becomes 0.
        return static_cast<char32_t>(std::clamp(number(key), 0.0, kLastCodePoint));
    }

private:
    static std::string takeUntil(std::string_view& rest, std::string_view delimiter) {
        // Without the delimiter the whole rest is taken and `rest` ends up empty. The delimiter
        // must be one character long, since one is skipped.
        const std::size_t end = std::min(rest.find(delimiter), rest.size());
        std::string taken(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return taken;
    }

    std::string tag_;
    std::map<std::string, std::string> fields_;
};

PictureFont readFont(std::string_view content, const std::string& folder, engine::Textures& textures) {
    // The size starts at 0 so that the check at the end notices a missing "info" line.
    PictureFont font{.size = 0};
    std::map<double, std::shared_ptr<const engine::ImageSheet>> pages;
    for (const std::string& text : splitStringInLines(content)) {
        const FontLine line(text);
        if (line.tag() == "info") {
            // A size may be written as negative; -32 counts as 32.
            font.size = std::abs(line.number("size"));
        } else if (line.tag() == "common") {
            font.lineHeight = line.number("lineHeight");
            font.baseline = line.number("base");
        } else if (line.tag() == "page") {
            pages[line.number("id")] = textures.loadSheet(folder + line.text("file"), {});
        } else if (line.tag() == "char") {
            // Page lines have to come before the characters that use them, as `at` below relies on
            // the entry.
            engine::require(pages.contains(line.number("page")), "a character lies on a page that is not listed");
            font.glyphs[line.code("id")] = {
                .page = pages.at(line.number("page")),
                .frame = {line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                .offset = {line.number("xoffset"), line.number("yoffset")},
                .advance = line.number("xadvance")};
        } else if (line.tag() == "kerning") {
            // The order of the pair matters: "AV" and "VA" have separate amounts.
            font.kerning[{line.code("first"), line.code("second")}] = line.number("amount");
        }
    }
    engine::require(font.size > 0 && !font.glyphs.empty(), "it has no size or no characters");
    return font;
}

}  // namespace

std::shared_ptr<const PictureFont> WFBitmapText::loadFont(const std::string& name) const {
    try {
        const auto content = runtime_.files().read(name + ".fnt", engine::Directory::kResource);
        if (!content) return nullptr;
        // "fonts/big" gives "fonts/", where the page images are looked for. Without a slash, npos
        // + 1 wraps to 0 and the folder is empty.
        const std::string folder = name.substr(0, name.find_last_of('/') + 1);
        return std::make_shared<PictureFont>(readFont(*content, folder, runtime_.textures()));
    } catch (const engine::Error& error) {
        // A malformed description costs just this font: the reason is logged and the caller gets
        // null.
        runtime_.log().print(fmt::format("WARNING : WFBitmapText : loadFont - \"{}\": {}", name, error.what()));
        return nullptr;
    }
}

std::shared_ptr<const PictureFont> WFBitmapText::font(const std::string& name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) {
        // An empty optional marks an earlier failure, which is not tried again; an expired weak
        // pointer falls through and is loaded anew.
        if (!known->second) return nullptr;
        if (auto inUse = known->second->lock()) return inUse;
    }
    auto loaded = loadFont(name);
    fonts_[name] = loaded ? std::optional(std::weak_ptr(loaded)) : std::nullopt;
    return loaded;
}

std::shared_ptr<engine::Text> WFBitmapText::newText(engine::TextOptions options) {
    options.pictureFont = font(options.font);
    return std::make_shared<engine::Text>(runtime_, std::move(options));
}

void WFBitmapText::overwriteDisplayNewText() {
    // The lookup holds a handle instead of `this`, so it answers null once this object is gone.
    runtime_.fonts().findPictureFont = [self = engine::Handle<WFBitmapText>(*this)](const std::string& name) {
        return self ? self->font(name) : nullptr;
    };
}

}  // namespace wfkit

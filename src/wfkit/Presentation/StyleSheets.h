/// Stylesheets, and the lookup of a style in them. Styles that are passed as records need none.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "wfkit/Presentation/Styles.h"

namespace engine {
class Log;
}

namespace wfkit {

class WFRequire;
struct ButtonStyleV1;
struct ParallaxStyle;

struct StyleSheet {
    std::optional<StyleTable<TextStyle>> text;
    std::optional<StyleTable<GradientStyle>> gradient;
    std::optional<StyleTable<BackgroundStyle>> background;
    std::optional<StyleTable<ParallaxStyle>> parallax;
    std::optional<StyleTable<BorderStyle>> border;
    std::optional<StyleTable<ButtonStyle>> buttons;
    std::optional<StyleTable<HeaderStyle>> header;
    std::optional<StyleTable<ScrollViewStyle>> scrollView;
    std::optional<StyleTable<BoxStyle>> box;
    std::optional<StyleTable<HolderStyle>> holder;
    std::optional<StyleTable<LevelBarStyle>> levelBar;
    std::optional<StyleTable<TableViewStyle>> tableView;
    std::optional<StyleTable<PageMarkerStyle>> pageMarker;
    std::optional<StyleTable<CellStyle>> cell;
    /// What "WFStyle-v1" reads in place of `buttons`.
    std::optional<StyleTable<ButtonStyleV1>> buttonsV1;
};

/// The default stylesheet, a stylesheet, or the path of a module that is one.
using StyleSheetRef = std::variant<std::monostate, const StyleSheet*, std::string>;

/// One of a stylesheet's tables.
template <class Record>
struct StyleKind {
    std::string_view name;
    std::optional<StyleTable<Record>> StyleSheet::*table;
};

inline constexpr StyleKind<TextStyle> kTextStyles{"text", &StyleSheet::text};
inline constexpr StyleKind<GradientStyle> kGradientStyles{"gradient", &StyleSheet::gradient};
inline constexpr StyleKind<BackgroundStyle> kBackgroundStyles{"background", &StyleSheet::background};
inline constexpr StyleKind<ParallaxStyle> kParallaxStyles{"parallax", &StyleSheet::parallax};
inline constexpr StyleKind<BorderStyle> kBorderStyles{"border", &StyleSheet::border};
inline constexpr StyleKind<ButtonStyle> kButtonStyles{"buttons", &StyleSheet::buttons};
inline constexpr StyleKind<HeaderStyle> kHeaderStyles{"header", &StyleSheet::header};
inline constexpr StyleKind<ScrollViewStyle> kScrollViewStyles{"scrollView", &StyleSheet::scrollView};
inline constexpr StyleKind<BoxStyle> kBoxStyles{"box", &StyleSheet::box};
inline constexpr StyleKind<HolderStyle> kHolderStyles{"holder", &StyleSheet::holder};
inline constexpr StyleKind<LevelBarStyle> kLevelBarStyles{"levelBar", &StyleSheet::levelBar};
inline constexpr StyleKind<TableViewStyle> kTableViewStyles{"tableView", &StyleSheet::tableView};
inline constexpr StyleKind<PageMarkerStyle> kPageMarkerStyles{"pageMarker", &StyleSheet::pageMarker};
inline constexpr StyleKind<CellStyle> kCellStyles{"cell", &StyleSheet::cell};

class StyleSheets {
public:
    StyleSheets(engine::Log& log, WFRequire& modules) : log_(log), modules_(modules) {}
    virtual ~StyleSheets() = default;

    /// Becomes the default stylesheet when one is needed and none has been configured.
    const StyleSheet* configWFStyle = nullptr;

    /// The stylesheet must outlive its use.
    void configureDefaultStyleSheet(const StyleSheetRef& pathOrTable);
    /// Null when there is none.
    virtual const StyleSheet* defaultStyleSheet();

    /// Throws when a stylesheet that is named lacks the kind; null when the default one does.
    template <class Record>
    const StyleTable<Record>* getStyleSheet(const StyleSheetRef& styleSheet, StyleKind<Record> kind) {
        const StyleSheet* sheet = find(styleSheet, "getStyleSheet");
        if (sheet && sheet->*kind.table) return &*(sheet->*kind.table);
        rejectMissingKind(styleSheet, kind.name);
        return nullptr;
    }

    /// Throws, naming `functionName`, when there is no such style. With `allowAbsent` that gives null instead, and a
    /// warning if an id was given.
    template <class Record>
    std::shared_ptr<const Record> getStyle(const StyleRef<Record>& style, const StyleTable<Record>* table,
                                           std::string_view functionName, bool allowAbsent = false) const {
        std::shared_ptr<const Record> record = style.record();
        if (style.id() && table && table->contains(*style.id())) record = table->at(*style.id()).record();
        if (!record) reportMissingStyle(style.id(), functionName, allowAbsent);
        return record;
    }

    /// Both steps.
    template <class Record>
    std::shared_ptr<const Record> resolve(const StyleRef<Record>& style, const StyleSheetRef& styleSheet,
                                          StyleKind<Record> kind, std::string_view functionName) {
        return getStyle(style, getStyleSheet(styleSheet, kind), functionName);
    }

protected:
    /// Throws for a stylesheet that is named, and lets the default one pass.
    virtual void rejectMissingKind(const StyleSheetRef& styleSheet, std::string_view kind);

private:
    const StyleSheet* find(const StyleSheetRef& styleSheet, std::string_view functionName);
    void reportMissingStyle(const StyleId* id, std::string_view functionName, bool allowAbsent) const;

    engine::Log& log_;
    WFRequire& modules_;
    const StyleSheet* default_ = nullptr;
};

}  // namespace wfkit

/// Localisation: chooses the locale, translates keys, and finds the variants of pictures, sheets and stylesheets that
/// lie in locale folders. The library's own texts are in "wfkit/localization/" among the resources, and win over the
/// application's. A locale is made of letters, digits, "-" and "_"; any other is refused before it enters a path.
#pragma once

#include <span>
#include <tuple>

#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/SheetInfo.h"
#include "wfkit/Presentation/Translations.h"
#include "wfkit/Presentation/WFI18nConfig.h"

namespace wfkit {

class WFTableToFile;

/// One field of a record that can be localised.
struct LocalizableField {
    /// Options are an object of values for the text that they name; they are dropped once used.
    enum class Type { kText, kTextOptions, kImageSheetPath, kImageSheet, kSheetInfo };

    std::string_view name;
    Type type = Type::kText;
    std::string_view text;
};
using LocalizableFormat = std::span<const LocalizableField>;

namespace formats {
extern const LocalizableFormat ButtonStyle, Image, StateImage, FacebookShare, LocalNotifications, TwitterShare, Text;
}

class WFI18n {
public:
    WFI18n(const CoreContext& context, WFTableToFile& files, WFI18nConfig config);

    /// Chooses the locales and loads their texts.
    void setup();
    /// Forgets all texts and pictures, and returns to "en".
    void reset();

    const std::string& getLocale() const { return locale_; }
    /// Both save the choice and set up again.
    void setLocale(const std::string& locale);
    void setFallbackLocale(const std::string& locale);
    const std::set<std::string>& getAvailableLocales() const { return config_.supportedLocales; }
    std::optional<std::string> getNearestSupportedLocale(std::optional<std::string> locale = {},
                                                         std::optional<std::string> fallbackLocale = {}) const;
    /// The locales to look in, in order. What is not given is the current one.
    std::vector<std::string> fallbackIterator(std::optional<std::string> locale = {},
                                              std::optional<std::string> fallbackLocale = {}) const;

    std::string translate(std::string_view key, const I18nOptions& options = {}) const;
    std::string t(std::string_view key, const I18nOptions& options = {}) const { return translate(key, options); }

    std::string localizePath(std::string_view path, std::string_view locale) const;
    /// The first variant along the chain, or the picture itself.
    std::string localizeImagePath(const std::string& imagePath, const I18nOptions& options = {}) const;
    /// The first variant that holds every one of the frames, or the sheet itself.
    SheetPaths localizeImageSheet(const std::vector<std::string>& imageNames, const SheetPaths& sheet,
                                  const I18nOptions& options = {}) const;
    /// A record from data, with its texts translated and its sheet localised. A typed record calls `t` on its fields.
    engine::Json localizeTable(LocalizableFormat format, engine::Json data, const I18nOptions& options = {}) const;
    /// The JSON stylesheet at a dotted path, with its variants laid over it, the most specific on top.
    engine::Json localizeStylesheet(const std::string& stylesheetPath, const I18nOptions& options = {}) const;

private:
    using SheetKey = std::tuple<std::vector<std::string>, std::vector<std::string>, std::string>;

    std::string localizeModulePath(std::string_view path, std::string_view locale) const;
    std::vector<std::string> chainOf(const I18nOptions& options) const;
    engine::Json readChoice() const;
    void saveChoice(const char* key, const std::string& locale);
    void loadTexts();
    bool sheetHolds(const std::string& sheetInfoPath, const std::vector<std::string>& imageNames) const;

    const CoreContext& context_;
    WFTableToFile& files_;
    WFI18nConfig config_;
    std::string locale_;
    std::string fallbackLocale_;
    Translations translations_;
    /// What has been probed, by chain and picture; and by chain, frames and description.
    mutable std::map<std::pair<std::vector<std::string>, std::string>, std::string> imagePaths_;
    mutable std::map<SheetKey, SheetPaths> imageSheets_;
};

}  // namespace wfkit

/*
 * Settles which locale and fallback locale are in use, and finds the texts, pictures, sprite
 * sheets and stylesheets that go with them. Lookups walk a chain of locales: images and sheets
 * take the first variant that serves, or else the original, while stylesheets are merged along the
 * chain. Saving a new choice writes it to a file and runs setup(), which empties the caches, reads
 * the choice back and loads the texts again, so a cached answer never outlives the locales it was
 * found for.
 */
#include "wfkit/Presentation/WFI18n.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/display/Texture.h"
#include "wfkit/Core/JsonView.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Presentation/WFI18nJsonBackend.h"
#include "wfkit/Storage/WFTableToFile.h"

namespace wfkit {
namespace {

using engine::Json;
using enum LocalizableField::Type;

constexpr const char* kChoiceFile = "WFI18n.json";
constexpr const char* kDefaultLocale = "en";

constexpr LocalizableField kButtonStyleFields[] = {{"defaultImage", kImageSheetPath},
                                                   {"overImage", kImageSheetPath},
                                                   {"imageSheet", kImageSheet},
                                                   {"sheetInfo", kSheetInfo}};
constexpr LocalizableField kImageFields[] = {
    {"name", kImageSheetPath}, {"imageSheet", kImageSheet}, {"sheetInfo", kSheetInfo}};
constexpr LocalizableField kStateImageFields[] = {
    {"imageSheet", kImageSheet}, {"sheetInfo", kSheetInfo}, {"states", kImageSheetPath}};
// The third item names the text that an options field belongs to; localizeTable() pairs the two by
// it and not by their names.
constexpr LocalizableField kFacebookShareFields[] = {{"name"},
                                                     {"caption"},
                                                     {"captionOptions", kTextOptions, "caption"},
                                                     {"description"},
                                                     {"descriptionOptions", kTextOptions, "description"}};
constexpr LocalizableField kLocalNotificationFields[] = {{"alert"}, {"alertOptions", kTextOptions, "alert"}};
constexpr LocalizableField kTwitterShareFields[] = {
    {"message"}, {"url"}, {"descriptionOptions", kTextOptions, "message"}};
constexpr LocalizableField kTextFields[] = {{"label"}, {"labelOptions", kTextOptions, "label"}};

bool isValidLocale(std::string_view locale) {
    // Locales are built into folder and module paths, so a slash or a dot in one would change
    // where they lead. The empty string is refused too, which lets firstValidLocale() take it for
    // a choice that was not made.
    return !locale.empty() && std::ranges::all_of(locale, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void requireValidLocale(std::string_view locale) {
    if (!isValidLocale(locale)) throw engine::Error("ERROR : WFI18n - \"" + std::string(locale) + "\" is not a locale");
}

std::string firstValidLocale(std::initializer_list<std::string> candidates) {
    const auto found = std::ranges::find_if(candidates, isValidLocale);
    return found == candidates.end() ? kDefaultLocale : *found;
}

/// Without an encoding or a modifier: "de_DE.UTF-8@euro" is "de_DE".
std::string systemLocale(const engine::DeviceInfo& device) {
    const auto upTo = [](const std::string& code, const char* stops) {
        return code.substr(0, code.find_first_of(stops));
    };
    const std::string language = upTo(device.language, ".@");
    // A language that does not begin with a two-letter code, such as "English", gives way to the
    // device's locale: "en_US.UTF-8" then gives "en_US".
    return upTo(language, "-_").size() == 2 ? language : upTo(device.locale, ".@");
}

/// The JSON resource at a dotted path; null when it is missing or unreadable, which is normal for a variant.
Json readModule(const engine::Files& files, std::string path) {
    std::ranges::replace(path, '.', '/');
    try {
        // A missing file is parsed as the text "null", so it ends in the same null as one that
        // fails to parse.
        return Json::parse(files.read(path + ".json", engine::Directory::kResource).value_or("null"));
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool isPicture(engine::Textures& textures, const std::string& fileName) {
    try {
        return textures.load(fileName) != nullptr;
    } catch (const engine::Error&) {
        return false;
    }
}

/// Adds what `target` lacks, at every level.
void complete(Json& target, const Json& source) {
    if (target.is_null()) {
        target = source;
    } else if (target.is_object() && source.is_object()) {
        // Indexing adds a missing key as null, which the recursion then fills. {a: {x: 1}}
        // completed from {a: {x: 2, y: 3}} becomes {a: {x: 1, y: 3}}; arrays are not merged item
        // by item.
        for (const auto& [key, value] : source.items()) complete(target[key], value);
    }
}

std::optional<FormatArgument> argumentOf(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

/// A field's own options, as an array of listed values or an object of named ones, over those of the call.
I18nOptions withOwnOptions(I18nOptions options, const Json& own) {
    // A list of its own replaces that of the call, while named values are laid over the call's one
    // by one.
    if (own.is_array()) options.list.clear();
    if (!own.is_structured()) return options;
    for (const auto& [name, value] : own.items()) {
        const std::optional<FormatArgument> argument = argumentOf(value);
        if (!argument) continue;
        if (own.is_array()) {
            options.list.push_back(*argument);
        } else if (value.is_string() && (name == "locale" || name == "default")) {
            (name == "locale" ? options.locale : options.defaultText) = value.get<std::string>();
        } else {
            options.values.insert_or_assign(name, *argument);
        }
    }
    return options;
}

/// Null unless the format has a field of that type and the record holds a text in it.
Json* textField(Json& data, LocalizableFormat format, LocalizableField::Type type) {
    const auto field = std::ranges::find(format, type, &LocalizableField::type);
    if (field == format.end()) return nullptr;
    const auto value = data.find(field->name);
    return value != data.end() && value->is_string() ? &*value : nullptr;
}

std::vector<std::string> frameNames(const Json& data, LocalizableFormat format) {
    std::vector<std::string> names;
    for (const LocalizableField& field : format) {
        if (field.type != kImageSheetPath || !data.contains(field.name)) continue;
        // Walking a single text gives that text.
        for (const Json& name : data[field.name]) {
            if (name.is_string()) names.push_back(name.get<std::string>());
        }
    }
    return names;
}

}  // namespace

namespace formats {
// Constant-initialized, so static initializers in other source files can use the formats whatever
// order they run in.
constinit const LocalizableFormat ButtonStyle = kButtonStyleFields;
constinit const LocalizableFormat Image = kImageFields;
constinit const LocalizableFormat StateImage = kStateImageFields;
constinit const LocalizableFormat FacebookShare = kFacebookShareFields;
constinit const LocalizableFormat LocalNotifications = kLocalNotificationFields;
constinit const LocalizableFormat TwitterShare = kTwitterShareFields;
constinit const LocalizableFormat Text = kTextFields;
}  // namespace formats

WFI18n::WFI18n(const CoreContext& context, WFTableToFile& files, WFI18nConfig config)
    : context_(context), files_(files), config_(std::move(config)) {
    setup();
}

void WFI18n::setup() {
    reset();
    const Json choice = readChoice();
    // The saved choice comes first, then the configuration, then the device, and "en" when none of
    // them is valid. The device has no say in the fallback below.
    locale_ = firstValidLocale({JsonView(choice)["locale"].text(""), config_.currentLocale.value_or(""),
                                systemLocale(context_.runtime.device().info())});
    fallbackLocale_ =
        firstValidLocale({JsonView(choice)["fallbackLocale"].text(""), config_.fallbackLocale.value_or("")});
    // Needs both locales set, as the search runs along their chain. If that is de_AT, de, en and
    // only de is supported, the locale becomes de; with no supported one it stays as it was.
    locale_ = getNearestSupportedLocale().value_or(locale_);
    loadTexts();
}

void WFI18n::reset() {
    imagePaths_.clear();
    imageSheets_.clear();
    translations_.clear();
    locale_ = fallbackLocale_ = kDefaultLocale;
}

void WFI18n::loadTexts() {
    const WFI18nJsonBackend jsonBackend(context_.runtime.files(), files_);
    const WFI18nBackend* backend = &jsonBackend;
    if (!config_.backend.empty()) backend = &context_.modules.oldRequire<WFI18nBackend>(config_.backend);

    for (const std::string& locale : fallbackIterator()) {
        for (const std::string& folder : {config_.localesFolder, context_.configWF.libFolder + "localization/"}) {
            translations_.load(locale, backend->getLocaleData(folder, locale));
        }
    }
}

void WFI18n::setLocale(const std::string& locale) {
    saveChoice("locale", locale);
}

void WFI18n::setFallbackLocale(const std::string& locale) {
    saveChoice("fallbackLocale", locale);
}

Json WFI18n::readChoice() const {
    try {
        if (Json choice = files_.read(kChoiceFile); choice.is_object()) return choice;
    } catch (const StorageError&) {
        // Storage has reported it, and a lost choice of language is no reason not to start.
    }
    return Json::object();
}

void WFI18n::saveChoice(const char* key, const std::string& locale) {
    // Checked before anything is written, so a bad locale throws and leaves the saved choice as it
    // was.
    requireValidLocale(locale);
    // Read first so that the other key survives: saving a locale keeps the fallbackLocale in the
    // file.
    Json choice = readChoice();
    choice[key] = locale;
    files_.write(choice, kChoiceFile);
    // The new locale reaches setup() through the file, so the write has to come before it.
    setup();
}

std::optional<std::string> WFI18n::getNearestSupportedLocale(std::optional<std::string> locale,
                                                             std::optional<std::string> fallbackLocale) const {
    for (std::string& candidate : fallbackIterator(std::move(locale), std::move(fallbackLocale))) {
        if (config_.supportedLocales.contains(candidate)) return std::move(candidate);
    }
    return std::nullopt;
}

std::vector<std::string> WFI18n::fallbackIterator(std::optional<std::string> locale,
                                                  std::optional<std::string> fallbackLocale) const {
    // A locale that is not given means the current one, so a call can replace either of the two
    // for itself alone.
    return localeChain(locale.value_or(locale_), fallbackLocale.value_or(fallbackLocale_));
}

std::vector<std::string> WFI18n::chainOf(const I18nOptions& options) const {
    return fallbackIterator(options.locale, options.fallbackLocale);
}

std::string WFI18n::translate(std::string_view key, const I18nOptions& options) const {
    return translations_.translate(key, fallbackIterator(options.locale), options);
}

std::string WFI18n::localizePath(std::string_view path, std::string_view locale) const {
    requireValidLocale(locale);
    // No separator is added after the folder, so the configured one has to bring its own:
    // "locales/", "de" and "a.png" give "locales/de/a.png".
    return config_.localesFolder + std::string(locale) + '/' + std::string(path);
}

std::string WFI18n::localizeModulePath(std::string_view path, std::string_view locale) const {
    requireValidLocale(locale);
    // The same with dots, which readModule() turns into slashes: "locales.", "de" and "ui.sheet"
    // lead to locales/de/ui/sheet.json.
    return config_.localesPath + std::string(locale) + '.' + std::string(path);
}

std::string WFI18n::localizeImagePath(const std::string& imagePath, const I18nOptions& options) const {
    // Keyed by the chain and not by the options, so calls whose options lead to the same locales
    // share an answer.
    const std::pair key{chainOf(options), imagePath};
    if (const auto known = imagePaths_.find(key); known != imagePaths_.end()) return known->second;

    for (const std::string& locale : key.first) {
        const std::string candidate = localizePath(imagePath, locale);
        if (isPicture(context_.runtime.textures(), candidate)) return imagePaths_[key] = candidate;
    }
    // The miss is remembered too, which saves trying each locale's picture again until the next
    // reset().
    return imagePaths_[key] = imagePath;
}

SheetPaths WFI18n::localizeImageSheet(const std::vector<std::string>& imageNames, const SheetPaths& sheet,
                                      const I18nOptions& options) const {
    const std::vector<std::string> chain = chainOf(options);
    const SheetKey key{chain, imageNames, sheet.sheetInfo};
    if (const auto known = imageSheets_.find(key); known != imageSheets_.end()) return known->second;

    for (const std::string& locale : chain) {
        const SheetPaths candidate{localizePath(sheet.imageSheet, locale), localizeModulePath(sheet.sheetInfo, locale)};
        // Both paths change together, so that the picture and its frame table come from the same
        // locale.
        if (sheetHolds(candidate.sheetInfo, imageNames)) return imageSheets_[key] = candidate;
    }
    return imageSheets_[key] = sheet;
}

bool WFI18n::sheetHolds(const std::string& sheetInfoPath, const std::vector<std::string>& imageNames) const {
    const Json description = readModule(context_.runtime.files(), sheetInfoPath);
    if (description.is_null()) return false;
    try {
        const SheetInfo info(description);
        // With no names asked for, any description that can be read will do.
        return std::ranges::all_of(imageNames, [&](const auto& name) { return info.getFrameIndex(name).has_value(); });
    } catch (const engine::Error&) {
        return false;
    }
}

Json WFI18n::localizeTable(LocalizableFormat format, Json data, const I18nOptions& options) const {
    if (!data.is_object()) return data;

    Json* const imageSheet = textField(data, format, kImageSheet);
    Json* const sheetInfo = textField(data, format, kSheetInfo);
    // Both pointers lead into the record, so they are used up before the loop below erases or adds
    // members.
    if (imageSheet && sheetInfo) {
        const SheetPaths sheet = localizeImageSheet(
            frameNames(data, format), {imageSheet->get<std::string>(), sheetInfo->get<std::string>()}, options);
        *imageSheet = sheet.imageSheet;
        *sheetInfo = sheet.sheetInfo;
    }

    for (const LocalizableField& field : format) {
        if (field.type != kText) continue;
        Json own;
        if (const auto paired = std::ranges::find(format, field.name, &LocalizableField::text);
            paired != format.end()) {
            own = data.value(paired->name, Json());
            // Taken out even when the text turns out empty. {label: "score", labelOptions: {count:
            // 3}} comes back with only a label, the text for "score" with count 3.
            data.erase(paired->name);
        }
        const std::string key = JsonView(data)[field.name].text("");
        if (!key.empty()) data[field.name] = translate(key, withOwnOptions(options, own));
    }
    return data;
}

Json WFI18n::localizeStylesheet(const std::string& stylesheetPath, const I18nOptions& options) const {
    const engine::Files& files = context_.runtime.files();
    Json stylesheet = Json::object();
    for (const std::string& locale : chainOf(options)) {
        // The chain goes first and the plain stylesheet last, because complete() keeps what is
        // already there: a size of 12 from the first locale stands against a later 10, while a
        // colour it lacks is filled in.
        complete(stylesheet, readModule(files, localizeModulePath(stylesheetPath, locale)));
    }
    complete(stylesheet, readModule(files, stylesheetPath));
    return stylesheet;
}

}  // namespace wfkit

/*
 * Checks how texts, pictures, sheets and stylesheets are found along a chain of locales and how
 * values are filled into texts. The fixture writes small resource files into per-locale folders
 * under localization/. Its tests lay out device, config and resources first and only then call
 * i18n() or boot(), because the library takes up its locale and string tables when it starts. The
 * two plain cases call localeChain() and interpolate() directly and need no running library.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/engine/TestPictures.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Presentation/WFI18n.h"

namespace wfkit {
namespace {

using engine::Json;
using Chain = std::vector<std::string>;

class Localisation : public support::LibraryTest {
protected:
    // Uses an underscore and an encoding suffix, while the resource folders are written with a
    // hyphen, as in pt-BR.
    Localisation() { device.deviceInfo.language = "pt_BR.UTF-8"; }

    WFI18n& i18n() { return context().i18n; }
    void addTexts(const std::string& locale, const char* texts) {
        device.addResource("localization/" + locale + "/Strings.json", texts);
    }
    // A sheet with a single frame; only the names in frameIndex matter to the lookup.
    void addSheet(const std::string& locale, const Json& frameIndex) {
        const Json frame{{"x", 0}, {"y", 0}, {"width", 1}, {"height", 1}};
        const Json sheet{{"frames", Json::array({frame})}, {"sheetContentWidth", 1}, {"sheetContentHeight", 1}};
        device.addResource("localization/" + locale + "/art/Signs.json",
                           Json{{"sheet", sheet}, {"frameIndex", frameIndex}}.dump());
    }
};

// Separators become hyphens and no locale appears twice. A fallback that is more specific than the
// request comes before it, and "eng" is a language of its own, not a variant of "en".
TEST(LocaleChain, RunsFromTheMostSpecificToTheFallback) {
    EXPECT_EQ(localeChain("pt_BR", "en"), (Chain{"pt-BR", "pt", "en"}));
    EXPECT_EQ(localeChain("en-GB", "en"), (Chain{"en-GB", "en"}));
    EXPECT_EQ(localeChain("en", "en_US"), (Chain{"en-US", "en"}));
    EXPECT_EQ(localeChain("eng", "en"), (Chain{"eng", "en"}));
}

// The inserted "100%s" must not be expanded again: the %s that follows it takes "a", the first
// list item. Placeholders without a value stay as they are, such as the %d after both list items
// are used, and "%%" gives one percent sign.
TEST(Interpolation, FillsEveryFormInOnePass) {
    const I18nOptions options{.values = {{"name", "100%s"}, {"n", 255}, {"c", 65}}, .list = {"a", 2.5}};
    const std::pair<const char*, const char*> cases[] = {
        {"Hi %{name}, %s", "Hi 100%s, a"},
        {"%<n>.x %<n>.o %<c>.c %<name>.q", "ff 377 A \"100%s\""},
        {"%s %.2f %d", "a 2.50 %d"},
        {"%%{name} %%<n>.d 5%%", "%{name} %<n>.d 5%"},
        {"%{other} 50% off %n %", "%{other} 50% off %n %"},
    };
    for (const auto& [text, filled] : cases) EXPECT_EQ(interpolate(text, options), filled);
    // A numeric format cannot take the text stored under "name".
    EXPECT_THROW(interpolate("%<name>.d", options), engine::Error);
}

// A key missing in pt-BR is sought in pt, then en. The library's own texts come before these
// files, so "Mine" is never shown. A count picks between "one" and "other", and a key found
// nowhere serves as the text itself unless a default is given.
TEST_F(Localisation, FindsTextsAlongTheChainAndTheLibrarysWin) {
    addTexts("pt-BR", R"({"menu": {"play": "Jogar"}})");
    addTexts("pt", R"({"menu": {"play": "Iniciar", "hi": "Olá %{name}"}})");
    addTexts("en", R"({"WFBackKeyListenerConfirmExit": "Mine", "days": {"one": "a day", "other": "%{count} days"}})");

    EXPECT_EQ(i18n().getLocale(), "pt_BR");
    EXPECT_EQ(i18n().t("menu.play"), "Jogar");
    EXPECT_EQ(i18n().t("menu.play", {.locale = "pt"}), "Iniciar");
    EXPECT_EQ(i18n().t("menu.hi", {.values = {{"name", "Ana"}}}), "Olá Ana");
    EXPECT_EQ(i18n().t("WFBackKeyListenerConfirmExit"), "Quit");
    EXPECT_EQ(i18n().t("days", {.values = {{"count", 1}}}), "a day");
    EXPECT_EQ(i18n().t("days", {.values = {{"count", 3}}}), "3 days");
    EXPECT_EQ(i18n().t("Day %{day}", {.values = {{"day", 3}}}), "Day 3");
    EXPECT_EQ(i18n().t("unknown", {.defaultText = "Other"}), "Other");
    EXPECT_THROW(i18n().t(""), engine::Error);
}

// "fil" is not supported, so the device's locale is used next and de_AT@euro narrows to "de". A
// saved fr-CA is likewise narrowed to "fr" after the restart, and the refused call in between
// leaves it untouched.
TEST_F(Localisation, TheLocaleIsTheSavedOneNarrowedToWhatIsSupported) {
    device.deviceInfo.language = "fil";
    device.deviceInfo.locale = "de_AT@euro";
    config.i18n.supportedLocales = {"de", "fr", "en"};
    EXPECT_EQ(i18n().getLocale(), "de");

    i18n().setLocale("fr-CA");
    EXPECT_THROW(i18n().setLocale("../x"), engine::Error);
    restart();
    EXPECT_EQ(i18n().getLocale(), "fr");

    // A locale names a folder, so a saved one that contains path parts is passed over and the
    // choice falls back to the device.
    runtime().files().write("WFI18n.json", engine::Directory::kDocuments, R"({"locale": "../../etc"})");
    restart();
    EXPECT_EQ(i18n().getLocale(), "de");
    EXPECT_THROW(i18n().localizeImagePath("a.png", {.locale = "a/b"}), engine::Error);
}

// The value is a number where a text is needed; the message gives the full dotted key.
TEST_F(Localisation, AStringTableWithABadValueStopsTheBootAndNamesTheKey) {
    addTexts("pt", R"({"menu": {"play": 3}})");
    EXPECT_THAT([&] { boot(); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr("menu.play")));
}

// A record that needs several frames takes its sheet from one locale. pt has "up" but not "down",
// so the state image goes on to en, although "up" alone is served by pt.
TEST_F(Localisation, PicturesAndSheetsComeFromTheFirstLocaleThatHasThemWhole) {
    support::addPicture(device, "localization/pt/art/open.png", 1, 1, [](int, int) { return engine::kWhite; });
    addSheet("pt", {{"up", 1}});
    addSheet("en", {{"up", 1}, {"down", 1}});
    const SheetPaths signs = SheetPaths::of("art/Signs");
    boot();
    // Drops what the boot printed, so that the last check covers the lookups alone: a miss in one
    // locale is normal and prints nothing.
    device.printed.clear();

    EXPECT_EQ(i18n().localizeImagePath("art/open.png"), "localization/pt/art/open.png");
    EXPECT_EQ(i18n().localizeImagePath("art/open.png", {.locale = "de"}), "art/open.png");
    EXPECT_EQ(i18n().localizeImageSheet({"up"}, signs).sheetInfo, "localization.pt.art.Signs");
    EXPECT_EQ(i18n().localizeImageSheet({"left"}, signs).imageSheet, signs.imageSheet);

    const Json image{
        {"states", {{"on", "up"}, {"off", "down"}}}, {"imageSheet", "art/Signs.png"}, {"sheetInfo", "art.Signs"}};
    EXPECT_EQ(i18n().localizeTable(formats::StateImage, image)["imageSheet"], "localization/en/art/Signs.png");
    EXPECT_THAT(device.printed, testing::IsEmpty());
}

// The record's a = 1 beats the caller's 7, while b = 8 fills the gap. labelOptions is used up and
// missing from the result, and unrelated fields such as x stay.
TEST_F(Localisation, ARecordsOwnOptionsWinAndAreDropped) {
    addTexts("pt", R"({"hi": "%{a} e %{b}"})");
    const Json text{{"label", "hi"}, {"labelOptions", {{"a", 1}}}, {"x", 5}};
    EXPECT_EQ(i18n().localizeTable(formats::Text, text, {.values = {{"a", 7}, {"b", 8}}}),
              (Json{{"label", "1 e 8"}, {"x", 5}}));
}

// Tables merge key by key: emboss comes from pt-BR, size from pt and font from the base sheet. A
// present false counts as a value, and a plain value such as box = 1 replaces a whole table.
TEST_F(Localisation, TheMostSpecificStylesheetWinsEvenWithFalse) {
    device.addResource("localization/pt-BR/ui/Styles.json", R"({"title": {"emboss": false}})");
    device.addResource("localization/pt/ui/Styles.json", R"({"title": {"emboss": true, "size": 10}, "box": 1})");
    device.addResource("ui/Styles.json", R"({"title": {"emboss": true, "size": 14, "font": "a"}, "box": {"x": 2}})");
    EXPECT_EQ(i18n().localizeStylesheet("ui.Styles"),
              Json::parse(R"({"title": {"emboss": false, "size": 10, "font": "a"}, "box": 1})"));
}

}  // namespace
}  // namespace wfkit

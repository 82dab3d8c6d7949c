/*
 * Checks the text encodings and the URL parser against fixed pairs of input and result, mostly
 * edge cases where a lenient parser would give a different answer.
 */
#include <gtest/gtest.h>

#include "engine/io/Encoding.h"

namespace engine {
namespace {

TEST(Encoding, DigestsAndBase64MatchTheirStandards) {
    EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_TRUE(equalInConstantTime("abc", "abc"));
    EXPECT_FALSE(equalInConstantTime("abc", "abd") || equalInConstantTime("abc", "ab"));

    // The last pair needs its explicit length, as the data ends in a zero byte.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\0", 3), "//4A"}};
    for (const auto& [data, text] : pairs) {
        EXPECT_EQ(base64Encode(data), text);
        EXPECT_EQ(base64Decode(text), data);
    }
    // In turn: padding left out, too few bits for a byte, padding alone, padding in the middle,
    // and a character outside the alphabet.
    for (const char* bad : {"Zg", "Z===", "====", "Z=g=", "Zm9*"}) EXPECT_EQ(base64Decode(bad), std::nullopt) << bad;
}

TEST(Encoding, QueriesSurviveAnyCharacterAndBrokenEscapesStayAsTheyAre) {
    EXPECT_EQ(encodeQuery({{"a b", "é&=+~"}, {"c", ""}}), "a%20b=%C3%A9%26%3D%2B~&c=");
    // Either case of hex digits is read, the empty part between the two & is skipped, and d splits
    // at its first = only.
    EXPECT_EQ(decodeQuery("a+b=%c3%A9%26%3D%2B~&&c&d=1=2"),
              (std::map<std::string, std::string>{{"a b", "é&=+~"}, {"c", ""}, {"d", "1=2"}}));
    // Here, unlike in a query, + stays a plus.
    EXPECT_EQ(urlUnescape("1+%zz%-1%4"), "1+%zz%-1%4");
}

TEST(Encoding, UrlsSplitIntoTheirComponents) {
    const auto describe = [](std::string_view text) -> std::string {
        const auto url = Url::parse(text);
        if (!url) return "invalid";
        return url->scheme + "|" + url->host + "|" + std::to_string(url->port.value_or(0)) + "|" + url->path + "|" +
               url->query + "|" + url->fragment;
    };
    // The user part is dropped, scheme and host become lower case, and a ? after # belongs to the
    // fragment. A port must fit 16 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTPS://me:pw@Shop.Example:8443/a%20b?x=1#top?", "https|shop.example|8443|/a%20b|x=1|top?"},
        {"http://[::1]?q=a/b", "http|[::1]|0||q=a/b|"},
        {"appview:close", "appview||0|close||"},
        {"", "invalid"},
        {"/path:colon", "invalid"},
        {"http://host:99999/", "invalid"},
        {"http://evil.example\\@shop.example/", "invalid"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(describe(text), expected) << text;
}

}  // namespace
}  // namespace engine

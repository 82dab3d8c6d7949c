/*
 * Converts between UTF-8 bytes and code points, with one table of least codes serving both
 * directions. Decoding takes a sequence's length from the leading one bits of its first byte. A
 * sequence that fails any check yields one replacement character and costs one byte, so reading
 * resumes at the very next one.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The least code that needs 1, 2, 3 and 4 bytes, and the least that has no form at all.
constexpr char32_t kLeastCode[] = {0, 0x80, 0x800, 0x10000, 0x110000};

std::optional<char32_t> decodeSequence(std::string_view bytes, std::size_t length) {
    if (length < 2 || length > 4 || bytes.size() < length) return std::nullopt;
    // Keeps the payload bits of the lead byte: the mask is 0x1f for length 2, 0x0f for 3 and 0x07
    // for 4.
    char32_t code = static_cast<unsigned char>(bytes[0]) & (0x7f >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // Refuses overlong forms too: C0 80 gives 0, below the 0x80 where two bytes begin.
    if (code < kLeastCode[length - 1] || code >= kLeastCode[length] || isSurrogate) return std::nullopt;
    return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = std::countl_one(lead);
        const auto code = decodeSequence(text, length);
        codes += length == 0 ? lead : code.value_or(kReplacement);
        text.remove_prefix(code ? length : 1);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) {
        int following = 0;
        while (following < 3 && code >= kLeastCode[following + 1]) ++following;
        // The cast to `char` keeps only the low byte: two following bytes give 0x3fe0, hence 0xe0.
        const unsigned marker = following == 0 ? 0 : 0xff80 >> following;
        text += static_cast<char>(marker | code >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3f));
    }
    return text;
}

}  // namespace engine

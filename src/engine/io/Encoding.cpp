/*
 * Turns bytes into text forms and back: SHA-1 digests, base64, percent-encoding, query strings and
 * URLs. The parsers work on views that `cutAt` shortens piece by piece, and copy only what they
 * keep. Text is split at its separators before anything is unescaped, so an escaped separator
 * stays data. Malformed base64 and URLs give nothing, while a malformed percent escape is kept as
 * it stands.
 */
#include "engine/io/Encoding.h"

#include <algorithm>
#include <array>
#include <charconv>

// The newer way to a digest first sets up every algorithm that there is, which takes 2 MB.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace engine {
namespace {

constexpr auto kNowhere = std::string_view::npos;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Compares ASCII ranges, so neither the locale nor a byte above 0x7f can make something a letter.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAlphanumericOr(char c, std::string_view others) {
    return isLetter(c) || (c >= '0' && c <= '9') || others.find(c) != kNowhere;
}

bool isAllAlphanumericOr(std::string_view text, std::string_view others) {
    return std::ranges::all_of(text, [others](char c) { return isAlphanumericOr(c, others); });
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

/// Nothing unless the whole text is one number.
std::optional<unsigned> numberIn(std::string_view text, int base) {
    unsigned value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // `from_chars` takes no space, sign or "0x" here, and an empty or overflowing number is an
    // error. Text after the digits leaves `stop` short of the end.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// Shortens `text` to what stands before the first separator, and gives what stood after it.
std::string_view cutAt(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == kNowhere) return {};
    // With "a=1" and '=', `text` becomes "a" and "1" is returned. Without a separator `text` stays
    // whole and the result is empty.
    return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

std::string unescapeFormText(std::string_view text) {
    std::string spaced(text);
    // Before the unescaping, so that a plus written as "%2B" survives.
    std::ranges::replace(spaced, '+', ' ');
    return urlUnescape(spaced);
}

bool readAuthority(std::string_view authority, Url& url) {
    // Browsers end the authority at a backslash, so they would see another host than this does.
    if (authority.find('\\') != kNowhere) return false;
    // The user information is dropped up to the last '@', so "a@b@host" gives "host".
    if (const std::size_t at = authority.rfind('@'); at != kNowhere) authority.remove_prefix(at + 1);
    // The colons in a bare "[::1]" belong to the address. In "[::1]:80" the last one starts the
    // port.
    const std::size_t colon = authority.ends_with(']') ? kNowhere : authority.rfind(':');
    url.host = lowerCase(authority.substr(0, colon));
    // An empty port, as in "host:", is allowed and leaves `port` unset.
    if (colon == kNowhere || colon + 1 == authority.size()) return true;
    const auto port = numberIn(authority.substr(colon + 1), 10);
    if (!port || *port > 0xffff) return false;
    url.port = static_cast<int>(*port);
    return true;
}

}  // namespace

std::string sha1(std::string_view data) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA_CTX context;
    SHA1_Init(&context);
    SHA1_Update(&context, data.data(), data.size());
    SHA1_Final(digest.data(), &context);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
    // The sizes are compared first, since the comparison reads `a.size()` bytes of both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string base64Encode(std::string_view data) {
    // Four characters for each three bytes begun, and one for the zero that OpenSSL adds: 4 bytes
    // need 2 * 4 + 1 = 9, of which 8 are returned.
    std::vector<unsigned char> text((data.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytesOf(data), static_cast<int>(data.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<std::string> base64Decode(std::string_view text) {
    // For text without digits the search gives `npos`, and adding 1 wraps to 0, which leaves
    // `digits` empty.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || !isAllAlphanumericOr(digits, "+/")) return std::nullopt;
    std::vector<unsigned char> data(text.size() / 4 * 3);
    if (!text.empty()) EVP_DecodeBlock(data.data(), bytesOf(text), static_cast<int>(text.size()));
    // OpenSSL decodes padding as zero bytes, which are cut off here: "Zg==" fills 3 bytes, of
    // which only "f" remains.
    return std::string(data.begin(), data.end() - static_cast<std::ptrdiff_t>(padding));
}

std::string urlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (isAlphanumericOr(c, "-._~")) {
            escaped += c;
        } else {
            // Without the cast, a byte above 0x7f could be negative and print with a minus sign.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string urlUnescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // Only a '%' with two hexadecimal digits is decoded: "%41" becomes "A", while "100%" and
        // "%zz" stay as they are.
        const auto byte = text.front() == '%' && text.size() >= 3 ? numberIn(text.substr(1, 2), 16) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text.front();
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

std::string encodeQuery(const QueryParams& params) {
    std::string query;
    for (const auto& [key, value] : params) {
        if (!query.empty()) query += '&';
        query += urlEscape(key) + '=' + urlEscape(value);
    }
    return query;
}

std::map<std::string, std::string> decodeQuery(std::string_view query) {
    std::map<std::string, std::string> params;
    while (!query.empty()) {
        std::string_view key = query;
        query = cutAt(key, '&');
        const std::string_view value = cutAt(key, '=');
        // "a=1&b" gives "1" for "a" and an empty value for "b". Of equal keys the last wins, and a
        // pair without a key is dropped.
        if (!key.empty()) params[unescapeFormText(key)] = unescapeFormText(value);
    }
    return params;
}

std::optional<Url> Url::parse(std::string_view text) {
    // Finding a colon also proves that the text is not empty, which `front` needs.
    if (text.find(':') == kNowhere || !isLetter(text.front())) return std::nullopt;
    std::string_view rest = cutAt(text, ':');
    if (!isAllAlphanumericOr(text, "+-.")) return std::nullopt;

    Url url{.scheme = lowerCase(text)};
    // The fragment goes first because it may hold a '?': "a:b#c?d" has the fragment "c?d" and no
    // query.
    url.fragment = cutAt(rest, '#');
    url.query = cutAt(rest, '?');
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::string_view authority = rest.substr(0, rest.find('/'));
        if (!readAuthority(authority, url)) return std::nullopt;
        rest.remove_prefix(authority.size());
    }
    url.path = rest;
    return url;
}

}  // namespace engine

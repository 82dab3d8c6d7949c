/// Digests, base64 and URLs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// In lower-case hexadecimal.
std::string sha1(std::string_view data);
/// Takes as long wherever the first difference is.
bool equalInConstantTime(std::string_view a, std::string_view b);

std::string base64Encode(std::string_view data);
std::optional<std::string> base64Decode(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~".
std::string urlEscape(std::string_view text);
std::string urlUnescape(std::string_view text);

using QueryParams = std::vector<std::pair<std::string, std::string>>;
/// "a=1&b=2", with keys and values escaped.
std::string encodeQuery(const QueryParams& params);
std::map<std::string, std::string> decodeQuery(std::string_view query);

struct Url {
    /// Any scheme, also without an authority ("appview:close").
    static std::optional<Url> parse(std::string_view text);

    /// Both in lower case.
    std::string scheme;
    std::string host;
    std::optional<int> port;
    /// Still escaped.
    std::string path;
    std::string query;
    std::string fragment;
};

}  // namespace engine

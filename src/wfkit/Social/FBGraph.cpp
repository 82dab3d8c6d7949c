#include "wfkit/Social/FBGraph.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/io/Encoding.h"
#include "wfkit/Social/Answers.h"

namespace wfkit {
namespace {

using engine::Url;

bool passes(JsonView entry, const FBFilters& filters) {
    return std::ranges::all_of(filters, [entry](const auto& filter) {
        const auto& [field, required] = filter;
        return entry[field].json() == std::visit([](const auto& value) { return engine::Json(value); }, required);
    });
}

/// The path and the query, less the first `skipped` characters of the path and any slashes after them.
std::string remainderOf(const Url& link, std::size_t skipped) {
    const std::size_t start = std::min(link.path.find_first_not_of('/', skipped), link.path.size());
    return link.path.substr(start) + (link.query.empty() ? "" : "?" + link.query);
}

bool startsWithVersion(std::string_view path) {
    return path.size() > 2 && path.starts_with("/v") && std::isdigit(static_cast<unsigned char>(path[2]));
}

}  // namespace

std::string fieldsQuery(const FBFields& fields) {
    std::string names;
    for (const std::string& field : fields) names += (names.empty() ? "" : ",") + engine::urlEscape(field);
    return "fields=" + names;
}

bool holdsGraphError(JsonView answer) {
    return answer["error"].exists();
}

void collectPage(JsonView data, const FBFilters& filters, engine::Json& collected) {
    if (data.isObject()) {
        if (!collected.is_object()) collected = engine::Json::object();
        for (const auto& [name, value] : data.fields()) {
            if (passes(value, filters)) collected[name] = value.json();
        }
    } else if (data.isArray()) {
        if (!collected.is_array()) collected = engine::Json::array();
        for (const JsonView entry : data.items()) {
            if (passes(entry, filters)) collected.push_back(entry.json());
        }
    }
}

std::optional<std::string> pathBelow(std::string_view graphUrl, std::string_view link) {
    const std::optional<Url> base = Url::parse(graphUrl);
    const std::optional<Url> next = Url::parse(link);
    if (!base || !next || !shareOrigin(*base, *next)) return std::nullopt;

    const std::string folder = asFolder(base->path);
    if (!next->path.starts_with(folder)) return std::nullopt;
    return remainderOf(*next, folder.size());
}

std::optional<std::string> unversionedPath(std::string_view graphUrl, std::string_view link) {
    const std::optional<Url> base = Url::parse(graphUrl);
    const std::optional<Url> next = Url::parse(link);
    if (!base || !next || !shareOrigin(*base, *next)) return std::nullopt;
    return remainderOf(*next, startsWithVersion(next->path) ? next->path.find('/', 1) : 0);
}

}  // namespace wfkit

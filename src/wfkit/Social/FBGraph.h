/// What every version of the social-network client knows of the Graph API: how paths are written, how answers are read
/// and how a list goes on from page to page.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "wfkit/Core/JsonView.h"

namespace wfkit {

/// The settings key that tells whether the player was logged in when last seen.
inline constexpr std::string_view kWFFBDidLogin = "kWFFBDidLogin";

using FBFields = std::set<std::string>;
/// From a field's name to the value it must have.
using FBFilters = std::map<std::string, std::variant<bool, double, std::string>>;

/// "fields=id,name", escaped.
std::string fieldsQuery(const FBFields& fields);

/// The network can answer with an error record where the kit has seen no fault.
bool holdsGraphError(JsonView answer);

/// Adds those entries of a page's `data` that pass the filters: a list's after the ones there, a record's by name.
void collectPage(JsonView data, const FBFilters& filters, engine::Json& collected);

/// The part of `link` below the Graph address, with its query. Nothing when the link leads anywhere else.
std::optional<std::string> pathBelow(std::string_view graphUrl, std::string_view link);
/// The same from the root of the Graph host, without the version: the kit adds its own.
std::optional<std::string> unversionedPath(std::string_view graphUrl, std::string_view link);

}  // namespace wfkit

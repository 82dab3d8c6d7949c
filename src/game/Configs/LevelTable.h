/// Tables whose rows each hold from a player level on.
#pragma once

#include <optional>

namespace game {

/// The last row whose `level` is at most `playerLevel`.
template <class Rows>
std::optional<typename Rows::value_type> lastReached(const Rows& rows, int playerLevel) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->level <= playerLevel) return *row;
    }
    return std::nullopt;
}

}  // namespace game

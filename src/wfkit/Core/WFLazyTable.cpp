#include "wfkit/Core/WFLazyTable.h"

#include <algorithm>

namespace wfkit {

using engine::Json;

void WFLazyTable::write(const TableKey& key, Value value) {
    values_.erase(key);
    thunks_.erase(key);
    if (Thunk* pending = std::get_if<Thunk>(&value)) {
        thunks_.emplace(key, std::move(*pending));
    } else if (!std::get<Json>(value).is_null()) {
        values_.emplace(key, std::get<Json>(std::move(value)));
    }
}

Json WFLazyTable::read(const TableKey& key) {
    if (const auto found = thunks_.find(key); found != thunks_.end()) {
        // A copy: the function may write to this table, and the thunk stays if it throws.
        Value value = found->second;
        while (const Thunk* pending = std::get_if<Thunk>(&value)) value = pending->forceEvaluation();
        write(key, std::move(value));
    }
    const auto found = values_.find(key);
    return found == values_.end() ? Json() : found->second;
}

std::vector<TableKey> WFLazyTable::keys() const {
    std::vector<TableKey> all;
    for (const auto& [key, value] : values_) all.push_back(key);
    for (const auto& [key, pending] : thunks_) all.push_back(key);
    return all;
}

int WFLazyTable::len() const {
    int highest = 0;
    for (const TableKey& key : keys()) {
        if (const int* index = std::get_if<int>(&key)) highest = std::max(highest, *index);
    }
    return highest;
}

std::optional<TableEntry> WFLazyTable::next(const std::optional<TableKey>& key) {
    if (!key || std::ranges::count(walkOrder_, *key) == 0) walkOrder_ = keys();
    const std::optional<TableKey> following = keyAfter(walkOrder_, key);
    if (!following) return std::nullopt;
    return TableEntry{*following, read(*following)};
}

// g++ 12 at -O2 takes the string of a moved std::variant<int, std::string> key for uninitialised when the key holds an
// int (a known false positive of its variant code).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::vector<TableEntry> WFLazyTable::indexedPairs() {
    std::vector<TableEntry> entries;
    for (int index = 1, count = len(); index <= count; ++index) {
        Json value = read(index);
        if (value.is_null()) break;
        entries.push_back({index, std::move(value)});
    }
    return entries;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace wfkit

/// Operations on open data. A table is a JSON object or array: an array's keys are the indices from 1, and a null
/// counts as absent. JSON values copy deeply by themselves, and typed containers have <algorithm>.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace wfkit {

/// An index from 1, or a name. In an object an index stands for its decimal text.
using TableKey = std::variant<int, std::string>;

namespace WFTable {

using Less = std::function<bool(const engine::Json&, const engine::Json&)>;

/// Null when the key is absent, or `table` is no table.
const engine::Json* find(const engine::Json& table, const TableKey& key);
/// Storing a null removes the key. An array that is given a name, or a gap, becomes an object.
void set(engine::Json& table, const TableKey& key, engine::Json value);
/// The keys that are present.
std::vector<TableKey> keys(const engine::Json& table);
/// How many of the keys 1, 2, 3 ... are present before the first that is not.
int length(const engine::Json& table);

std::optional<TableKey> search(const engine::Json& table, const engine::Json& value);
int instances(const engine::Json& array, const engine::Json& value);
/// Whether `whole` holds everything that `part` does, at every level.
bool compare(const engine::Json& whole, const engine::Json& part);
bool equals(const engine::Json& a, const engine::Json& b);

/// Copies the entries of `source` over those of `target`, merging nested tables.
engine::Json& merge(engine::Json& target, const engine::Json& source);
/// The same for the keys that `main` lacks, or with `overwrite` for all of them. A null `main` is an empty table.
engine::Json& insertDefaultKeys(engine::Json& main, const engine::Json& defaults, bool overwrite = false);
void swap(engine::Json& table, const TableKey& first, const TableKey& second);

void concatArray(engine::Json& array, const engine::Json& more);
engine::Json concatArrayCopy(engine::Json array, const engine::Json& more);
/// Appends the elements that `array` does not hold yet.
void unionArray(engine::Json& array, const engine::Json& more);

/// One step of `quicksort`; gives the pivot's final index.
int partition(engine::Json& array, int left, int right, int pivotIndex, const Less& less = {});
/// Sorts the elements `left` to `right`, by default all. Not stable.
void quicksort(engine::Json& array, int left = 1, std::optional<int> right = std::nullopt, const Less& less = {});

/// For JSON arrays and typed ones alike.
template <class Array>
void shuffle(Array& array, engine::Random& random) {
    for (int i = static_cast<int>(array.size()) - 1; i > 0; --i) {
        using std::swap;
        if (const int j = random.integer(0, i); j != i) swap(array[i], array[j]);
    }
}

/// One element at random. Throws for an empty array.
template <class Array>
const auto& sortElem(const Array& array, engine::Random& random) {
    return array.at(random.integer(0, static_cast<int>(array.size()) - 1));
}

}  // namespace WFTable
}  // namespace wfkit

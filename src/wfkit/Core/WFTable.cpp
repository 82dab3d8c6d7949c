#include "wfkit/Core/WFTable.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

namespace wfkit::WFTable {

using engine::Json;

namespace {

std::string nameOf(const TableKey& key) {
    const int* index = std::get_if<int>(&key);
    return index ? std::to_string(*index) : std::get<std::string>(key);
}

/// The position in an array that a key stands for, from 0.
std::optional<std::size_t> positionOf(const TableKey& key) {
    int index = 0;
    if (const auto* name = std::get_if<std::string>(&key)) {
        std::from_chars(name->data(), name->data() + name->size(), index);
        if (std::to_string(index) != *name) return std::nullopt;
    } else {
        index = std::get<int>(key);
    }
    return index >= 1 ? std::optional<std::size_t>(index - 1) : std::nullopt;
}

Json valueAt(const Json& table, const TableKey& key) {
    const Json* value = find(table, key);
    return value ? *value : Json();
}

Json asObject(const Json& table) {
    Json object = Json::object();
    for (const TableKey& key : keys(table)) object[nameOf(key)] = valueAt(table, key);
    return object;
}

void erase(Json& table, const TableKey& key) {
    if (!find(table, key)) return;
    if (table.is_object()) {
        table.erase(nameOf(key));
        return;
    }
    table[*positionOf(key)] = nullptr;
    while (!table.empty() && table.back().is_null()) table.erase(table.size() - 1);
}

bool isSame(const Json& a, const Json& b) {
    return a.is_structured() && b.is_structured() ? equals(a, b) : a == b;
}

}  // namespace

const Json* find(const Json& table, const TableKey& key) {
    const Json* value = nullptr;
    if (table.is_object()) {
        if (const auto found = table.find(nameOf(key)); found != table.end()) value = &*found;
    } else if (const auto position = positionOf(key); table.is_array() && position && *position < table.size()) {
        value = &table[*position];
    }
    return value && !value->is_null() ? value : nullptr;
}

void set(Json& table, const TableKey& key, Json value) {
    if (value.is_null()) return erase(table, key);
    if (table.is_null()) table = std::holds_alternative<int>(key) ? Json::array() : Json::object();
    if (table.is_array()) {
        if (const auto position = positionOf(key); position && *position <= table.size()) {
            table[*position] = std::move(value);
            return;
        }
        table = asObject(table);
    }
    table[nameOf(key)] = std::move(value);
}

std::vector<TableKey> keys(const Json& table) {
    std::vector<TableKey> present;
    if (!table.is_structured()) return present;
    int index = 0;
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        ++index;
        if (!entry->is_null()) present.push_back(table.is_array() ? TableKey(index) : TableKey(entry.key()));
    }
    return present;
}

int length(const Json& table) {
    int count = 0;
    while (find(table, count + 1)) ++count;
    return count;
}

std::optional<TableKey> search(const Json& table, const Json& value) {
    for (const TableKey& key : keys(table)) {
        if (isSame(*find(table, key), value)) return key;
    }
    return std::nullopt;
}

int instances(const Json& array, const Json& value) {
    int count = 0;
    for (int index = 1; const Json* element = find(array, index); ++index) count += isSame(*element, value);
    return count;
}

bool compare(const Json& whole, const Json& part) {
    return std::ranges::all_of(keys(part), [&](const TableKey& key) {
        const Json& wanted = *find(part, key);
        const Json* held = find(whole, key);
        if (!held) return false;
        return wanted.is_structured() ? held->is_structured() && compare(*held, wanted) : *held == wanted;
    });
}

bool equals(const Json& a, const Json& b) {
    return compare(a, b) && compare(b, a);
}

Json& merge(Json& target, const Json& source) {
    return insertDefaultKeys(target, source, /*overwrite=*/true);
}

Json& insertDefaultKeys(Json& main, const Json& defaults, bool overwrite) {
    if (main.is_null()) main = defaults.is_array() ? Json::array() : Json::object();
    for (const TableKey& key : keys(defaults)) {
        const Json& fallback = *find(defaults, key);
        Json* present = const_cast<Json*>(find(main, key));
        if (present && present->is_structured() && fallback.is_structured()) {
            insertDefaultKeys(*present, fallback, overwrite);
        } else if (!present || overwrite) {
            set(main, key, fallback);
        }
    }
    return main;
}

void swap(Json& table, const TableKey& first, const TableKey& second) {
    Json formerFirst = valueAt(table, first);
    set(table, first, valueAt(table, second));
    set(table, second, std::move(formerFirst));
}

void concatArray(Json& array, const Json& more) {
    const int held = length(array);
    for (int index = 1, count = length(more); index <= count; ++index) set(array, held + index, valueAt(more, index));
}

Json concatArrayCopy(Json array, const Json& more) {
    concatArray(array, more);
    return array;
}

void unionArray(Json& array, const Json& more) {
    for (int index = 1; const Json* element = find(more, index); ++index) {
        if (!search(array, *element)) set(array, length(array) + 1, *element);
    }
}

int partition(Json& array, int left, int right, int pivotIndex, const Less& less) {
    const auto element = [&](int index) -> Json& { return array.at(index - 1); };
    element(pivotIndex).swap(element(right));
    const Json& pivot = element(right);
    int store = left;
    for (int index = left; index < right; ++index) {
        if (less ? less(element(index), pivot) : element(index) < pivot) element(index).swap(element(store++));
    }
    element(right).swap(element(store));
    return store;
}

void quicksort(Json& array, int left, std::optional<int> right, const Less& less) {
    const int last = right ? *right : length(array);
    if (last <= left) return;
    const int pivot = partition(array, left, last, left + (last - left) / 2, less);
    quicksort(array, left, pivot - 1, less);
    quicksort(array, pivot + 1, last, less);
}

}  // namespace wfkit::WFTable

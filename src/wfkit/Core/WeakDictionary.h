/// A map from objects that it does not keep alive: an entry goes with its key. Walks are in the order of insertion.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"

namespace wfkit {

template <class Key, class Value>
class WeakDictionary {
public:
    /// Adds the key, with a default value, when it is missing.
    Value& operator[](Key& key) {
        if (Value* value = find(key)) return *value;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.key; });
        return entries_.emplace_back(Entry{key, {}}).value;
    }

    Value* find(const Key& key) {
        const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.key.get() == &key; });
        return found == entries_.end() ? nullptr : &found->value;
    }

    void erase(const Key& key) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.key.get() == &key; });
    }
    void clear() { entries_.clear(); }

    /// A snapshot, so the map may change during a walk.
    std::vector<engine::Handle<Key>> keys() const {
        std::vector<engine::Handle<Key>> living;
        for (const Entry& entry : entries_) {
            if (entry.key) living.push_back(entry.key);
        }
        return living;
    }

private:
    struct Entry {
        engine::Handle<Key> key;
        Value value;
    };
    std::vector<Entry> entries_;
};

}  // namespace wfkit

/// A table whose values may be thunks: functions that compute the value at its first read, and are then replaced by it.
#pragma once

#include <functional>
#include <map>
#include <variant>

#include "wfkit/Core/WFTableProxy.h"

namespace wfkit {

class WFLazyTable final : public IterableTable {
public:
    struct Thunk;
    using Value = std::variant<engine::Json, Thunk>;
    struct Thunk {
        /// It may give another thunk, or a null to remove the key.
        std::function<Value()> forceEvaluation;
    };

    /// Makes a thunk of a function, and leaves any other value as it is.
    template <class T>
    static Value thunk(T valueEvaluator) {
        if constexpr (std::is_invocable_v<T&>) {
            return Thunk{std::move(valueEvaluator)};
        } else {
            return engine::Json(std::move(valueEvaluator));
        }
    }

    /// A null removes the key.
    void write(const TableKey& key, Value value);
    engine::Json read(const TableKey& key) override;

    /// Those with values first, then those with thunks.
    std::vector<TableKey> keys() const override;
    /// The highest index that has an entry.
    int len() const override;
    /// Keeps to the order of the walk's start, although reading a thunk moves its key.
    std::optional<TableEntry> next(const std::optional<TableKey>& key = std::nullopt) override;
    /// Stops at the first index without a value.
    std::vector<TableEntry> indexedPairs() override;

private:
    std::map<TableKey, engine::Json> values_;
    std::map<TableKey, Thunk> thunks_;
    std::vector<TableKey> walkOrder_;
};

}  // namespace wfkit

/// Tables that answer reads themselves, and the walks that treat them like plain JSON tables. A proxy stands in front
/// of a table that it neither owns nor copies, so it always shows the present contents. Code that only needs to keep
/// its callers from writing hands out a `const Json&`.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "wfkit/Core/WFTable.h"

namespace engine {
class Log;
}

namespace wfkit {

struct ConfigWF;

struct TableEntry {
    TableKey key;
    engine::Json value;

    bool operator==(const TableEntry&) const = default;
};

/// Every value that a walk hands out has gone through `read`.
class IterableTable {
public:
    virtual ~IterableTable() = default;

    /// Null when absent.
    virtual engine::Json read(const TableKey& key) = 0;
    virtual std::vector<TableKey> keys() const = 0;
    virtual int len() const = 0;

    /// The entry after `key`, or without one the first; nothing at the end.
    virtual std::optional<TableEntry> next(const std::optional<TableKey>& key = std::nullopt);
    std::vector<TableEntry> pairs();
    /// The indices 1 to `len`, absent values included.
    virtual std::vector<TableEntry> indexedPairs();

protected:
    static std::optional<TableKey> keyAfter(const std::vector<TableKey>& order, const std::optional<TableKey>& key);
};

class WFTableProxy final : public IterableTable {
public:
    /// Gets what the table behind holds at the key, which may be null.
    using ReadHandler = std::function<engine::Json(const TableKey& key, const engine::Json& stored)>;
    using WriteHandler = std::function<void(const TableKey& key, const engine::Json& value)>;

    /// Without handlers, reads go to `table` and writes are dropped.
    explicit WFTableProxy(const engine::Json& table, ReadHandler onRead = {}, WriteHandler onWrite = {});
    explicit WFTableProxy(engine::Json&&, ReadHandler = {}, WriteHandler = {}) = delete;
    static WFTableProxy newReadOnly(const engine::Json& table, const ConfigWF& config, engine::Log& log);
    /// Changes nothing, and says so in a debug build.
    static WriteHandler readOnlyNewIndex(const ConfigWF& config, engine::Log& log);

    engine::Json read(const TableKey& key) override;
    void write(const TableKey& key, const engine::Json& value);
    /// A view of the table stored at `key`, with this one's write handler.
    WFTableProxy nested(const TableKey& key) const;

    std::vector<TableKey> keys() const override;
    int len() const override;

private:
    const engine::Json& table() const;

    const engine::Json* root_;
    /// Followed at every use, since a nested table may be replaced at any time.
    std::vector<TableKey> path_;
    ReadHandler onRead_;
    WriteHandler onWrite_;
};

namespace WFNonStandardTableUtil {

std::optional<TableEntry> generalNext(const engine::Json& table, const std::optional<TableKey>& key = std::nullopt);
std::optional<TableEntry> generalNext(IterableTable& table, const std::optional<TableKey>& key = std::nullopt);
std::vector<TableEntry> generalPairs(const engine::Json& table);
std::vector<TableEntry> generalPairs(IterableTable& table);
std::vector<TableEntry> generalIndexedPairs(const engine::Json& table);
std::vector<TableEntry> generalIndexedPairs(IterableTable& table);
int generalLen(const engine::Json& table);
int generalLen(const IterableTable& table);
/// A plain table of the values that `table` answers.
engine::Json generalTableCopy(IterableTable& table);

}  // namespace WFNonStandardTableUtil
}  // namespace wfkit

/*
 * Answers reads of a JSON table through an optional handler, and builds the walks from three
 * virtual calls: `keys` and `len` tell what to visit, `read` gives each value. A proxy holds a
 * pointer to a root table and a path of keys and finds its table anew at each use, so the root
 * must outlive the proxy and its nested views. The free functions at the end offer the same walks
 * over plain JSON by wrapping it in a proxy without handlers for the length of one call.
 */
#include "wfkit/Core/WFTableProxy.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "wfkit/Core/Config.h"

namespace wfkit {

using engine::Json;

namespace {

const Json& storedAt(const Json& table, const TableKey& key) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const Json kAbsent;
    const Json* value = WFTable::find(table, key);
    return value ? *value : kAbsent;
}

}  // namespace

// A key that is no longer in `order` ends the walk just as the last key does. With the order 1, 2,
// "a", the key 2 gives "a", while "a" or an unknown key gives nothing.
std::optional<TableKey> IterableTable::keyAfter(const std::vector<TableKey>& order,
                                                const std::optional<TableKey>& key) {
    auto following = order.begin();
    if (key) {
        following = std::ranges::find(order, *key);
        if (following != order.end()) ++following;
    }
    return following == order.end() ? std::nullopt : std::optional(*following);
}

std::optional<TableEntry> IterableTable::next(const std::optional<TableKey>& key) {
    // The key list is built again for each step, so a full walk by `next` costs quadratic time;
    // `pairs` builds it once.
    const std::optional<TableKey> following = keyAfter(keys(), key);
    if (!following) return std::nullopt;
    return TableEntry{*following, read(*following)};
}

std::vector<TableEntry> IterableTable::pairs() {
    std::vector<TableEntry> entries;
    for (const TableKey& key : keys()) entries.push_back({key, read(key)});
    return entries;
}

std::vector<TableEntry> IterableTable::indexedPairs() {
    std::vector<TableEntry> entries;
    // The length is taken once, before the first read, so a read handler that changes it does not
    // move the end of this walk.
    for (int index = 1, count = len(); index <= count; ++index) entries.push_back({index, read(index)});
    return entries;
}

WFTableProxy::WFTableProxy(const Json& table, ReadHandler onRead, WriteHandler onWrite)
    : root_(&table), onRead_(std::move(onRead)), onWrite_(std::move(onWrite)) {}

WFTableProxy WFTableProxy::newReadOnly(const Json& table, const ConfigWF& config, engine::Log& log) {
    return WFTableProxy(table, {}, readOnlyNewIndex(config, log));
}

WFTableProxy::WriteHandler WFTableProxy::readOnlyNewIndex(const ConfigWF& config, engine::Log& log) {
    // `debug` is copied when the handler is made, so a later change of the config has no effect on
    // it. The log is held by reference and must outlive every copy of the handler.
    return [debug = config.debug, &log](const TableKey& key, const Json&) {
        if (!debug) return;
        const std::string name = std::visit([](const auto& value) { return fmt::format("{}", value); }, key);
        log.print(fmt::format("WARNING : WFTableProxy : trying to modify a read-only table at key\t{}\t.", name));
    };
}

Json WFTableProxy::read(const TableKey& key) {
    const Json& stored = storedAt(table(), key);
    return onRead_ ? onRead_(key, stored) : stored;
}

void WFTableProxy::write(const TableKey& key, const Json& value) {
    if (onWrite_) onWrite_(key, value);
}

WFTableProxy WFTableProxy::nested(const TableKey& key) const {
    // The read handler is left behind, so a nested view answers with the stored values. The write
    // handler gets a key relative to the nested table, without the path to it.
    WFTableProxy view(*root_, {}, onWrite_);
    view.path_ = path_;
    view.path_.push_back(key);
    return view;
}

std::vector<TableKey> WFTableProxy::keys() const {
    return WFTable::keys(table());
}

int WFTableProxy::len() const {
    return WFTable::length(table());
}

const Json& WFTableProxy::table() const {
    const Json* current = root_;
    for (const TableKey& key : path_) current = &storedAt(*current, key);
    return *current;
}

namespace WFNonStandardTableUtil {

std::optional<TableEntry> generalNext(const Json& table, const std::optional<TableKey>& key) {
    return WFTableProxy(table).next(key);
}

std::optional<TableEntry> generalNext(IterableTable& table, const std::optional<TableKey>& key) {
    return table.next(key);
}

std::vector<TableEntry> generalPairs(const Json& table) {
    return WFTableProxy(table).pairs();
}

std::vector<TableEntry> generalPairs(IterableTable& table) {
    return table.pairs();
}

std::vector<TableEntry> generalIndexedPairs(const Json& table) {
    return WFTableProxy(table).indexedPairs();
}

std::vector<TableEntry> generalIndexedPairs(IterableTable& table) {
    return table.indexedPairs();
}

int generalLen(const Json& table) {
    return WFTable::length(table);
}

int generalLen(const IterableTable& table) {
    return table.len();
}

Json generalTableCopy(IterableTable& table) {
    Json copy;
    for (TableEntry& entry : table.pairs()) WFTable::set(copy, entry.key, std::move(entry.value));
    // With no entries nothing was set and `copy` is still null; callers get an empty object
    // instead.
    return copy.is_null() ? Json::object() : copy;
}

}  // namespace WFNonStandardTableUtil
}  // namespace wfkit

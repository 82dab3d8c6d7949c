/*
 * Routes tables between callers and two storage backends, and holds in memory what could not be
 * written. A read tries the held and unsaved writes first, then the backend that the metadata
 * records, then the configured fallbacks. The first result for each location stays in memory as
 * the base against which later writes are compared. A write joins the open group or goes to the
 * primary backend through `store`; a group that fails waits in `unsaved_` until a later write
 * retries it.
 */
#include "wfkit/Storage/WFTableToDisk.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"
#include "wfkit/Storage/WFTableToDB.h"
#include "wfkit/Storage/WFTableToDiskMetadata.h"

namespace wfkit {

using engine::Directory;
using engine::Json;

namespace {

std::string_view pathOf(TableBackend backend) {
    return engine::nameOf(kTableBackendPaths, backend);
}

/// Whether a value that says something has been replaced, at any depth, by one of another type.
bool isRetyped(const Json& before, const Json& after) {
    // For null, [] and {} `empty` is true, so filling them is no change of type; neither is 1
    // becoming 1.5.
    if (before.empty() || (before.is_number() && after.is_number())) return false;
    if (before.type() != after.type()) return !after.is_null();
    // Only positions present in both lists are compared: [1, "a"] cut to [1] passes, while [1,
    // "a"] turned into [1, 2] counts as retyped.
    for (std::size_t index = 0; before.is_array() && index < std::min(before.size(), after.size()); ++index) {
        if (isRetyped(before[index], after[index])) return true;
    }
    if (!before.is_object()) return false;
    // A field that is gone or has become null does not count; only one that now holds another type
    // does.
    return std::ranges::any_of(before.get_ref<const Json::object_t&>(), [&after](const auto& field) {
        const auto successor = after.find(field.first);
        return successor != after.end() && isRetyped(field.second, *successor);
    });
}

}  // namespace

// The first loop ends before any backend is called, so one table that cannot be kept aside stops
// the whole group unwritten. Tables already kept aside by then have lost their base in `found_`,
// so a retry does not keep them twice.
template <class Changes>
bool WFTableToDisk::store(const Changes& changes) {
    for (const auto& [location, data] : changes) {
        if (!keepIfRetyped(data, location)) {
            lastFault_ = SaveFault::kOther;
            return false;
        }
    }
    std::map<Directory, StorageBackend::Tables> byDirectory;
    for (const auto& [location, data] : changes) {
        const auto& [filename, directory] = location;
        // A failed recording does not stop the write; the location stays out of `recorded_`, so
        // the next store tries again.
        if (!recorded_.contains(location) && metadata_->record(filename, directory, pathOf(config_.primary))) {
            recorded_.insert(location);
        }
        byDirectory[directory].emplace_back(filename, data);
    }
    bool written = true;
    // Each directory gets its own `writeTogether` call, and a failure in one does not stop the
    // rest. The group then waits as a whole, and a retry writes again even the tables that went
    // through.
    for (const auto& [directory, tables] : byDirectory) {
        if (const std::optional<SaveFault> fault = backend(config_.primary).writeTogether(tables, directory)) {
            lastFault_ = *fault;
            written = false;
        }
    }
    return written;
}

WFTableToDisk::WFTableToDisk(const engine::Files& files, ErrorHits& errors, WFTableToDiskConfig config)
    : config_(std::move(config)),
      errors_(errors),
      damaged_(files, errors),
      tableToFile_(files, errors),
      tableToDB_(std::make_unique<WFTableToDB>(files, errors)),
      metadata_(std::make_unique<WFTableToDiskMetadata>(files, errors)) {}

// Defined here because the header only declares the classes that the two unique pointers delete.
WFTableToDisk::~WFTableToDisk() = default;

Json WFTableToDisk::read(std::string_view filename, Directory directory) {
    if (directory == Directory::kResource) return tableToFile_.read(filename, directory);
    const Location location(filename, directory);
    // Held writes are newer than unsaved ones, so they must be looked up first.
    if (const auto held = held_.find(location); held != held_.end()) return held->second;
    for (const Group& unsaved : unsaved_) {
        if (const auto table = unsaved.find(location); table != unsaved.end()) return table->second;
    }

    Json table = readSaved(filename, directory);
    // Only the first read sets the base. A null pointer left by an earlier write or by keeping the
    // table aside also counts as present, so this run's own writes do not become the base.
    if (!found_.contains(location)) found_[location] = std::make_unique<Json>(table);
    return table;
}

Json WFTableToDisk::readSaved(std::string_view filename, Directory directory) {
    // The metadata can be lost on its own, and then the primary still holds the newest data.
    const std::optional<TableBackend> recorded = recordedBackend(filename, directory);
    // Once read, a lost database is there again, and seems to have lost only this table.
    const std::optional<std::string> lost =
        recorded == TableBackend::kWFTableToDB ? tableToDB_->missingDatabase(directory) : std::nullopt;
    if (Json table = backend(recorded.value_or(config_.primary)).read(filename, directory); !table.is_null()) {
        return table;
    }
    if (lost) {
        errors_.send(
            fmt::format("WFTableToDisk: '{}' is missing or empty, although '{}' was saved in it", *lost, filename));
        if (!std::exchange(hasLostSavedGame_, true)) savedGameLost.emit();
    }
    if (recorded) {
        errors_.send(
            fmt::format("WFTableToDisk: read for '{}' failed with saved module '{}'", filename, pathOf(*recorded)));
    }
    return readFallbacks(filename, directory);
}

Json WFTableToDisk::read(std::string_view filename, Directory directory, const DefaultFile& defaultFile) {
    if (Json table = read(filename, directory); !table.is_null()) return table;
    Json table = read(defaultFile.fileName, defaultFile.directory.value_or(Directory::kDocuments));
    if (!table.is_null()) write(table, filename, directory);
    return table;
}

Json WFTableToDisk::readObject(std::string_view filename) {
    Json table = read(filename);
    if (table.is_object()) return table;
    // Null and [] hold nothing worth keeping; a list such as [1] is kept aside before the caller
    // can overwrite it.
    if (!table.empty()) keepAside(table, filename);
    return Json::object();
}

void WFTableToDisk::write(const Json& data, std::string_view filename, Directory directory) {
    engine::require(directory != Directory::kResource,
                    "ERROR : WFTableToDisk : write - the resource directory cannot be written");
    Location location(filename, directory);
    if (togetherDepth_ > 0) {
        // Its backend would refuse it only at the end, where nothing can be refused.
        engine::require(data.is_structured(), "ERROR : WFTableToDisk : write - table to write is nil!");
        // A second write of the same table replaces the first, so the group carries just its last
        // state.
        held_.insert_or_assign(std::move(location), data);
    } else if (unsaved_.empty()) {
        // The usual case, written without a copy.
        const std::array<std::pair<const Location&, const Json&>, 1> change{{{location, data}}};
        // `change` refers to `location`, which may be moved from only after `store` has returned.
        if (!store(change)) unsaved_.push_back({{std::move(location), data}});
        announceIfChanged(false);
    } else {
        submit({{std::move(location), data}});
    }
}

WFTableToDisk::Together::~Together() {
    if (std::uncaught_exceptions() > exceptions_) storage_.isHeldAbandoned_ = true;
    if (--storage_.togetherDepth_ > 0) return;
    // Depth and `held_` are reset before `submit`, so a `savingChanged` handler that writes does
    // not add to the finished group.
    Group held = std::exchange(storage_.held_, {});
    if (std::exchange(storage_.isHeldAbandoned_, false)) {
        if (!held.empty()) storage_.errors_.send("WFTableToDisk: changes cut short by an error were not saved");
        return;
    }
    if (!held.empty()) storage_.submit(std::move(held));
}

void WFTableToDisk::keepAside(const Json& data, std::string_view filename) {
    damaged_.keepContent(filename, Directory::kDocuments, encodeJson(data));
    // With the base gone, the overwrite that follows does not keep the same content a second time.
    found_[{std::string(filename), Directory::kDocuments}].reset();
}

StorageBackend& WFTableToDisk::backend(TableBackend which) {
    if (which == TableBackend::kWFTableToFile) return tableToFile_;
    return *tableToDB_;
}

std::optional<TableBackend> WFTableToDisk::recordedBackend(std::string_view filename, Directory directory) {
    const std::optional<std::string> path = metadata_->usedModulePath(filename, directory);
    if (!path) return std::nullopt;
    const std::optional<TableBackend> recorded = engine::valueOf(kTableBackendPaths, *path);
    // An unknown path is reported and then treated like a missing record: `readSaved` goes to the
    // primary.
    if (!recorded) errors_.send(fmt::format("WFTableToDiskMetadata: Invalid module for '{}': {}", filename, *path));
    return recorded;
}

Json WFTableToDisk::readFallbacks(std::string_view filename, Directory directory) {
    for (const TableBackend fallback : config_.fallback) {
        if (Json table = backend(fallback).read(filename, directory); !table.is_null()) {
            errors_.send(
                fmt::format("WFTableToDisk: fallback for '{}' found with module '{}'", filename, pathOf(fallback)));
            return table;
        }
    }
    return nullptr;
}

/// False when there is something to keep and no room for it, so that the write has to wait.
bool WFTableToDisk::keepIfRetyped(const Json& data, const Location& location) {
    // For a table written before any read this creates a null entry, which passes as nothing to
    // keep.
    std::unique_ptr<Json>& found = found_[location];
    if (!found || !isRetyped(*found, data)) return true;
    try {
        damaged_.keepContent(location.first, location.second, encodeJson(*found));
    } catch (const StorageError& error) {
        errors_.send(error.what());
        return false;
    }
    found.reset();
    return true;
}

void WFTableToDisk::submit(Group group) {
    const bool wasFailing = !unsaved_.empty();
    // A failed group may hold a change that is only sound with this one, so both go out together.
    for (auto unsaved = unsaved_.begin(); unsaved != unsaved_.end();) {
        // With {A, B} and {C} waiting, a new B goes out as {A, new B}: `merge` leaves keys already
        // in the group alone, so the newer table wins. One pass is enough, since no table is in
        // two waiting groups.
        if (std::ranges::any_of(*unsaved, [&group](const auto& table) { return group.contains(table.first); })) {
            group.merge(*unsaved);
            unsaved = unsaved_.erase(unsaved);
        } else {
            ++unsaved;
        }
    }
    if (!store(group)) {
        unsaved_.push_back(std::move(group));
    } else {
        // The other groups are retried only after this one got through; those that fail again
        // stay.
        std::erase_if(unsaved_, [this](const Group& unsaved) { return store(unsaved); });
    }
    announceIfChanged(wasFailing);
}

std::optional<SaveFault> WFTableToDisk::saveFault() const {
    // `lastFault_` keeps its old value after a recovery, so `unsaved_` decides whether it still
    // applies.
    return unsaved_.empty() ? std::nullopt : std::optional(lastFault_);
}

void WFTableToDisk::announceIfChanged(bool wasFailing) {
    // Callers must take `wasFailing` before they change `unsaved_`, or the turn goes unnoticed.
    if (wasFailing != !unsaved_.empty()) savingChanged.emit(saveFault());
}

}  // namespace wfkit

/// The one door through which tables are saved and loaded. Nothing is cached: whoever reads often keeps its table in
/// memory. Look into what comes back with a `JsonView`.
///
/// A read gives null only when it is safe to go on with defaults: nothing was saved, or what was is damaged and has
/// been kept aside. Otherwise it throws `StorageError`, which at start stops the game. A write never throws for the
/// disk's faults: they are reported, the old content stays, and the table is written again with the next save of any
/// table. Saving fails from a write that fails until every change waiting has been written; `savingChanged` tells of
/// each turn between the two.
///
/// An owner takes the default for a field of the wrong type, and sooner or later saves over it. So the first write that
/// changes the type of a field that was read keeps the table aside as it was found.
///
/// Changes that are only sound together, such as a level that is raised and the clock that paid for it, are written
/// inside a `Together`: what it holds back goes out at its end in one transaction of the primary database, so that an
/// end in the middle saves either all of them or none.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Subscription.h"
#include "wfkit/Storage/WFTableToDiskConfig.h"
#include "wfkit/Storage/WFTableToFile.h"

namespace wfkit {

class WFTableToDB;
class WFTableToDiskMetadata;

class WFTableToDisk {
public:
    WFTableToDisk(const engine::Files& files, ErrorHits& errors, WFTableToDiskConfig config = {});
    ~WFTableToDisk();

    engine::Json read(std::string_view filename, engine::Directory directory = engine::Directory::kDocuments);
    engine::Json read(std::string_view filename, engine::Directory directory, const DefaultFile& defaultFile);
    /// For a document of keys: always an object, empty when nothing is saved. A saved list counts as damaged.
    engine::Json readObject(std::string_view filename);
    void write(const engine::Json& data, std::string_view filename,
               engine::Directory directory = engine::Directory::kDocuments);

    /// Holds every write back until it ends. Nests; the outermost one writes. One that an exception ends leaves its
    /// changes half made, so nothing that the outermost holds is written then: the saved data stays as it was.
    class [[nodiscard]] Together {
    public:
        explicit Together(WFTableToDisk& storage) : storage_(storage), exceptions_(std::uncaught_exceptions()) {
            ++storage_.togetherDepth_;
        }
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
        ~Together();

    private:
        WFTableToDisk& storage_;
        /// Those under way when it began: one more at its end is unwinding through it.
        int exceptions_;
    };
    Together together() { return Together(*this); }

    /// Empty while saving works; otherwise why the last attempt failed.
    std::optional<SaveFault> saveFault() const;
    /// Gets `saveFault` when saving starts to fail, and when it works again. A retry that fails again is no change.
    engine::Signal<std::optional<SaveFault>> savingChanged;
    /// Whether this run has found a database missing or empty that the metadata says held tables, and so started
    /// without them; `savedGameLost` tells of it when it is first found.
    bool hasLostSavedGame() const { return hasLostSavedGame_; }
    engine::Signal<> savedGameLost;

    /// For a document that was read, but holds something its owner cannot use and is about to overwrite.
    void keepAside(const engine::Json& data, std::string_view filename);

    /// For resources, and for the few documents that are plain files.
    WFTableToFile& tableToFile() { return tableToFile_; }

private:
    using Location = std::pair<std::string, engine::Directory>;
    /// Tables that are written together or not at all.
    using Group = std::map<Location, engine::Json>;

    StorageBackend& backend(TableBackend which);
    std::optional<TableBackend> recordedBackend(std::string_view filename, engine::Directory directory);
    engine::Json readSaved(std::string_view filename, engine::Directory directory);
    engine::Json readFallbacks(std::string_view filename, engine::Directory directory);
    bool keepIfRetyped(const engine::Json& data, const Location& location);
    /// Writes the group, and with it every group that shares a table with it, and then retries the rest.
    void submit(Group group);
    /// Of a group, or of any range of (location, table) pairs.
    template <class Changes>
    bool store(const Changes& changes);
    void announceIfChanged(bool wasFailing);

    WFTableToDiskConfig config_;
    ErrorHits& errors_;
    DamagedData damaged_;
    WFTableToFile tableToFile_;
    std::unique_ptr<WFTableToDB> tableToDB_;
    std::unique_ptr<WFTableToDiskMetadata> metadata_;
    /// The primary never changes, so each table needs recording only once a run.
    std::set<Location> recorded_;
    /// Each table as this run found it; null once it has been kept aside, or when it was written before any read.
    std::map<Location, std::unique_ptr<engine::Json>> found_;
    /// The writes whose last attempt failed, each group whole. No table is in two of them.
    std::vector<Group> unsaved_;
    /// Of the last write that failed.
    SaveFault lastFault_ = SaveFault::kOther;
    /// The writes of the `Together` that is open.
    Group held_;
    int togetherDepth_ = 0;
    /// An exception ended a `Together` of the one that is open.
    bool isHeldAbandoned_ = false;
    bool hasLostSavedGame_ = false;
};

}  // namespace wfkit

/// Keeps what cannot be read out of harm's way, beside the saved data, as "NAME.damaged-1", "NAME.damaged-2" and so on.
/// Both functions report where it went, and throw `StorageError` when it cannot be kept.
#pragma once

#include "wfkit/Storage/ErrorHits.h"
#include "wfkit/Storage/StorageBackend.h"

namespace wfkit {

class DamagedData {
public:
    DamagedData(const engine::Files& files, ErrorHits& errors) : files_(files), errors_(errors) {}

    /// The table in `text`, which `reader` found under `fileName`. When it is not JSON, or holds values that no reader
    /// takes and are left out, that is reported and the text kept. Null for what is not JSON.
    engine::Json readLeniently(std::string_view reader, std::string_view fileName, engine::Directory directory,
                               std::string_view text) const;
    /// The same content is kept only once. A kept name that holds what cannot be read is passed over.
    void keepContent(std::string_view fileName, engine::Directory directory, std::string_view content) const;
    /// Moves a file that cannot be read out of the way, whatever it is, and says why: `reason`.
    void keepFile(std::string_view fileName, engine::Directory directory, std::string_view reason) const;
    /// Moves a closed database out of the way, and returns its new name.
    std::string keepDatabase(std::string_view fileName, engine::Directory directory) const;

private:
    /// Renames the file to the first kept name that is free, and returns that name. Its journal, `withJournal`, is
    /// given the kept name's journal name first, and keeps its own too.
    std::string moveAside(std::string_view fileName, engine::Directory directory, bool withJournal) const;
    bool isTaken(std::string_view name, engine::Directory directory) const;
    bool isSameFile(std::string_view name, std::string_view other, engine::Directory directory) const;
    void reportKept(std::string_view fileName, const std::string& keptName, engine::Directory directory,
                    std::string_view why = "is damaged") const;

    const engine::Files& files_;
    ErrorHits& errors_;
};

}  // namespace wfkit

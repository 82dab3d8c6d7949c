/// What the two ways of keeping a table have in common. A table is a JSON object or array, read and written whole under
/// a name and a directory.
///
/// "Nothing is saved" and "it could not be read" are never confused, since the first lets defaults take the place of a
/// player's progress. Damaged content is kept aside before a read reports nothing; any other failure throws.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"

namespace wfkit {

inline constexpr std::string_view kDefaultFileName = "data.txt";

/// Saved data exists, or may, but can neither be read nor kept aside. The text is fit to show to the player.
class StorageError : public engine::Error {
public:
    StorageError(std::string_view fileName, std::string_view reason);
};

/// Why a write did not reach the disk, in the terms that the player is told.
enum class SaveFault { kNoRoom, kReadOnly, kLocked, kOther };

/// Of the system's error number.
SaveFault saveFaultOf(int errorNumber);

/// Whether a change is saved at once, or left to the next save, the next suspend or the exit.
enum class Save { kNow, kLater };

/// A table that is copied to the target of a read when that has nothing.
struct DefaultFile {
    std::string fileName{kDefaultFileName};
    /// When absent: the resources for `WFTableToFile`, the documents otherwise.
    std::optional<engine::Directory> directory;
};

class StorageBackend {
public:
    virtual ~StorageBackend() = default;

    /// Null when nothing is saved.
    virtual engine::Json read(std::string_view fileName, engine::Directory directory) = 0;
    /// A failure is reported, leaves the old content and gives false.
    virtual bool write(const engine::Json& table, std::string_view fileName, engine::Directory directory) = 0;

    /// Tables by name, which must outlive the call.
    using Tables = std::vector<std::pair<std::string_view, std::reference_wrapper<const engine::Json>>>;
    /// Where the backend can, either all of them are written or none is. Here each is written on its own. Empty when
    /// all were written; otherwise why one at least keeps its old content.
    virtual std::optional<SaveFault> writeTogether(const Tables& tables, engine::Directory directory);

protected:
    /// Why the last `write` that gave false failed, where the backend can tell.
    virtual SaveFault lastWriteFault() const { return SaveFault::kOther; }
};

}  // namespace wfkit

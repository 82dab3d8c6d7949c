/*
 * Reads, changes and obstructs the files that the library keeps in a device's documents folder.
 * Plain files go through `engine::Files`, and table contents through a database connection that
 * `query` opens for a single call. `holdReading` and `lock` instead return their connection, whose
 * open transaction holds back others for as long as the caller keeps it. `FullDisk` works on the
 * whole process, by limiting the size of files.
 */
#include "support/wfkit/SavedFiles.h"

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace support {

std::vector<std::string> SavedFiles::names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(device_.paths.documents)) {
        names.push_back(entry.path().filename());
    }
    // A directory is listed in no particular order, so tests could not compare the names without
    // this.
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> SavedFiles::read(const std::string& fileName) const {
    return engine::Files(device_.paths).read(fileName, engine::Directory::kDocuments);
}

void SavedFiles::write(const std::string& fileName, const std::string& content) const {
    engine::Files(device_.paths).write(fileName, engine::Directory::kDocuments, content);
}

std::optional<std::string> SavedFiles::row(const std::string& tableName) const {
    const auto rows = query(kTables, "SELECT content FROM tabletodb WHERE file = ?", {tableName});
    return rows.empty() ? std::nullopt : rows.front()["content"].text();
}

void SavedFiles::setRow(const std::string& tableName, const std::string& content) const {
    // `RETURNING` makes the update give a row for each one it changed, so an empty result means
    // that the table has no row yet.
    const auto changed =
        query(kTables, "UPDATE tabletodb SET content = ? WHERE file = ? RETURNING id", {content, tableName});
    engine::require(!changed.empty(), tableName + " has never been saved");
}

std::vector<wfkit::SqlRow> SavedFiles::query(const std::string& fileName, std::string_view sql,
                                             const wfkit::SqlValues& values) const {
    return wfkit::Database(path(fileName)).query(sql, values);
}

std::pair<std::string, std::string> SavedFiles::cutShortTransaction() const {
    const engine::Files files(device_.paths);
    const std::string path = files.resolve("cut-short.db", engine::Directory::kTemporary);
    const auto contentOf = [&](const std::string& name) {
        return files.read(name, engine::Directory::kTemporary).value();
    };
    wfkit::Database database(path);
    database.execute("CREATE TABLE pages (id INTEGER PRIMARY KEY, content CHAR)");
    // Fifty rows of 900 characters are 45,000 bytes, far more than a cache of one page can hold.
    for (int row = 0; row < 50; ++row)
        database.execute("INSERT INTO pages (content) VALUES (?)", {std::string(900, 'a')});
    // A cache of one page makes SQLite write the journal out, and then the database, before the end.
    database.execute("PRAGMA cache_size = 1");
    database.execute("BEGIN");
    database.execute("UPDATE pages SET content = ?", {std::string(900, 'b')});
    // Both files are read while the transaction is open, as the rollback would restore the
    // database and do away with the journal.
    std::pair<std::string, std::string> cutShort(contentOf("cut-short.db"), contentOf("cut-short.db-journal"));
    database.execute("ROLLBACK");
    database.close();
    // The next call creates the table `pages` again, which would fail if the file were still
    // there.
    std::filesystem::remove(path);
    return cutShort;
}

std::uint32_t SavedFiles::commits(const std::string& fileName) const {
    // SQLite's file change counter is the four bytes at offset 24. A missing file, or one shorter
    // than 24 bytes, makes this throw.
    const std::string header = read(fileName).value().substr(24, 4);
    std::uint32_t count = 0;
    // The counter is stored with its highest byte first: 0, 0, 1, 2 gives 1 * 256 + 2 = 258. The
    // cast keeps bytes from 128 up from turning negative and filling the higher bits.
    for (const char byte : header) count = (count << 8) | static_cast<std::uint8_t>(byte);
    return count;
}

std::unique_ptr<wfkit::Database> SavedFiles::holdReading(const std::string& fileName) const {
    auto database = std::make_unique<wfkit::Database>(path(fileName));
    database->execute("BEGIN");
    // `BEGIN` alone takes no lock. The first read takes a shared one, which the transaction then
    // keeps.
    database->query("SELECT * FROM sqlite_master");
    return database;
}

std::unique_ptr<wfkit::Database> SavedFiles::lock(const std::string& fileName) const {
    auto database = std::make_unique<wfkit::Database>(path(fileName));
    // Takes the lock at once, without waiting for a first read or write.
    database->execute("BEGIN EXCLUSIVE");
    return database;
}

// The signal is ignored before the limit is set, because a write beyond the limit would otherwise
// kill the process instead of failing. Only the soft limit is lowered to 4 bytes: a process
// without privileges could not raise the hard one again.
FullDisk::FullDisk() : formerHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &formerLimit_);
    const rlimit limit{.rlim_cur = 4, .rlim_max = formerLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    // The limit is lifted first, so that at no moment it applies while the signal can kill.
    setrlimit(RLIMIT_FSIZE, &formerLimit_);
    std::signal(SIGXFSZ, formerHandler_);
}

}  // namespace support

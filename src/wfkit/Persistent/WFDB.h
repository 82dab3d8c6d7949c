/// The library's own database, "data.db" in the documents directory, for the products database, the alerts and
/// `WFSettingsDB`. The file does not exist until one of them opens it.
#pragma once

#include "engine/io/Files.h"
#include "wfkit/Persistent/PersistentSQLite.h"

namespace wfkit {

class WFDB {
public:
    static constexpr std::string_view fileName = "data.db";

    explicit WFDB(const engine::Files& files);

    const std::string& path() const { return path_; }
    /// For declaring persistent classes.
    PersistentSQLite& layer() { return layer_; }
    /// The shared connection, opened when needed. Ask for it each time: any of its users may close it.
    Database& db() { return layer_.open(path_); }

    /// Replaces the database by a copy of another file. Throws, and changes nothing, when that cannot be read.
    void copyDefaultDB(engine::Directory srcFolder, std::string_view srcFile);

private:
    const engine::Files& files_;
    std::string path_;
    PersistentSQLite layer_;
};

}  // namespace wfkit

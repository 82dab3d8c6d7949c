/// While it lives, every database that the process opens goes through SQLite's own files of the system, and what SQLite
/// changes in them is added to a log: each file it creates, each write, truncation and sync, and each deletion. A
/// journal's first sync also syncs its folder, as SQLite has the system do, so that the journal is sure to be found.
///
///     support::DiskLog log;
///     const support::RecordingVfs recording(log);
///
/// Databases opened while it lives must be closed before it goes.
#pragma once

#include <memory>

#include "support/wfkit/DiskLog.h"

namespace support {

class RecordingVfs {
public:
    explicit RecordingVfs(DiskLog& log);
    RecordingVfs(const RecordingVfs&) = delete;
    RecordingVfs& operator=(const RecordingVfs&) = delete;
    ~RecordingVfs();

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace support

/// Keeps a table as the JSON text of one file: the fallback of `WFTableToDisk`, and the reader of the JSON resources.
/// A write goes to a file beside the target, is read back, and only then replaces the target.
#pragma once

#include "wfkit/Storage/DamagedData.h"

namespace wfkit {

class WFTableToFile final : public StorageBackend {
public:
    WFTableToFile(const engine::Files& files, ErrorHits& errors)
        : files_(files), errors_(errors), damaged_(files, errors) {}

    /// A resource that cannot be read or is not JSON is reported and gives null; it never throws.
    engine::Json read(std::string_view fileName, engine::Directory directory = engine::Directory::kDocuments) override;
    engine::Json read(std::string_view fileName, engine::Directory directory, const DefaultFile& defaultFile);
    bool write(const engine::Json& table, std::string_view fileName,
               engine::Directory directory = engine::Directory::kDocuments) override;

private:
    SaveFault lastWriteFault() const override { return saveFaultOf(lastErrorNumber_); }

    std::optional<std::string> readText(std::string_view fileName, engine::Directory directory);
    bool writeText(std::string_view text, std::string_view fileName, engine::Directory directory);
    bool replaceText(std::string_view text, std::string_view fileName, engine::Directory directory);
    bool readsBackAs(std::string_view text, std::string_view fileName, engine::Directory directory);
    /// Reports "Failed to `what`" with the system's error, and returns the error's text.
    std::string reportFailure(std::string_view what, int code);

    const engine::Files& files_;
    ErrorHits& errors_;
    DamagedData damaged_;
    /// Of the last failure reported.
    int lastErrorNumber_ = 0;
};

}  // namespace wfkit

#include "wfkit/Persistent/WFDB.h"

#include <fmt/format.h>

namespace wfkit {

WFDB::WFDB(const engine::Files& files) : files_(files), path_(files.resolve(fileName, engine::Directory::kDocuments)) {}

void WFDB::copyDefaultDB(engine::Directory srcFolder, std::string_view srcFile) {
    const std::optional<std::string> content = files_.read(srcFile, srcFolder);
    engine::require(content.has_value(), fmt::format("ERROR : WFDB : copyDefaultDB - '{}' not found", srcFile));
    // An open connection would go on using the file that is replaced.
    layer_.close(path_);
    files_.write(fileName, engine::Directory::kDocuments, *content);
}

}  // namespace wfkit

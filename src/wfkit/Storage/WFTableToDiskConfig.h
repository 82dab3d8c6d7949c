/// Which backends `WFTableToDisk` uses.
#pragma once

#include <vector>

#include "engine/core/EnumNames.h"

namespace wfkit {

enum class TableBackend { kWFTableToDB, kWFTableToFile };

/// As the metadata database holds them.
inline constexpr engine::EnumName<TableBackend> kTableBackendPaths[] = {
    {TableBackend::kWFTableToDB, "wfkit.WFTableToDB"},
    {TableBackend::kWFTableToFile, "wfkit.WFTableToFile"},
};

struct WFTableToDiskConfig {
    /// Takes every write.
    TableBackend primary = TableBackend::kWFTableToDB;
    /// Read in order when the backend that wrote a table last has nothing.
    std::vector<TableBackend> fallback{TableBackend::kWFTableToFile};

    /// For a build without this record: plain files are easier to look into in the simulator.
    static WFTableToDiskConfig defaults(bool simulator) {
        return {.primary = simulator ? TableBackend::kWFTableToFile : TableBackend::kWFTableToDB};
    }
};

}  // namespace wfkit

/*
 * Prints a list of values one by one, each behind a label and its position from 1, and copies the
 * plain ones to a file. The level methods all pass through log, which drops the values unless the
 * config is in debug; customPrint does not ask.
 */
#include "wfkit/Core/WFLogger.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/PrintTable.h"
#include "wfkit/Core/WFUtil.h"

namespace wfkit {
namespace {

constexpr engine::EnumName<LogLevel> kLabels[] = {{LogLevel::kLoggerInfo, "INFO"},
                                                  {LogLevel::kLoggerWarning, "WARNING"},
                                                  {LogLevel::kLoggerError, "ERROR"},
                                                  {LogLevel::kLoggerCritical, "CRITICAL"}};

}  // namespace

void WFLogger::log(LogLevel level, Values values) {
    if (config_.debug) customPrint(engine::nameOf(kLabels, level), values);
}

void WFLogger::log(std::string_view text) {
    info({text});
}

void WFLogger::customPrint(std::string_view label, Values values) {
    engine::Log& console = runtime_.log();
    console.print("");
    for (int position = 1; const engine::Json& value : values) {
        if (value.is_null()) break;
        const std::string prefix = fmt::format("{}:{}: ", label, position++);
        if (value.is_structured()) {
            console.print(prefix);
            printTable(console, value);
        } else {
            console.print(prefix + toString(value));
            // The file gets the bare text, without the label and position shown on the console.
            appendToFile(toString(value));
        }
    }
}

// A failed write becomes a console line, so that logging does not throw into its caller. The line
// bypasses customPrint, which would try the file again.
void WFLogger::appendToFile(std::string_view line) {
    try {
        runtime_.files().append("log.txt", engine::Directory::kDocuments, fmt::format("{}\n", line));
    } catch (const std::exception& error) {
        runtime_.log().print(fmt::format("WARNING : WFLogger : customPrint - {}", error.what()));
    }
}

}  // namespace wfkit

/// A logger for debug builds: it prints each value and keeps all but tables in "log.txt" among the documents. In a
/// release build it does nothing.
///
///     logger.info({"day ended", day, record});
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {
class Runtime;
}

namespace wfkit {

struct ConfigWF;

enum class LogLevel { kLoggerInfo, kLoggerDebug = kLoggerInfo, kLoggerWarning, kLoggerError, kLoggerCritical };

class WFLogger {
public:
    /// Those after a null are left out.
    using Values = std::initializer_list<engine::Json>;

    WFLogger(engine::Runtime& runtime, const ConfigWF& config) : runtime_(runtime), config_(config) {}

    void info(Values values) { log(LogLevel::kLoggerInfo, values); }
    void warning(Values values) { log(LogLevel::kLoggerWarning, values); }
    void error(Values values) { log(LogLevel::kLoggerError, values); }
    void log(LogLevel level, Values values);
    /// As info.
    void log(std::string_view text);

    /// Prints under any label, in a release build too.
    void customPrint(std::string_view label, Values values);

private:
    void appendToFile(std::string_view line);

    engine::Runtime& runtime_;
    const ConfigWF& config_;
};

}  // namespace wfkit

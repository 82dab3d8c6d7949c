/// A scratch directory and an environment that are put back after each test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "support/engine/EngineTest.h"

namespace support {

class DesktopTest : public EngineTest {
protected:
    DesktopTest() {
        setVariable("XDG_DATA_HOME", scratch / "data");
        setVariable("XDG_CACHE_HOME", scratch / "cache");
        // A start clears the temporary folders of runs that have ended, and the tests' are here.
        setVariable("TMPDIR", scratch);
    }
    ~DesktopTest() override {
        for (const auto& [name, value] : before_) assign(name, value);
    }

    void setVariable(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        before_.try_emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        assign(name, value);
    }

    std::string write(const std::string& name, std::string_view content) const {
        std::ofstream(scratch / name) << content;
        return scratch / name;
    }

    /// The text of what `action` throws.
    static std::string complaint(const std::function<void()>& action) {
        try {
            action();
        } catch (const engine::Error& error) {
            return error.what();
        }
        return "nothing was thrown";
    }

    const std::filesystem::path scratch = device.paths.temporary;

private:
    static void assign(const std::string& name, const std::optional<std::string>& value) {
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> before_;
};

}  // namespace support

/// A build's version code. It is saved as the text that the build settings hold and ordered as a number, so that "12"
/// comes after "9".
#pragma once

#include <string>

#include "wfkit/Core/JsonView.h"

namespace engine {
class Runtime;
}

namespace wfkit {

struct VersionCode {
    /// "0" without build settings.
    static VersionCode ofBuild(engine::Runtime& runtime);
    /// From a text or a number.
    static std::optional<VersionCode> read(JsonView saved);

    /// 0 for a text that is no number.
    double number() const;
    bool operator<(const VersionCode& other) const { return number() < other.number(); }

    std::string text = "0";
};

}  // namespace wfkit

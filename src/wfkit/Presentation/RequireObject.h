/// For a builder that cannot do without a part.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"

namespace wfkit {

/// What `build` makes. When that fails or makes nothing, throws `failure` with the cause on a second line.
template <class Build>
std::shared_ptr<engine::DisplayObject> requireObject(const Build& build, std::string_view failure) {
    try {
        std::shared_ptr<engine::DisplayObject> object = build();
        engine::require(object != nullptr, "no image was made");
        return object;
    } catch (const std::exception& error) {
        throw engine::Error(std::string(failure) + "\n" + error.what());
    }
}

}  // namespace wfkit

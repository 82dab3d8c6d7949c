/*
 * Turns a sheet's JSON description into frames and a map from names to frame numbers, and derives
 * a sheet's two paths from one stem. The constructor reads everything first and then checks it,
 * throwing on the first fault, so a finished object holds no frame outside its sheet and no name
 * without a frame.
 */
#include "wfkit/Core/SheetInfo.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace wfkit {

using engine::Json;

namespace {

engine::SheetFrame parseFrame(const Json& frame) {
    const auto trim = [&](const char* key) {
        // An absent trim field is allowed and stays empty, but one that is present must be a
        // number: even null throws.
        return frame.contains(key) ? std::optional(frame.at(key).get<double>()) : std::nullopt;
    };
    return {.x = frame.at("x"),
            .y = frame.at("y"),
            .width = frame.at("width"),
            .height = frame.at("height"),
            .sourceX = trim("sourceX"),
            .sourceY = trim("sourceY"),
            .sourceWidth = trim("sourceWidth"),
            .sourceHeight = trim("sourceHeight")};
}

bool liesInside(const engine::SheetFrame& frame, const engine::SheetLayout& sheet) {
    // Touching the edge is allowed: on a sheet 100 wide, a frame at x 60 may be 40 wide but not
    // 41. Empty frames are refused.
    return frame.x >= 0 && frame.y >= 0 && frame.width > 0 && frame.height > 0 &&
           frame.x + frame.width <= sheet.sheetContentWidth && frame.y + frame.height <= sheet.sheetContentHeight;
}

}  // namespace

SheetInfo::SheetInfo(const Json& description) {
    try {
        const Json& sheet = description.at("sheet");
        sheet_.sheetContentWidth = sheet.at("sheetContentWidth");
        sheet_.sheetContentHeight = sheet.at("sheetContentHeight");
        // The order must be kept, because `frameIndex` refers to frames by their position.
        for (const Json& frame : sheet.at("frames")) sheet_.frames.push_back(parseFrame(frame));
        for (const auto& [name, index] : description.at("frameIndex").items()) frameIndex_[name] = index;
    } catch (const Json::exception& error) {
        // Missing keys and wrong types arrive as the JSON library's exceptions, and leave as the
        // engine's own error type.
        throw engine::Error(std::string("not a sheet description: ") + error.what());
    }

    for (const engine::SheetFrame& frame : sheet_.frames) {
        engine::require(liesInside(frame, sheet_), "a frame lies outside its sheet");
    }
    for (const auto& [name, index] : frameIndex_) {
        // Indexes count from 1: with three frames, 1 to 3 pass while 0 and 4 throw.
        if (index < 1 || index > std::ssize(sheet_.frames)) throw engine::Error("\"" + name + "\" names no frame");
    }
}

std::optional<int> SheetInfo::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex_.find(name);
    return found == frameIndex_.end() ? std::nullopt : std::optional(found->second);
}

SheetPaths SheetPaths::of(std::string_view stem) {
    SheetPaths paths{.imageSheet = std::string(stem) + ".png", .sheetInfo = std::string(stem)};
    // Just the description's path is dotted; the image keeps its slashes.
    std::ranges::replace(paths.sheetInfo, '/', '.');
    return paths;
}

}  // namespace wfkit

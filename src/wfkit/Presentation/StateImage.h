/// A picture that shows one frame of a sheet for each state: a lamp, a lid, a rating star.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/display/Image.h"
#include "wfkit/Core/ImageSheets.h"

namespace wfkit {

template <class State>
class StateImage : public engine::Image {
public:
    /// Shows any one of the states until it is given one. Throws for a frame that the sheet does not hold.
    StateImage(engine::Runtime& runtime, const Sheet& sheet, const std::map<State, std::string>& frameNames)
        : Image(runtime, sheet.imageSheet, 1) {
        for (const auto& [state, name] : frameNames) {
            const std::optional<int> frame = sheet.sheetInfo->getFrameIndex(name);
            engine::require(frame.has_value(), "ERROR : WFStyle : newStateImage - cant find image " + name);
            frames_.emplace(state, *frame);
        }
        if (!frames_.empty()) setFrameIndex(frames_.begin()->second);
    }

    /// A state that the picture does not know changes nothing.
    void setImageState(const State& state) {
        if (!frames_.contains(state)) return;
        setFrameIndex(frames_.at(state));
        imageState_ = state;
    }
    const std::optional<State>& imageState() const { return imageState_; }

private:
    std::map<State, int> frames_;
    std::optional<State> imageState_;
};

}  // namespace wfkit

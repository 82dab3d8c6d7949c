/// A level as a line of stars or pips: at level n the first n are full and the rest empty.
#pragma once

#include <optional>
#include <vector>

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Presentation/Styles.h"

namespace wfkit {

struct LevelIndicatorParams {
    struct Level {
        ImageSource emptyImage, fullImage;
    };
    /// The step between markers, or on an axis with a `width` or `height` the distance from the first to the last.
    struct Offset {
        double x = 0;
        double y = 0;
        std::optional<double> width, height;
    };

    std::vector<Level> levels;
    Offset offset;
    int initialLevel = 1;
};

class WFLevelIndicator : public engine::Group {
public:
    class Marker : public engine::Group {
    public:
        Marker(const Context& context, const LevelIndicatorParams::Level& level);

        void setFull(bool full);
        bool isFull() const { return full_.isVisible; }

    private:
        DisplayObject& empty_;
        DisplayObject& full_;
    };

    WFLevelIndicator(const Context& context, const LevelIndicatorParams& params);

    void setLevel(int level);
    const std::vector<Marker*>& markers() const { return markers_; }

private:
    std::vector<Marker*> markers_;
};

}  // namespace wfkit

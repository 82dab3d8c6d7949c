/// How the content area lies on the screen: whole and centred, with extra content showing on the longer axis. It is
/// fixed at launch.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Art drawn `factor` times as large, in files with `suffix` before the extension, used from `minimumScale` up.
struct ArtVariant {
    std::string suffix;
    double minimumScale = 1;
    double factor = 1;
};

struct ContentConfig {
    /// Held upright. On a screen that is wider than high, the two change places.
    Size size{320, 480};
    std::vector<ArtVariant> artVariants;
};

struct Screen {
    static Screen fit(const ContentConfig& config, Size pixels);

    /// The content area, whose top left corner is the origin.
    Size content;
    /// What can be seen, in content coordinates; from 4:3 to 16:9.
    Bounds visible;
    /// Pixels per content unit at launch.
    double scale = 1;
    std::vector<ArtVariant> artVariants;

    Vec2 center() const { return visible.center(); }
    /// Where `visible` lies on a surface of this size: centred, as large as fits, on whole pixels from the top left.
    Bounds viewport(Size pixels) const;
    /// From a point on such a surface to content coordinates.
    Vec2 toContent(Vec2 pixel, Size pixels) const;
};

}  // namespace engine

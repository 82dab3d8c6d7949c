/// A native "+1" button over the stage. The desktop has none.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/device/Plugins.h"

namespace engine {

class PlusOneButtons : public Plugin {
public:
    static constexpr std::string_view kName = "WFNGooglePlus";

    virtual void init(const std::string& packageId) = 0;
    /// `corner` is the top left one, in native pixels. Tells whether the button shows.
    virtual bool createPlusOneButton(Vec2 corner, int size, int annotationType) = 0;
    virtual void removePlusOneButton() = 0;
};

}  // namespace engine

/// A group that knows which of its parts a colour is meant for.
#pragma once

#include "engine/core/Geometry.h"

namespace wfkit {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual void setFillColor(engine::Color color) = 0;
};

}  // namespace wfkit

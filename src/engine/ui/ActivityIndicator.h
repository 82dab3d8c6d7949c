/// The look of waiting: a ring of dots that turns about its origin.
#pragma once

#include "engine/display/Group.h"

namespace engine {

class ActivityIndicator final : public Group {
public:
    explicit ActivityIndicator(Runtime& runtime);
};

}  // namespace engine

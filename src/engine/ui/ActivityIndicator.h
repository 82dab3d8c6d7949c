/// The look of waiting: a small panel about its origin, with a turning ring of dots.
#pragma once

#include "engine/display/Group.h"

namespace engine {

class ActivityIndicator final : public Group {
public:
    explicit ActivityIndicator(Runtime& runtime);
};

}  // namespace engine

/// Where printed lines go: standard error on the desktop, a list in tests.
#pragma once

#include <string_view>

namespace engine {

class Log {
public:
    virtual ~Log() = default;
    virtual void print(std::string_view line) = 0;
};

}  // namespace engine

/// The one source of chance. The same seed gives the same draws on every platform.
#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t value = 0) { seed(value); }
    void seed(std::uint64_t value) { state_ = value; }

    /// In [0, 1).
    double real() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    /// In [low, high).
    double real(double low, double high) { return low + (high - low) * real(); }
    /// From `low` to `high`, both included; `low` when the range is empty.
    int integer(int low, int high) {
        return high <= low ? low : static_cast<int>(low + static_cast<std::int64_t>(real() * (1.0 + high - low)));
    }
    /// One element of a range that is not empty.
    template <class Range>
    const auto& pick(const Range& range) {
        return *std::next(std::begin(range), integer(0, static_cast<int>(std::size(range)) - 1));
    }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_ = 0;
};

}  // namespace engine

// The seeded generator behind every shuffle. Its sequence is fixed by its
// own arithmetic (splitmix64), not by the standard library, so a seed gives
// the same shuffle on every compiler and machine.
#pragma once

#include <cstdint>

namespace lk {

class Random {
public:
    static constexpr uint64_t kDefaultSeed = 0x4c41544348ull;  // "LATCH"

    explicit Random(uint64_t seed = kDefaultSeed) : state_(seed) {}
    void seed(uint64_t s) { state_ = s; }
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(unit() * n); }  // [0, n)

private:
    uint64_t state_;
};

}  // namespace lk

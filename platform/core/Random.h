#pragma once

#include <cstdint>

namespace plat {

// A seeded source of random picks. The process has one (Default()), seeded
// from the clock at start unless a seed is given (tests, the --seed flag),
// so a run with a seed picks the same every time. The sequence for a seed is
// the same on every platform and build.
class Random {
public:
    explicit Random(uint64_t seed) { Seed(seed); }

    static Random& Default();
    // Reseeds the default source.
    static void SetSeed(uint64_t seed) { Default().Seed(seed); }

    void Seed(uint64_t seed);
    // An index from 0 up to, not including, count; -1 when count is 0 or less.
    int Index(int count);
    // A whole number from min up to, not including, max; min when max <= min.
    int Range(int min, int max);
    // A number from min to max (uniform; max itself is not drawn).
    float Range(float min, float max);
    // A number from 0 up to, not including, 1.
    double Next01();

private:
    uint64_t Next();
    uint64_t state_[4] = {};
};

}  // namespace plat

/*
 * Turns a 64-bit seed into a repeatable sequence of picks. Seed fills the four state words, Next
 * steps them and yields 64 raw bits, and the bounded picks scale Next01 to their range. One draw
 * uses up one step, while an empty range returns early and uses none.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <cmath>

namespace plat {

namespace {
// splitmix64, to spread a seed over the generator's state.
uint64_t SplitMix(uint64_t* x) {
    // Advances the caller's x, so repeated calls from Seed give different words.
    uint64_t z = (*x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random& Random::Default() {
    static Random source(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}

void Random::Seed(uint64_t seed) {
    for (auto& s : state_) s = SplitMix(&seed);
}

// xoshiro256**
uint64_t Random::Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
double Random::Next01() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

int Random::Index(int count) {
    if (count <= 0) return -1;
    int i = static_cast<int>(Next01() * count);
    return i < count ? i : count - 1;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first: INT_MAX - INT_MIN would overflow an int.
    long long span = static_cast<long long>(max) - min;
    long long i = static_cast<long long>(Next01() * static_cast<double>(span));
    if (i >= span) i = span - 1;
    return static_cast<int>(min + i);
}

float Random::Range(float min, float max) {
    // Written negated so that a NaN bound also returns min.
    if (!(max > min)) return min;
    float v = static_cast<float>(min + (static_cast<double>(max) - min) * Next01());
    return v < max ? v : std::nextafter(max, min);  // rounding to float may reach max
}

}  // namespace plat

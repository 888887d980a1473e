#pragma once

#include <cstdint>

namespace engine::ink {

// The Park-Miller generator (multiplier 48271) that compiled stories' RANDOM and shuffles were
// tested with, so a given seed picks the same branches here as it did for the writers.
class Prng {
public:
    explicit Prng(int64_t seed) {
        seed_ = seed % kModulus;
        if (seed_ <= 0) seed_ += kModulus - 1;
    }
    int32_t Next() {
        seed_ = seed_ * 48271 % kModulus;
        return static_cast<int32_t>(seed_);
    }

private:
    static constexpr int64_t kModulus = 2147483647;
    int64_t seed_;
};

}  // namespace engine::ink

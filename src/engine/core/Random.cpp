#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 gen(std::random_device{}());
    return gen;
}

std::deque<double>& Scripted() {
    static std::deque<double> draws;
    return draws;
}

}  // namespace

double Random::Next() {
    auto& scripted = Scripted();
    if (!scripted.empty()) {
        double d = scripted.front();
        scripted.pop_front();
        return d < 0 ? 0 : (d >= 1 ? std::nextafter(1.0, 0.0) : d);
    }
    return std::generate_canonical<double, 53>(Generator());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    double span = static_cast<double>(max) - static_cast<double>(min);
    int result = min + static_cast<int>(std::floor(Next() * span));
    return result >= max ? max - 1 : result;
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Inclusive of max: scale by the closed unit interval.
    double d = Next() / std::nextafter(1.0, 0.0);
    float result = static_cast<float>(min + (static_cast<double>(max) - min) * d);
    return Mathf::Clamp(result, min, max);
}

float Random::value() { return Range(0.f, 1.f); }

Vector2 Random::insideUnitCircle() {
    double angle = Next() * 2 * Mathf::kPI;
    double radius = std::sqrt(Next());
    return {static_cast<float>(radius * std::cos(angle)),
            static_cast<float>(radius * std::sin(angle))};
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

void Random::Script(std::initializer_list<double> draws) {
    Scripted().insert(Scripted().end(), draws.begin(), draws.end());
}

void Random::ClearScript() { Scripted().clear(); }

double Random::DrawFor(int result, int min, int max) {
    if (max <= min) return 0;
    return (result - min + 0.5) / (static_cast<double>(max) - min);
}

}  // namespace engine

#pragma once
// The game's one random generator. The engine is the standard 64-bit Mersenne Twister, whose
// output the standard fixes; the mappings to ranges are our own, so a seed gives the same game
// with every standard library.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    void seed(std::uint64_t value) { engine_.seed(value); }
    // A whole number in [low, high], both included; low when high < low.
    std::int64_t intInRange(std::int64_t low, std::int64_t high);
    // A real number in [0, 1).
    double real();
    // A real number in [low, high).
    double realInRange(double low, double high) { return low + (high - low) * real(); }

private:
    std::mt19937_64 engine_{5489u};
};

Random& random();

}  // namespace engine

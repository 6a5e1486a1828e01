#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace MorvaTest::Traces
{
// Standard normal values from the engine of the standard (its sequence is fixed), by Box-Muller, so that a seed
// gives one trace on every standard library.
class GaussianNoise
{
public:
    explicit GaussianNoise(uint32_t seed) : m_engine(seed) {}
    double Next()
    {
        constexpr double kTwoPi = 6.283185307179586;
        const double u1 = (double(m_engine()) + 0.5) / 4294967296.0;
        const double u2 = (double(m_engine()) + 0.5) / 4294967296.0;
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(kTwoPi * u2);
    }

private:
    std::mt19937 m_engine;
};
}  // namespace MorvaTest::Traces

#include "Position/Source/Position/MapMatching/Matcher/Emission.h"

#include <cmath>

namespace Position::MapMatching
{
namespace
{
constexpr double kDefaultSigma = 5.0;
constexpr double kLogDefaultSigma = 1.6094379124341003;
// ln(2 pi) in single precision, as the model was fitted.
constexpr double kLogTwoPi = 1.8378769159317017;

double Emission(double distance, double sigma, double logSigma)
{
    const double z = distance / sigma;
    return -0.5 * (kLogTwoPi + z * z) - logSigma;
}
}  // namespace

double EmissionLogProbability(double distance)
{
    return Emission(distance, kDefaultSigma, kLogDefaultSigma);
}

double EmissionLogProbability(double distance, units::length::meter_t accuracy)
{
    const double sigma = accuracy.value();
    // A fix of unknown accuracy would otherwise make every candidate of it NaN, and no chain could pass it.
    if (!(sigma > 0.0) || !std::isfinite(sigma))
        return EmissionLogProbability(distance);
    return Emission(distance, sigma, std::log(sigma));
}
}  // namespace Position::MapMatching

#include "Position/Source/Position/MapMatching/Matcher/MatchingConfidence.h"

#include <cmath>

namespace Position::MapMatching
{
namespace
{
// A Laplace density times the prior of its class; factor is 1 / (2 x scale).
struct LaplaceClass
{
    double prior;
    double factor;
    double location;
    double scale;

    double Weight(double x) const { return prior * factor * std::exp(-std::fabs(x - location) / scale); }
};

constexpr LaplaceClass kValidMatching{0.696774, 30.037246185269733, 0.005986, 0.016646};
constexpr LaplaceClass kInvalidMatching{0.303226, 1.0906742984782911, 0.054385, 0.458432};
}  // namespace

double MatchingConfidence(double traceLength, double matchedLength)
{
    // In single precision, as the classifier was fitted.
    const float x = std::log(static_cast<float>(matchedLength)) - std::log(static_cast<float>(traceLength));
    if (!std::isfinite(x))
        return 0.0;
    const double valid = kValidMatching.Weight(x);
    const double invalid = kInvalidMatching.Weight(x);
    if (valid > invalid)
        return valid / (valid + invalid);
    return 1.0 - invalid / (valid + invalid);
}
}  // namespace Position::MapMatching

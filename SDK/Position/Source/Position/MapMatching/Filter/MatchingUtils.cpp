/*
 * Bounds the search radii and measures distances and sampling intervals for the matcher and the
 * trace filter.
 */
#include "Position/Source/Position/MapMatching/Filter/MatchingUtils.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Position::MapMatching::Utils
{
namespace
{
constexpr double kMinRadius = 16.0;
constexpr double kMaxRadius = 256.0;
}  // namespace

void ExpandRadius(std::vector<units::length::meter_t>& radii, double factor)
{
    for (auto& radius : radii)
    {
        const double expanded = radius.value() * factor;
        // NaN needs its own branch because std::max and std::min would pass it through here. With
        // a factor of 2, a radius of 5 m gives 16 m and one of 200 m gives 256 m.
        radius = units::length::meter_t(std::isnan(expanded) ? kMinRadius
                                                             : std::min(std::max(expanded, kMinRadius), kMaxRadius));
    }
}

double HaversineDistance(const Library::DOUBLEPOSITION& a, const Library::DOUBLEPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

int32_t GetMedianSampleTime(const std::vector<Library::Timestamp::Runtime_t>& timeStamps)
{
    if (timeStamps.size() < 2)
        return 0;
    std::vector<int32_t> intervals;
    intervals.reserve(timeStamps.size() - 1);
    for (size_t i = 1; i < timeStamps.size(); ++i)
        intervals.push_back(timeStamps[i] - timeStamps[i - 1]);
    // Intervals of 1000, 5000, 900 and 1200 give index 2, so 1200; one long pause hardly moves the
    // result.
    const auto median = intervals.begin() + static_cast<std::ptrdiff_t>(intervals.size() / 2);
    std::nth_element(intervals.begin(), median, intervals.end());
    return *median;
}
}  // namespace Position::MapMatching::Utils

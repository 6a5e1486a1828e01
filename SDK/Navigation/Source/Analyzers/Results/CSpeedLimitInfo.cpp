/*
 * Builds and compares speed limit records and decides whether the vehicle is speeding. Speeds are
 * held in metres per second; the factor 3.6 takes the vehicle speeds to km/h for the comparison
 * and the tolerance of the settings, which is in km/h, back to metres per second. The comparison
 * mixes exact tests with a 1 % margin for the distance, so equality is not transitive and a record
 * does not suit as a key.
 */
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Navigation
{
namespace
{
constexpr double kKmhPerMetrePerSecond = 3.6;
constexpr double kHighestWatchedLimit = 50.0;  // m/s, 180 km/h

bool SpeedsEqualInKmh(double a, double b)
{
    a *= kKmhPerMetrePerSecond;
    b *= kKmhPerMetrePerSecond;
    // The margin is relative to the larger speed, about 2.2e-14 at 100 km/h, so only rounding
    // noise is forgiven. Two zeros are equal because the test is <=.
    return std::fabs(a - b) <= std::max(std::fabs(a), std::fabs(b)) * std::numeric_limits<double>::epsilon();
}

bool ConditionsEqual(const std::vector<MapReader::ConditionSpeed>& a, const std::vector<MapReader::ConditionSpeed>& b)
{
    // Given both ends, std::equal returns false for lists of different length instead of reading
    // past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const MapReader::ConditionSpeed& x, const MapReader::ConditionSpeed& y)
                      { return x.m_eCondition == y.m_eCondition && x.m_speed.value() == y.m_speed.value(); });
}
}  // namespace

CSpeedLimitInfo::CSpeedLimitInfo(Library::SpeedT<double> currentLimit, Library::SpeedT<double> vehicleSpeed,
                                 bool inCity, ECountrySignage signage, ESpeedUnits units,
                                 Library::SpeedT<double> nextLimit, double nextLimitDistance,
                                 Library::LONGPOSITION nextLimitPosition)
    : m_currentLimit(currentLimit), m_vehicleSpeed(vehicleSpeed), m_bInCity(inCity), m_eCountrySignage(signage),
      m_eSpeedUnits(units), m_nextLimit(nextLimit), m_nextLimitDistance(nextLimitDistance),
      m_nextLimitPosition(nextLimitPosition)
{
}

bool CSpeedLimitInfo::operator==(const CSpeedLimitInfo& other) const
{
    return m_currentLimit.value() == other.m_currentLimit.value() &&
           SpeedsEqualInKmh(m_vehicleSpeed.value(), other.m_vehicleSpeed.value()) &&
           m_eCountrySignage == other.m_eCountrySignage && m_eSpeedUnits == other.m_eSpeedUnits &&
           m_nextLimit.value() == other.m_nextLimit.value() &&
           DistancesWithinOnePercent(m_nextLimitDistance, other.m_nextLimitDistance) &&
           m_nextLimitPosition == other.m_nextLimitPosition && m_bInCity == other.m_bInCity &&
           ConditionsEqual(m_conditionalSpeeds, other.m_conditionalSpeeds);
}

bool CSpeedLimitInfo::IsSpeeding() const
{
    const double limit = m_currentLimit.value();
    // Written as a negated range so that a NaN limit, which fails both comparisons, also ends
    // here.
    if (!(limit > 0.0 && limit < kHighestWatchedLimit))
        return false;
    const CWarningSettings& settings = Root::CSingleton<CWarningSettings>::ref();
    const int tolerance = m_bInCity ? settings.m_speedLimitInCity.load() : settings.m_speedLimit.load();
    // With a limit of 13.89 m/s (50 km/h) and a tolerance of 5, the bound is 13.89 + 1.39 = 15.28
    // m/s, or 55 km/h; driving at exactly the bound is not speeding.
    return m_vehicleSpeed.value() > limit + tolerance / kKmhPerMetrePerSecond;
}
}  // namespace Navigation

#pragma once

#include "Navigation/Source/Analyzers/Results/CWarningInfo.h"

#include "MapReader/Source/MapReader/MapObjects/RoadConditions.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Speed.h"

#include <cstdint>
#include <vector>

namespace Navigation
{
// The speed limit of the vehicle's road, the next different limit ahead and the vehicle's speed, all in metres per
// second whatever the map's units; a limit of 0 means the road has none. The default record is the empty one.
//
//   const CSpeedLimitInfo info(limit, speed, /*inCity=*/true, CSpeedLimitInfo::RestOfWorld, CSpeedLimitInfo::Kmh,
//                              nextLimit, 180.0, nextPosition);
//   if (info.IsSpeeding()) ...
class CSpeedLimitInfo : public CWarningInfo
{
public:
    enum ECountrySignage : int32_t
    {
        RestOfWorld = 0,
        America = 1,
    };
    enum ESpeedUnits : int32_t
    {
        Kmh = 0,
        Mph = 1,
    };

    CSpeedLimitInfo() = default;
    // Metres for the distance; no conditional limits.
    CSpeedLimitInfo(Library::SpeedT<double> currentLimit, Library::SpeedT<double> vehicleSpeed, bool inCity,
                    ECountrySignage signage, ESpeedUnits units, Library::SpeedT<double> nextLimit,
                    double nextLimitDistance, Library::LONGPOSITION nextLimitPosition);

    // Limits exactly (a NaN is never equal), vehicle speeds in km/h within the double epsilon, signage, units, the
    // next-limit distance within 1 %, its position, the city flag and the conditional limits in order.
    bool operator==(const CSpeedLimitInfo& other) const;
    bool operator!=(const CSpeedLimitInfo& other) const { return !(*this == other); }

    // Only for a limit above 0 and below 180 km/h: faster than the limit plus the tolerance of the settings (in a
    // city or elsewhere).
    bool IsSpeeding() const;

    Library::SpeedT<double> m_currentLimit{0.0};
    Library::SpeedT<double> m_vehicleSpeed{0.0};
    bool m_bInCity = false;
    ECountrySignage m_eCountrySignage = RestOfWorld;
    ESpeedUnits m_eSpeedUnits = Kmh;
    Library::SpeedT<double> m_nextLimit{0.0};
    double m_nextLimitDistance = 0.0;
    Library::LONGPOSITION m_nextLimitPosition;
    // Limits of the vehicle's road that hold only under a further condition, in the road's order.
    std::vector<MapReader::ConditionSpeed> m_conditionalSpeeds;
};
}  // namespace Navigation

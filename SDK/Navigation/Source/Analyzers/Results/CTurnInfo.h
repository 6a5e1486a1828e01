#pragma once

#include "Navigation/Source/Analyzers/Results/CWarningInfo.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Speed.h"

#include <cstdint>
#include <vector>

namespace Navigation
{
// One turn of the road ahead: its shape, the speed recommended for it (set when the turn is dangerous) and its
// distance from the vehicle. A merged turn is several successive turns taken as one, their parts, angles and lengths
// added up.
//
//   const CTurnInfo turn(position, CTurnInfo::Right, 65.0f, 40.0f, 35.0f, speed, 2, false, 180.0, points);
//   turn.GetDangerTurnType();   // 2
class CTurnInfo : public CWarningInfo
{
public:
    enum EDirection : int32_t
    {
        Left = 0,
        Right = 1,
    };

    CTurnInfo() = default;
    // Metres for distance, degrees for angle; the distance from the start is left to the turn search.
    CTurnInfo(Library::LONGPOSITION position, EDirection direction, float angle, float length, float radius,
              Library::SpeedT<double> speed, unsigned int parts, bool merged, double distance,
              std::vector<Library::LONGPOSITION> geometry);

    // Direction, then angle, length and radius exactly (a NaN is never equal), speed exactly, parts, merged, and the
    // distance by unit equality; position, distance from start and geometry take no part.
    bool operator==(const CTurnInfo& other) const;
    bool operator!=(const CTurnInfo& other) const { return !(*this == other); }

    // 0 up to 20 degrees, 1 up to 50, 2 up to 70, 3 beyond; each bound belongs to the lower level.
    int32_t GetDangerTurnType() const;

    Library::LONGPOSITION m_position;
    EDirection m_eDirection = Left;
    float m_angle = 0.0f;
    float m_length = 0.0f;
    float m_radius = 0.0f;
    Library::SpeedT<double> m_speed{0.0};
    uint32_t m_parts = 0;
    bool m_bMerged = false;
    double m_distance = 0.0;
    // Trajectory metres where the search for this turn started; written by the turn search only, 0 until then.
    double m_distanceFromStart = 0.0;
    std::vector<Library::LONGPOSITION> m_geometry;
};
}  // namespace Navigation

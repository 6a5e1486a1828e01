/*
 * Decides when two instruction records count as the same announcement. Distances and accuracy may
 * differ by rounding noise, while the other compared fields, speed among them, must match exactly.
 */
#include "Audio/Source/Audio/Instructions/CInstructionData.h"

#include <cfloat>
#include <cmath>

namespace Audio
{
namespace
{
// The first test accepts two zeros, for which the relative bound is itself zero. Otherwise the
// tolerance grows with the values: around 100 it is about 4.4e-14, so 100 and 100.001 differ. A
// NaN compares unequal even to itself.
bool Nearly(double a, double b)
{
    const double difference = std::fabs(a - b);
    return difference < DBL_MIN || difference < std::fabs(a + b) * DBL_EPSILON;
}
}  // namespace

bool CInstructionData::operator==(const CInstructionData& other) const
{
    // The signpost vectors stand near the end, so a different phase or junction settles the result
    // before their texts are compared.
    return m_eSoundFlag == other.m_eSoundFlag && m_eVehicle == other.m_eVehicle && m_pJunction == other.m_pJunction &&
           m_nLeftStreetCount == other.m_nLeftStreetCount && m_nRightStreetCount == other.m_nRightStreetCount &&
           Nearly(m_dLeftStreetDistance, other.m_dLeftStreetDistance) &&
           Nearly(m_dRightStreetDistance, other.m_dRightStreetDistance) && m_pNextJunction == other.m_pNextJunction &&
           Nearly(m_dJunctionDistance, other.m_dJunctionDistance) &&
           Nearly(m_dNextJunctionDistance, other.m_dNextJunctionDistance) &&
           Nearly(m_dJunctionsGap, other.m_dJunctionsGap) && m_nNextLeftStreetCount == other.m_nNextLeftStreetCount &&
           m_nNextRightStreetCount == other.m_nNextRightStreetCount && m_dSpeed == other.m_dSpeed &&
           m_gpsPosition == other.m_gpsPosition && m_roadPosition == other.m_roadPosition &&
           m_bNoSignal == other.m_bNoSignal && m_vehicleHeading == other.m_vehicleHeading &&
           m_routeHeading == other.m_routeHeading && Nearly(m_dAccuracy, other.m_dAccuracy) &&
           m_lanes == other.m_lanes && m_vecSignpostRoadNumbers == other.m_vecSignpostRoadNumbers &&
           m_vecSignposts == other.m_vecSignposts && m_bShort == other.m_bShort;
}
}  // namespace Audio

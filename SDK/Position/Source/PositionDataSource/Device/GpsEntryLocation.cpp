/*
 * Builds a CLocation from one platform record, testing the flags of position, altitude and course,
 * while accuracy, speed and both times are taken as they come.
 */
#include "Position/Source/PositionDataSource/Device/GpsEntryLocation.h"

#include "PAL/Device/CGpsDataEntry.h"

namespace Position
{
CLocation GpsEntryLocation(const CGpsDataEntry& entry, double speedFactor)
{
    // Longitude goes first.
    const Library::DOUBLEPOSITION position = entry.m_bPositionValid
                                                 ? Library::DOUBLEPOSITION(entry.m_dLongitude, entry.m_dLatitude)
                                                 : Library::DOUBLEPOSITION::Invalid;
    const double altitude = entry.m_bAltitudeValid ? static_cast<double>(entry.m_fAltitude) : 0.0;
    const Library::Heading course =
        entry.m_bCourseValid ? Library::Heading(static_cast<float>(entry.m_dCourse)) : Library::Heading::Invalid;
    // A speed of 36 km/h with speedFactor 2 gives 2 * 36 / 3.6 = 20 m/s; with the default factor
    // it gives 10 m/s.
    return CLocation(position, units::length::meter_t(altitude), units::length::meter_t(entry.m_dAccuracy), course,
                     Library::SpeedT<double>(speedFactor * entry.m_dSpeed / 3.6),
                     Library::Timestamp::Runtime_t::FromNumber(static_cast<int>(entry.m_dwTick)),
                     Library::Timestamp::MorvaUtc_t::FromNumber(static_cast<int>(entry.m_dwTime)));
}
}  // namespace Position

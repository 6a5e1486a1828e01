// Feeds arbitrary text to the NMEA reader as a GPS receiver's output: it must take or refuse the sentences without
// crashing, and a value it marks valid is a finite number.
#include "PAL/Device/CGpsDataEntry.h"
#include "PAL/Device/NmeaParser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CGpsDataEntry entry;
    NmeaParser::ParseData(std::string(reinterpret_cast<const char*>(data), size), entry);
    const bool finite =
        (!entry.m_bPositionValid || (std::isfinite(entry.m_dLatitude) && std::isfinite(entry.m_dLongitude))) &&
        (!entry.m_bCourseValid || std::isfinite(entry.m_dCourse)) &&
        (!entry.m_bAltitudeValid || std::isfinite(entry.m_fAltitude)) && std::isfinite(entry.m_dSpeed) &&
        std::isfinite(entry.m_dAccuracy);
    if (!finite)
        std::abort();
    return 0;
}

/*
 * Unpacks the 32-bit time words of a road into text offsets, direction codes and speeds, and
 * converts a time to the road's local time. The functions keep no state, so each result depends on
 * the arguments alone.
 */
#include "MapReader/Source/MapReader/Road/RoadTimeWords.h"

#include "MapReader/Source/MapReader/MMFMapTimes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace MapReader::RoadTimeWords
{
std::vector<uint32_t> Filled(const RoadFerryOffsets& offsets, RoadFerryOffsets::EEntry first,
                             RoadFerryOffsets::EEntry last)
{
    const auto begin = offsets.m_arrEntries.begin() + first;
    // last is inclusive, hence the + 1. Filled entries behind an unset one are not returned.
    const auto end = std::find(begin, offsets.m_arrEntries.begin() + last + 1, RoadFerryOffsets::kUnset);
    return std::vector<uint32_t>(begin, end);
}

int32_t DirectionTextOffset(uint32_t word)
{
    return static_cast<int32_t>(word & 0x03FFFFFF);
}

int8_t DirectionCode(uint32_t word)
{
    // For the word 0x08000123 this gives 2, and DirectionTextOffset gives 0x123.
    return static_cast<int8_t>((word >> 26) & 3);
}

ERoadDirection DirectionOfCode(int8_t code)
{
    static constexpr ERoadDirection kByCode[] = {BothWays, AlongGeometry, AgainstGeometry, Closed};
    return kByCode[code & 3];
}

int32_t SpeedTextOffset(uint32_t word)
{
    return static_cast<int32_t>(word & 0x003FFFFF);
}

Library::SpeedT<double> Speed(uint32_t word)
{
    const uint32_t code = (word >> 22) & 31;
    // The two scales meet at 130: code 26 gives 5 * 26 = 130 and code 27 gives 270 - 130 = 140.
    // The division by 3.6 turns km/h into m/s, so code 10 is 50 km/h or about 13.9 m/s.
    const double kilometresPerHour = code <= 26 ? 5.0 * code : 10.0 * code - 130.0;
    return Library::SpeedT<double>(kilometresPerHour / 3.6);
}

ConditionSpeed::ECondition ConditionOf(uint32_t fuzzyDomain)
{
    if (fuzzyDomain == CMMFMapTimes::kNoFuzzyDomain)
        return ConditionSpeed::TimeDomain;
    if (fuzzyDomain > ConditionSpeed::LastFuzzyDomain - ConditionSpeed::FirstFuzzyDomain)
        throw std::logic_error("Unhandled enum type");
    return static_cast<ConditionSpeed::ECondition>(ConditionSpeed::FirstFuzzyDomain + fuzzyDomain);
}

int64_t LocalTime(uint32_t time, bool useDst, double offsetMinutes, const CMMFMapTimes& daylight)
{
    const auto shifted = [time](double minutes)
    { return static_cast<int64_t>(time) + static_cast<int64_t>(std::trunc(minutes * 60.0)); };
    // The daylight-saving rule speaks of the road's standard time.
    if (useDst && daylight.IsInTimeIntervalAtLocalTime(shifted(offsetMinutes)))
        offsetMinutes += daylight.GetOffsetMinutes();
    return shifted(offsetMinutes);
}

int64_t LocalTimeInZone(uint32_t time, uint8_t zone, const CMMFMapTimes& daylight)
{
    // Zone byte 0x34 is 52 quarter hours: 52 * 15 - 720 = 60 minutes, so time 1000 becomes 4600.
    // 0xB4 has the same offset with daylight saving considered.
    return LocalTime(time, (zone & 0x80) != 0, (zone & 0x7F) * 15.0 - 720.0, daylight);
}
}  // namespace MapReader::RoadTimeWords

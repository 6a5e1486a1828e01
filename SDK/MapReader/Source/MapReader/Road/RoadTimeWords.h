#pragma once

#include "Library/Source/Math/Speed.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/RoadConditions.h"
#include "MapReader/Source/MapReader/Road/RoadFerryOffsets.h"

#include <cstdint>
#include <vector>

namespace MapReader
{
class CMMFMapTimes;

// The time words of a road's side data.
//
//   direction word  bits 0-25 offset of the time-domain text in the name file, bits 26-27 direction code
//   speed word      bits 0-21 offset of the condition text in the multilingual name table, bits 22-26 speed code s:
//                   5 * s km/h up to 26, 10 * s - 130 km/h from 27 (140 to 180)
namespace RoadTimeWords
{
// The words of entries first..last up to the first unset one.
std::vector<uint32_t> Filled(const RoadFerryOffsets& offsets, RoadFerryOffsets::EEntry first,
                             RoadFerryOffsets::EEntry last);

int32_t DirectionTextOffset(uint32_t word);
int8_t DirectionCode(uint32_t word);
ERoadDirection DirectionOfCode(int8_t code);

int32_t SpeedTextOffset(uint32_t word);
Library::SpeedT<double> Speed(uint32_t word);

// The condition of a parsed domain's fuzzy domain; std::logic_error for one the map format does not know.
ConditionSpeed::ECondition ConditionOf(uint32_t fuzzyDomain);

// The road's local time: time plus offsetMinutes, plus the daylight-saving shift when useDst and daylight holds
// at the road's standard time, in whole seconds cut toward zero; for CMMFMapTimes::IsInTimeIntervalAtLocalTime.
int64_t LocalTime(uint32_t time, bool useDst, double offsetMinutes, const CMMFMapTimes& daylight);
// The same in the zone of a time-zone byte (bits 0-6 quarter hours from UTC-12:00, bit 7 daylight saving).
int64_t LocalTimeInZone(uint32_t time, uint8_t zone, const CMMFMapTimes& daylight);
}  // namespace RoadTimeWords
}  // namespace MapReader

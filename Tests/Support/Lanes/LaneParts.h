#pragma once

#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Parts of the lane computation made in memory, as its reading phase would hand them over: a chain of route roads,
// each ending at a junction with side roads, every road with its lanes, directions, dividers and connection arrays.
//
//   Navigation::LanesAnalyzerCompute::LanesVector parts = MorvaTest::LanePartsFromBytes(data, size);
//   Navigation::LanesAnalyzerCompute(nullptr, nullptr).ComputeFromParts(parts, roads);
namespace MorvaTest
{
// A road object of the map reader, of no loaded map: its id is offset in "mco" at level 0.
std::shared_ptr<MapReader::IRoadExtended> LaneTestRoad(int32_t offset, std::vector<Library::LONGPOSITION> points,
                                                       MapReader::CRoadFerryAttribute attributes = {});

// 1 to 6 parts read from the bytes (missing bytes read as 0): the same bytes always give equal parts. Lane numbers
// stay below 7 and lanes per road below 6; an array may list no road, which the computation refuses.
Navigation::LanesAnalyzerCompute::LanesVector LanePartsFromBytes(const uint8_t* data, size_t size);
// Parts and road records of their own, equal to the given ones: the computation changes its parts in place.
Navigation::LanesAnalyzerCompute::LanesVector CopyLaneParts(const Navigation::LanesAnalyzerCompute::LanesVector& parts);
// 256 bytes drawn from the seed, and the parts they make.
std::vector<uint8_t> RandomLaneBytes(uint32_t seed);
Navigation::LanesAnalyzerCompute::LanesVector RandomLaneParts(uint32_t seed);
}  // namespace MorvaTest

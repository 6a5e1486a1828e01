#pragma once

#include "Support/Traces/GroundTruthTrace.h"
#include "Support/Traces/TraceDriver.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <vector>

namespace MorvaTest::Traces
{
// Drives over the built Monaco (MorvaTest::Monaco()) with the true road of every fix: open drives between places,
// a tunnel gap, a stop at a light, a U-turn on a two-way road and a stretch along a road with another beside it.
// The same traces on every run.
std::vector<GroundTruthTrace> MonacoTraces();

// The map road id of a network road of Monaco ("mco", level 0).
MapReader::CObjectId MonacoRoadId(uint32_t road);

// The roads of a network path as legs, each road's points in driving order.
std::vector<DriveLeg> MonacoLegs(const std::vector<uint32_t>& roads, const std::vector<bool>& reversed,
                                 ECondition condition = ECondition::Open);
}  // namespace MorvaTest::Traces

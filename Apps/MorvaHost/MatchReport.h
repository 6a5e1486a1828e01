#pragma once

#include "Position/Source/Position/MapMatching/MissingRoads/FindMissingRoads.h"
#include "Position/Source/Position/MapMatching/Trace/TraceMatching.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// What the host says of a matched trace: each stretch that was matched, the roads driven over it in order with the
// fixes matched to each, and the stretches before, between and after them that no road explains.
namespace MorvaHost
{
struct ReportedRoad
{
    MapReader::CObjectId id;
    // The first and last fix matched to the road; none for a road driven between two fixes.
    std::optional<uint32_t> firstFix;
    std::optional<uint32_t> lastFix;
};

struct ReportedStretch
{
    uint32_t firstFix = 0;
    uint32_t lastFix = 0;
    size_t matchedFixes = 0;  // the fixes between them without any road near are left out
    double confidence = 0.0;
    // Chains of roads that meet, in driving order, a road once however many fixes were matched to it; a stretch has
    // more than one chain only where the network joins two of its matched roads by no path.
    std::vector<std::vector<ReportedRoad>> chains;

    size_t RoadCount() const;
};

struct UnexplainedStretch
{
    uint32_t firstFix = 0;
    uint32_t lastFix = 0;
};

struct MatchReport
{
    size_t fixes = 0;
    std::vector<ReportedStretch> stretches;
    std::vector<UnexplainedStretch> unexplained;
};

// The report of a trace of that many fixes from its stretches (in trace order, their nodes' indices the fixes') and
// the roads driven through each stretch's nodes (Position::MapMatching::CompleteRoads), one entry per stretch.
MatchReport ReportMatching(size_t fixes, const Position::MapMatching::TraceMatchings& stretches,
                           const std::vector<Position::MapMatching::RoadGroups>& driven);
}  // namespace MorvaHost

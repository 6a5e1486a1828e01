// Feeds arbitrary bytes, as 1 to 6 junctions with lanes, directions, dividers, connections and geometry, to the
// phases of the lane computation after its read: it must end, or refuse a connection that lists no road with its
// std::logic_error; highlight only lanes of the route roads, never the lanes of the parts or of leaving roads; and
// give the same roads when run again on the same parts.
#include "Support/Lanes/LaneParts.h"

#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace
{
using Navigation::CRouteRoadData;
using Navigation::LanesAnalyzerCompute;

bool AnyHighlighted(const std::vector<CLaneInfo>& lanes)
{
    for (const CLaneInfo& lane : lanes)
    {
        if (lane.IsHighlighted())
            return true;
    }
    return false;
}

// The roads, or nothing when the parts were refused.
bool Run(const uint8_t* data, size_t size, std::vector<CRouteRoadData>& roads)
{
    const LanesAnalyzerCompute::LanesVector parts = MorvaTest::LanePartsFromBytes(data, size);
    try
    {
        LanesAnalyzerCompute(nullptr, nullptr).ComputeFromParts(parts, roads);
    }
    catch (const std::logic_error& error)
    {
        if (std::strcmp(error.what(), "outside the vector range") != 0)
            std::abort();
        return false;
    }
    for (const auto& part : parts)
    {
        for (const auto& road : part->m_roads)
        {
            for (uint32_t lane = 0; lane < road->m_conectivity.GetLanesCount(); ++lane)
            {
                if (road->m_conectivity.GetLane(lane).IsHighlighted())
                    std::abort();
            }
        }
    }
    for (const CRouteRoadData& road : roads)
    {
        if (road.m_routeLanes.size() != road.m_lanes.size())
            std::abort();
        for (const Navigation::CRoadData& leaving : road.m_leavingRoads)
        {
            if (AnyHighlighted(leaving.m_lanes))
                std::abort();
        }
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<CRouteRoadData> first;
    std::vector<CRouteRoadData> second;
    const bool computed = Run(data, size, first);
    if (Run(data, size, second) != computed || first.size() != second.size())
        std::abort();
    for (size_t k = 0; k < first.size(); ++k)
    {
        if (first[k] != second[k] || first[k].m_lanes.size() != second[k].m_lanes.size())
            std::abort();
        for (size_t lane = 0; lane < first[k].m_lanes.size(); ++lane)
        {
            if (first[k].m_lanes[lane].GetLaneData() != second[k].m_lanes[lane].GetLaneData() ||
                first[k].m_lanes[lane].GetFormingEnding() != second[k].m_lanes[lane].GetFormingEnding())
                std::abort();
        }
    }
    // Every road shown has a highlighted lane: the clearing rules hold.
    for (const CRouteRoadData& road : first)
    {
        if (!AnyHighlighted(road.m_lanes))
            std::abort();
    }
    return 0;
}

#include "MorvaHost/MatchReport.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <stdexcept>

namespace MorvaHost
{
namespace
{
// The roads of the chains, each repeat of a road in a row taken once, with the fixes of the stretch's nodes: every
// node's road is in the chains in the nodes' order (FindMissingRoads), so each node lies on the next road of its id.
std::vector<std::vector<ReportedRoad>> Chains(const Position::MapMatching::TraceMatchings::value_type& stretch,
                                              const Position::MapMatching::RoadGroups& groups)
{
    std::vector<std::vector<ReportedRoad>> chains;
    size_t node = 0;
    for (const std::vector<MapReader::CObjectId>& group : groups)
    {
        std::vector<ReportedRoad> chain;
        for (const MapReader::CObjectId& id : group)
        {
            if (chain.empty() || !(chain.back().id == id))
                chain.push_back({id, std::nullopt, std::nullopt});
            ReportedRoad& road = chain.back();
            while (node < stretch.nodes.size() && stretch.nodes[node]->GetRoadData()->GetId() == id)
            {
                road.firstFix = road.firstFix.value_or(stretch.indices[node]);
                road.lastFix = stretch.indices[node];
                ++node;
            }
        }
        chains.push_back(std::move(chain));
    }
    if (node != stretch.nodes.size())
        throw std::logic_error("the roads driven miss a matched road");
    return chains;
}
}  // namespace

size_t ReportedStretch::RoadCount() const
{
    size_t count = 0;
    for (const std::vector<ReportedRoad>& chain : chains)
        count += chain.size();
    return count;
}

MatchReport ReportMatching(size_t fixes, const Position::MapMatching::TraceMatchings& stretches,
                           const std::vector<Position::MapMatching::RoadGroups>& driven)
{
    if (driven.size() != stretches.size())
        throw std::invalid_argument("one list of roads driven per stretch");
    MatchReport report;
    report.fixes = fixes;
    uint32_t explainedUpTo = 0;  // the fixes before it lie in a stretch or in an unexplained one
    for (size_t i = 0; i < stretches.size(); ++i)
    {
        const auto& stretch = stretches[i];
        ReportedStretch reported;
        reported.firstFix = stretch.indices.front();
        reported.lastFix = stretch.indices.back();
        reported.matchedFixes = stretch.indices.size();
        reported.confidence = stretch.confidence;
        reported.chains = Chains(stretch, driven[i]);
        if (reported.firstFix > explainedUpTo)
            report.unexplained.push_back({explainedUpTo, reported.firstFix - 1});
        explainedUpTo = reported.lastFix + 1;
        report.stretches.push_back(std::move(reported));
    }
    if (fixes > explainedUpTo)
        report.unexplained.push_back({explainedUpTo, static_cast<uint32_t>(fixes - 1)});
    return report;
}
}  // namespace MorvaHost

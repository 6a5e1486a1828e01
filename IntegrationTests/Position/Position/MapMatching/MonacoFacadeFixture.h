#pragma once

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Position/Position/MapMatching/TestCandidate.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/RoutingGraph/MonacoGraphFixture.h"

#include <memory>
#include <vector>

namespace PositionTest
{
// The built Monaco with its decoded graph (which also leaves its junctions in the map reader's cache), searched
// through the engine's search module, or its position module when the fixture asks for it.
class MonacoFacadeFixture : public MorvaTest::MonacoGraphFixture
{
protected:
    using Candidate = Position::MapMatching::FacadeImpl::Candidate;

    explicit MonacoFacadeFixture(Context::EngineOptions options = {.modules = {Context::EModule::Search}})
        : MonacoGraphFixture(std::move(options))
    {
    }

    // The engine's reverse geocoder and map reader, looked up at each read: the fixture's facade is made before
    // the engine.
    Position::MapMatching::FacadeMapAccess MonacoAccess() const
    {
        return {[this](const Library::LONGPOSITION& position, const Search::ISDKReverseGeocoder::SelectionsQuery& query)
                { return ReverseGeocoder().GetSelectionsAsync(position, query); },
                [this](const MapReader::CAdjacentBufferStart& start) { return Facade().GetAdjacentElements(start); },
                Library::CThreadPoolManager::CommonThreadPool()};
    }

    // The nearest road at a point between the two junctions of every stride-th edge of the graph.
    std::vector<Candidate> SampleCandidates(size_t stride)
    {
        std::vector<Library::DOUBLEPOSITION> positions;
        for (uint32_t j = 0; j + 1 < m_graph.firstEdge.size(); ++j)
        {
            for (uint32_t e = m_graph.firstEdge[j]; e < m_graph.firstEdge[j + 1]; ++e)
            {
                if (e % stride != 0)
                    continue;
                const Library::LONGPOSITION a = m_graph.junctions[j].position;
                const Library::LONGPOSITION b = m_graph.junctions[m_graph.edges[e].to].position;
                positions.emplace_back((a.lX * 2.0 + b.lX) / 3.0, (a.lY * 2.0 + b.lY) / 3.0);
            }
        }
        Library::CFuture<Position::MapMatching::FacadeImpl::Candidates> asked = m_facade.GetCandidatesInRange(
            positions, std::vector<units::length::meter_t>(positions.size(), units::length::meter_t(32.0)));
        AwaitInTime(asked);
        std::vector<Candidate> nearest;
        for (const auto& list : asked.GetValue())
        {
            if (!list.empty())
                nearest.push_back(list.front().node);
        }
        return nearest;
    }

    // The first candidate on a road of the direction with at least four points.
    Candidate OnRoad(const std::vector<Candidate>& candidates, MapReader::ERoadDirection direction)
    {
        for (const Candidate& candidate : candidates)
        {
            const auto road = candidate->GetRoadData();
            if (road->GetDirectionOfTraffic() == direction && road->GetGeometry()->size() >= 4)
                return candidate;
        }
        return nullptr;
    }

    // A candidate at the middle of segment k of the road (from point k - 1 to point k).
    static Candidate AtSegment(const Candidate& on, int32_t k, double along = 0.5)
    {
        const MapReader::RoadGeometry& geometry = *on->GetRoadData()->GetGeometry();
        const Library::LONGPOSITION a = geometry[k - 1];
        const Library::LONGPOSITION b = geometry[k];
        const Library::LONGPOSITION at(static_cast<int32_t>(a.lX + (b.lX - a.lX) * along),
                                       static_cast<int32_t>(a.lY + (b.lY - a.lY) * along));
        return PositionTest::TestCandidate::Make(on->GetRoadData(), at, k);
    }

    Position::MapMatching::FacadeImpl m_facade{MonacoAccess()};
};
}  // namespace PositionTest

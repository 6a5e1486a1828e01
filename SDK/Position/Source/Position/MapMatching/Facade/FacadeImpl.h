#pragma once

#include "Position/Source/Position/MapMatching/Facade/FacadeMapAccess.h"
#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"
#include "Position/Source/Position/MapMatching/NetworkDistance/NodeKey.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/CLRUCache.h"
#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include <cstddef>
#include <memory>
#include <tuple>
#include <vector>

namespace Position::MapMatching
{
// The data facade over the reverse geocoder and the routing graph, with bounded caches of candidates and of
// network distances. Safe for concurrent use; each owner holds its own instance.
//
//   auto facade = std::make_shared<Position::MapMatching::FacadeImpl>(FacadeMapAccess::Over(reverse, reader,
//                                                                  pool));
//   // The future may outlive the facade.
//   facade->GetCandidatesInRange(positions, radii).Then(..., Library::InlineExecutor());
class FacadeImpl : public virtual IDataFacade<Search::IReverseSearchResult::Handle, MapReader::CObjectId>
{
public:
    using Candidate = Search::IReverseSearchResult::Handle;
    using NodeKey = MapMatching::NodeKey;

    // Who is matched. A walker walks on walkways too, and along every road both ways, as walkers' routes go.
    enum class Mover
    {
        Vehicle,
        Walker,
    };

    // The radius a candidate entry was searched with, then the roads found, nearest first.
    using CandidateEntry = std::tuple<units::length::meter_t, std::vector<Candidate>>;
    using CandidateCache = Root::Concurrency::CLRUCache<Library::LONGPOSITION, std::shared_ptr<const CandidateEntry>>;
    using DistanceCache = Root::Concurrency::CLRUCache<NodeKeyPair, std::shared_ptr<const CachedDistance>>;

    static constexpr size_t kCandidateCapacity = 300;
    static constexpr size_t kDistanceCapacity = 500;

    // Reads no map data.
    explicit FacadeImpl(FacadeMapAccess access, Mover mover = Mover::Vehicle);
    FacadeImpl(const FacadeImpl&) = delete;
    FacadeImpl& operator=(const FacadeImpl&) = delete;
    ~FacadeImpl() override;

    Library::CFuture<Candidates> GetCandidatesInRange(const std::vector<Library::DOUBLEPOSITION>& positions,
                                                      const std::vector<units::length::meter_t>& radii) override;
    // Where the candidates are made of the reads, and where work over this facade belongs.
    Library::IExecutor& Pool() const { return m_access.pool; }

    using IDataFacade::GetNetworkDistance;
    Distance GetNetworkDistance(const Candidate& from, const Candidate& to, units::length::meter_t limit) override;
    Distance GetNetworkDistance(const Candidate& from, const Candidate& to, units::length::meter_t limit,
                                LackingReads& lacking) override;

    Library::Heading GetSnapCourse(const Candidate& from, const Candidate& to,
                                   Library::Heading measured) const override;

    double GetMapMatchingMaxSpeed() const override { return 350.0 / 3.6; }
    double GetWeightMultiplier() const override { return 10.0; }

    // A network distance with whether it is final: a search that lacked map data not yet at hand gives the best
    // it found, which the caches do not keep.
    struct Searched
    {
        Distance distance;
        bool complete = true;
        LackingReads lacking;  // of an answer that is not final
    };
    // The answer without the distance cache: closed roads, two candidates on one road (a small step back on a
    // one-way road standing still), else the graph search.
    Searched GetNetworkDistanceCore(const Candidate& from, const Candidate& to, double limit);
    // The graph search from each end of the first candidate's road that traffic may leave by, through the
    // junction cache.
    Searched FindPathDistance(const Candidate& from, const Candidate& to, double limit);
    // Metres along the candidate's road from one of its end points to it; 0 for a node that is neither end.
    static double GetDistanceFromNode(const Library::LONGPOSITION& node, const Candidate& candidate);

private:
    Searched FindPathFromEnd(const Candidate& from, const Candidate& to, bool lastPoint, double limit);
    // The directions the mover may go along the road now.
    MapReader::ERoadDirection DirectionOf(const MapReader::IRoadExtended& road) const;

    FacadeMapAccess m_access;
    const Mover m_mover;
    // Shared with the candidate continuations, which may finish after the facade is gone.
    std::shared_ptr<CandidateCache> m_pCandidates;
    DistanceCache m_distances;
    DistanceCache m_junctions;
};
}  // namespace Position::MapMatching

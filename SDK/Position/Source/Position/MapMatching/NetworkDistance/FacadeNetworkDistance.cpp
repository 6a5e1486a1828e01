// The network-distance half of the data facade: the distance cache, the same-road cases and the graph search
// from each end of the first candidate's road through the junction cache.
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"

#include "Position/Source/Position/MapMatching/NetworkDistance/ShortestPathSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

namespace Position::MapMatching
{
namespace
{
using Distance = FacadeImpl::Distance;
using Geometry = MapReader::RoadGeometry;

// Two fixes' errors along the road differ by sqrt(2) times the default emission sigma of 5 m; a candidate up to two
// of those behind the one before on a one-way road is taken as standing still rather than as a trip round the block.
constexpr double kStandingStillSlack = 2.0 * 1.4142135623730951 * 5.0;

double H(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

// The candidate's road geometry when the candidate lies on one of its segments, else null.
std::shared_ptr<const Geometry> SnappedGeometry(const FacadeImpl::Candidate& candidate)
{
    if (!candidate)
        return nullptr;
    const MapReader::IRoadExtended::Ptr road = candidate->GetRoadData();
    std::shared_ptr<const Geometry> geometry = road ? road->GetGeometry() : nullptr;
    const int32_t k = candidate->GetGeometrySnapIndex();
    if (!geometry || geometry->size() < 2 || k < 1 || static_cast<size_t>(k) >= geometry->size())
        return nullptr;
    return geometry;
}

// Metres from point `from` of the geometry to point `to` (from <= to).
double AlongPoints(const Geometry& geometry, size_t from, size_t to)
{
    double metres = 0.0;
    for (size_t k = from; k < to; ++k)
        metres += H(geometry[k], geometry[k + 1]);
    return metres;
}

// Metres along the geometry between two candidates on it, the same in both orders.
double AlongRoad(const Geometry& geometry, const FacadeImpl::Candidate& from, const FacadeImpl::Candidate& to)
{
    const size_t i = static_cast<size_t>(from->GetGeometrySnapIndex());
    const size_t j = static_cast<size_t>(to->GetGeometrySnapIndex());
    if (i == j)
        return H(from->GetPosition(), to->GetPosition());
    const size_t lo = std::min(i, j);
    const size_t hi = std::max(i, j);
    const Library::LONGPOSITION lower = (i < j ? from : to)->GetPosition();
    const Library::LONGPOSITION higher = (i < j ? to : from)->GetPosition();
    return H(geometry[lo], lower) + AlongPoints(geometry, lo, hi - 1) + H(geometry[hi - 1], higher);
}

// Whether `to` lies behind `from` on a road open one way only.
bool AgainstTraffic(MapReader::ERoadDirection direction, const Geometry& geometry, const FacadeImpl::Candidate& from,
                    const FacadeImpl::Candidate& to)
{
    const bool along = direction == MapReader::AlongGeometry;
    const bool against = direction == MapReader::AgainstGeometry;
    const size_t i = static_cast<size_t>(from->GetGeometrySnapIndex());
    const size_t j = static_cast<size_t>(to->GetGeometrySnapIndex());
    if (i != j)
        return (along && i > j) || (against && i < j);
    // Both on one segment: the one nearer its end point lies ahead along the geometry.
    const double fromToEnd = H(from->GetPosition(), geometry[i]);
    const double toToEnd = H(to->GetPosition(), geometry[j]);
    return (along && toToEnd > fromToEnd) || (against && fromToEnd > toToEnd);
}

// The cached answer when it answers a question with this limit.
std::optional<Distance> Answered(const CachedDistance& cached, double limit)
{
    if (!IsNoPath(cached.answer.distance))
        return cached.answer.distance <= limit ? cached.answer : Distance{};
    if (limit <= cached.searchedLimit)
        return Distance{};
    return std::nullopt;
}

// A no-path entry found too narrow for a wider question is replaced; otherwise the first entry stays.
void Keep(FacadeImpl::DistanceCache& cache, const NodeKeyPair& key, const Distance& answer, double limit,
          bool replacesNarrower)
{
    if (replacesNarrower)
        cache.Remove(key);
    cache.Insert(key, std::make_shared<const CachedDistance>(CachedDistance{answer, limit}));
}

Distance AddLeg(double leg, Distance answer)
{
    if (!IsNoPath(answer.distance))
        answer.distance += leg;
    return answer;
}

NodeKey KeyOf(const FacadeImpl::Candidate& candidate)
{
    return {candidate->GetPosition(), candidate->GetRoadData()->GetId()};
}
}  // namespace

FacadeImpl::Distance FacadeImpl::GetNetworkDistance(const Candidate& from, const Candidate& to,
                                                    units::length::meter_t limit)
{
    LackingReads ignored;
    return GetNetworkDistance(from, to, limit, ignored);
}

FacadeImpl::Distance FacadeImpl::GetNetworkDistance(const Candidate& from, const Candidate& to,
                                                    units::length::meter_t limit, LackingReads& lacking)
{
    if (!SnappedGeometry(from) || !SnappedGeometry(to))
        return {};
    const double bound = limit.value();
    const NodeKeyPair key{KeyOf(from), KeyOf(to)};
    const std::optional<std::shared_ptr<const CachedDistance>> cached = m_distances.Lookup(key);
    if (cached)
    {
        if (std::optional<Distance> answer = Answered(**cached, bound))
            return *std::move(answer);
    }
    Searched searched = GetNetworkDistanceCore(from, to, bound);
    if (searched.complete)
        Keep(m_distances, key, searched.distance, bound, cached.has_value());
    std::move(searched.lacking.begin(), searched.lacking.end(), std::back_inserter(lacking));
    return std::move(searched.distance);
}

FacadeImpl::Searched FacadeImpl::GetNetworkDistanceCore(const Candidate& from, const Candidate& to, double limit)
{
    const std::shared_ptr<const Geometry> geometry = SnappedGeometry(from);
    if (!geometry || !SnappedGeometry(to))
        return {};
    const MapReader::IRoadExtended::Ptr a = from->GetRoadData();
    const MapReader::IRoadExtended::Ptr b = to->GetRoadData();
    const MapReader::ERoadDirection direction = DirectionOf(*a);
    if (direction == MapReader::Closed || DirectionOf(*b) == MapReader::Closed)
        return {};
    if (a->GetId() != b->GetId())
        return FindPathDistance(from, to, limit);
    const double metres = AlongRoad(*geometry, from, to);
    if (AgainstTraffic(direction, *geometry, from, to))
    {
        // Noise puts a fix a few metres behind the one before on a road with no way back: the vehicle stood.
        if (metres <= kStandingStillSlack)
            return {Distance{0.0, {}}, true, {}};
        return FindPathDistance(from, to, limit);
    }
    return {metres <= limit ? Distance{metres, {}} : Distance{}, true, {}};
}

FacadeImpl::Searched FacadeImpl::FindPathDistance(const Candidate& from, const Candidate& to, double limit)
{
    const MapReader::ERoadDirection direction = DirectionOf(*from->GetRoadData());
    Searched best;
    // The end at the last point first; the other end only has to beat what that one found.
    for (const bool lastPoint : {true, false})
    {
        const bool leaves = lastPoint ? direction == MapReader::AlongGeometry || direction == MapReader::BothWays
                                      : direction == MapReader::AgainstGeometry || direction == MapReader::BothWays;
        if (!leaves)
            continue;
        const double bound = std::min(limit, best.distance.distance);
        Searched fromEnd = FindPathFromEnd(from, to, lastPoint, bound);
        best.complete = best.complete && fromEnd.complete;
        std::move(fromEnd.lacking.begin(), fromEnd.lacking.end(), std::back_inserter(best.lacking));
        if (!IsNoPath(fromEnd.distance.distance) && fromEnd.distance.distance < best.distance.distance)
            best.distance = std::move(fromEnd.distance);
    }
    return best;
}

FacadeImpl::Searched FacadeImpl::FindPathFromEnd(const Candidate& from, const Candidate& to, bool lastPoint,
                                                 double limit)
{
    const MapReader::IRoadExtended::Ptr a = from->GetRoadData();
    const MapReader::IRoadExtended::Ptr b = to->GetRoadData();
    const std::shared_ptr<const Geometry> geometry = a->GetGeometry();
    const Library::LONGPOSITION end = lastPoint ? geometry->back() : geometry->front();
    const double leg = GetDistanceFromNode(end, from);
    const double remaining = limit - leg;
    if (remaining < 0.0)
        return {};
    const NodeKeyPair key{NodeKey{end, a->GetId()}, KeyOf(to)};
    const std::optional<std::shared_ptr<const CachedDistance>> cached = m_junctions.Lookup(key);
    if (cached)
    {
        if (std::optional<Distance> answer = Answered(**cached, remaining))
            return {AddLeg(leg, *std::move(answer)), true, {}};
    }
    const std::shared_ptr<const Geometry> targetGeometry = b->GetGeometry();
    const PathSearchStart start{a->GetIso(), lastPoint ? a->GetToPointOffset() : a->GetFromPointOffset(), end,
                                a->GetId(), m_mover == Mover::Walker};
    const PathSearchTarget target{b->GetId(), b->GetFromPointOffset(), b->GetToPointOffset(),
                                  GetDistanceFromNode(targetGeometry->front(), to),
                                  GetDistanceFromNode(targetGeometry->back(), to)};
    PathSearchResult found = FindShortestPath(m_access.adjacency, start, target, remaining);
    if (found.complete)
        Keep(m_junctions, key, found.answer, remaining, cached.has_value());
    LackingReads lacking;
    for (const Library::CFuture<FacadeMapAccess::Junction>& read : found.unread)
        lacking.push_back(read.Then([](Library::CFuture<FacadeMapAccess::Junction>) { return Library::CVoid{}; },
                                    Library::InlineExecutor()));
    return {AddLeg(leg, std::move(found.answer)), found.complete, std::move(lacking)};
}

double FacadeImpl::GetDistanceFromNode(const Library::LONGPOSITION& node, const Candidate& candidate)
{
    const std::shared_ptr<const Geometry> geometry = SnappedGeometry(candidate);
    if (!geometry)
        return 0.0;
    const size_t k = static_cast<size_t>(candidate->GetGeometrySnapIndex());
    const Library::LONGPOSITION position = candidate->GetPosition();
    if (node == geometry->front())
        return AlongPoints(*geometry, 0, k - 1) + H((*geometry)[k - 1], position);
    if (node == geometry->back())
        return H((*geometry)[k], position) + AlongPoints(*geometry, k, geometry->size() - 1);
    return 0.0;
}
}  // namespace Position::MapMatching

/*
 * Finds the roads near each given position and picks a course along a matched road.
 * GetCandidatesInRange answers from the candidate cache when an entry was searched with a radius
 * at least as wide, and starts a map read otherwise. One continuation on the pool then joins the
 * answers, builds the lists in the order of the positions and writes the cache. GetSnapCourse
 * works at once on the road's geometry, with DirectionOf deciding which ways along it count.
 */
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"

#include "Position/Source/Position/MapMatching/NetworkDistance/RoadDirectionNow.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <cfloat>
#include <cmath>
#include <utility>

namespace Position::MapMatching
{
namespace
{
using Roads = FacadeMapAccess::Roads;

// At most the 16 nearest level-0 roads and ferries, walkways left out but for a walker; while none lies within the
// radius it doubles up to 256 m.
Search::ISDKReverseGeocoder::SelectionsQuery CandidateQuery(units::length::meter_t radius, FacadeImpl::Mover mover)
{
    Search::ISDKReverseGeocoder::SelectionsQuery query;
    query.m_radius = radius.value();
    query.m_nMaxResults = 16;
    query.m_bSkipRoadsWithoutDirection = false;
    query.m_bKeepAllInRadius = true;
    query.m_bIncludeWalkways = mover == FacadeImpl::Mover::Walker;
    query.m_maxElementType = MapReader::TElementType::Ferry;
    query.m_maxRadius = 256.0;
    return query;
}

bool SameRadius(double a, double b)
{
    const double difference = std::fabs(a - b);
    return difference < DBL_MIN || difference < std::fabs(a + b) * DBL_EPSILON;
}

// The cached roads nearer than the radius, in cached order.
Roads NearerThan(const Roads& roads, double radius)
{
    Roads nearer;
    for (const FacadeImpl::Candidate& road : roads)
    {
        // Strictly nearer: a road at exactly the radius is left out. Keeping the cached order
        // keeps the list nearest first.
        if (road->GetDistance() < radius)
            nearer.push_back(road);
    }
    return nearer;
}
}  // namespace

FacadeImpl::FacadeImpl(FacadeMapAccess access, Mover mover)
    : m_access(std::move(access)), m_mover(mover), m_pCandidates(std::make_shared<CandidateCache>(kCandidateCapacity)),
      m_distances(kDistanceCapacity), m_junctions(kDistanceCapacity)
{
}

FacadeImpl::~FacadeImpl() = default;

Library::CFuture<FacadeImpl::Candidates>
FacadeImpl::GetCandidatesInRange(const std::vector<Library::DOUBLEPOSITION>& positions,
                                 const std::vector<units::length::meter_t>& radii)
{
    // Each position needs its own radius; lists of unequal length start no search.
    if (positions.size() != radii.size())
        return {};
    std::vector<Library::LONGPOSITION> keys;
    keys.reserve(positions.size());
    std::vector<Library::CFuture<Roads>> searches;
    searches.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
    {
        // The search below is made from this key, not from the exact position, so a cached answer
        // fits every position that converts to the same key.
        const Library::LONGPOSITION& key = keys.emplace_back(positions[i].l());
        const double radius = radii[i].value();
        // With an entry searched at 50 m, a request for 50 m copies its roads, one for 30 m
        // filters them, and one for 80 m falls through to a new search.
        if (const std::optional<std::shared_ptr<const CandidateEntry>> entry = m_pCandidates->Lookup(key))
        {
            const auto& [searchedRadius, roads] = **entry;
            if (SameRadius(searchedRadius.value(), radius))
            {
                // A ready future takes the place of a search, so that the results stay index for
                // index with keys and radii, which the continuation relies on.
                searches.push_back(Library::MakeReadyFuture(Roads(roads)));
                continue;
            }
            if (searchedRadius.value() > radius)
            {
                searches.push_back(Library::MakeReadyFuture(NearerThan(roads, radius)));
                continue;
            }
        }
        searches.push_back(m_access.selections(key, CandidateQuery(radii[i], m_mover)));
    }
    return Library::WhenAll(searches.begin(), searches.end())
        .Then(
            "FacadeImpl::GetCandidatesInRange",
            [cache = m_pCandidates, keys = std::move(keys),
             radii](Library::CFuture<std::vector<Library::CFuture<Roads>>> joined)
            {
                std::vector<Library::CFuture<Roads>> found = joined.GetValue();
                Candidates lists;
                lists.reserve(found.size());
                for (size_t i = 0; i < found.size(); ++i)
                {
                    Roads roads = found[i].GetValue();
                    auto& list = lists.emplace_back();
                    list.reserve(roads.size());
                    for (const Candidate& road : roads)
                        list.push_back({road, road->GetDistance()});
                    if (list.empty())
                        MORVA_LOG(Debug) << "FacadeImpl::GetCandidatesInRange nodeResults vector empty";
                    // The roads are moved away here, so the list must be filled first. The entry
                    // carries the radius asked for this time, so a filtered list does not pass for
                    // the wider search it came from.
                    cache->Insert(keys[i], std::make_shared<const CandidateEntry>(radii[i], std::move(roads)));
                }
                return lists;
            },
            m_access.pool);
}

Library::Heading FacadeImpl::GetSnapCourse(const Candidate& from, const Candidate& to, Library::Heading measured) const
{
    const MapReader::IRoadExtended::Ptr road = to ? to->GetRoadData() : nullptr;
    const std::shared_ptr<const MapReader::RoadGeometry> geometry = road ? road->GetGeometry() : nullptr;
    // The snapped segment runs from vertex k - 1 to vertex k, so with four vertices k must be 1 to
    // 3; any other index gives the measured course back.
    const int32_t k = to->GetGeometrySnapIndex();
    if (!geometry || geometry->size() < 2 || k <= 0 || static_cast<size_t>(k) >= geometry->size())
        return measured;
    const Library::DOUBLEPOSITION a = (*geometry)[k - 1].d();
    const Library::DOUBLEPOSITION b = (*geometry)[k].d();
    const MapReader::ERoadDirection direction = DirectionOf(*road);
    if (direction == MapReader::AlongGeometry)
        return a.GetHeading(b);
    if (direction == MapReader::AgainstGeometry)
        return b.GetHeading(a);
    const Library::Heading forward = a.GetHeading(b);
    const Library::Heading backward = b.GetHeading(a);
    const Library::LONGPOSITION current = to->GetPosition();
    // Two equal positions have no heading between them, so without a previous candidate, or
    // without movement since it, the measured course stands in.
    const Library::Heading movement =
        !from || from->GetPosition() == current ? measured : from->GetPosition().GetHeading(current);
    // With forward 90, backward 270 and movement 100 the differences are 10 and 170, so forward
    // wins; a tie goes to backward.
    return std::fabs(forward - movement) < std::fabs(backward - movement) ? forward : backward;
}

MapReader::ERoadDirection FacadeImpl::DirectionOf(const MapReader::IRoadExtended& road) const
{
    // For a walker, GetSnapCourse therefore compares both headings even on a one-way road.
    return m_mover == Mover::Walker ? MapReader::BothWays : RoadDirectionNow(road);
}
}  // namespace Position::MapMatching

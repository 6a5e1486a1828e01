/*
 * Matches a polyline to map roads in a chain of asynchronous steps: candidates near each point,
 * matching and gap filling on the facade's pool, then reading the roads by id and tidying each
 * group. What comes out is groups of road objects in travel order. The facade is shared by
 * successive matches until Renew replaces it, and a failure in any step travels down the chain to
 * the returned future.
 */
#include "Position/Source/PathBrowse/OnlineRoute/RouteMatcher.h"

#include "Position/Source/PathBrowse/OnlineRoute/MatchedRoadsTidy.h"
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Facade/UntilFinal.h"
#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"
#include "Position/Source/Position/MapMatching/MissingRoads/FindMissingRoads.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <stdexcept>
#include <utility>

namespace Position::Online
{
namespace
{
using Road = std::shared_ptr<MapReader::IRoadSimple>;
using Roads = RouteMatcher::Roads;
using RoadGroups = RouteMatcher::RoadGroups;
using Reads = std::vector<Library::CFuture<Road>>;

// Runs once all reads are complete, so the GetValue calls do not wait; each rethrows the failure
// of its read.
RoadGroups Tidy(std::vector<Library::CFuture<Reads>> groups)
{
    RoadGroups tidy;
    for (Library::CFuture<Reads>& group : groups)
    {
        Roads roads;
        for (Library::CFuture<Road>& read : group.GetValue())
        {
            Road road = read.GetValue();
            // One unreadable road fails the whole match, since leaving it out would put a silent
            // gap between its neighbours.
            if (!road)
                throw std::runtime_error("Matched road cannot be read");
            roads.push_back(std::move(road));
        }
        // Each group is tidied alone, so a road is never judged by one from another group.
        tidy.push_back(WithoutRepeatsAndSideRoads(std::move(roads)));
    }
    return tidy;
}

// Every road of every group is asked for at once.
Library::CFuture<RoadGroups> ReadRoads(MapReader::ISDKMapReader& reader, const MapMatching::RoadGroups& ids)
{
    // Two levels of futures keep the grouping and the order of the ids, whichever read finishes
    // first.
    std::vector<Library::CFuture<Reads>> groups;
    for (const auto& group : ids)
    {
        Reads reads;
        for (const MapReader::CObjectId& id : group)
            reads.push_back(reader.GetSimpleRoad(id));
        groups.push_back(Library::WhenAll(reads.begin(), reads.end()));
    }
    return Library::WhenAll(groups.begin(), groups.end())
        .Then([](Library::CFuture<std::vector<Library::CFuture<Reads>>> all) { return Tidy(all.GetValue()); },
              Library::InlineExecutor());
}
}  // namespace

RouteMatcher::RouteMatcher(MapReader::ISDKMapReader& reader, Search::ISDKReverseGeocoder& reverse,
                           Library::IExecutor& pool)
    : m_reader(reader), m_reverse(reverse), m_pool(pool)
{
    // Builds the first facade, so that a match never finds the pointer null.
    Renew();
}

RouteMatcher::~RouteMatcher() = default;

// Later matches start from a new facade; one already running keeps the old facade alive through
// its own pointer. The new one is built before the lock is taken, so the lock covers only the
// exchange of the pointer.
void RouteMatcher::Renew()
{
    auto facade =
        std::make_shared<MapMatching::FacadeImpl>(MapMatching::FacadeMapAccess::Over(m_reverse, m_reader, m_pool));
    const std::lock_guard lock(m_mutex);
    m_facade = std::move(facade);
}

// Returns a copy taken under the lock, because Renew may replace the member from another thread.
std::shared_ptr<MapMatching::FacadeImpl> RouteMatcher::CurrentFacade() const
{
    const std::lock_guard lock(m_mutex);
    return m_facade;
}

// The steps capture the facade, a copy of the polyline and a reference to the reader, but not this
// object. A match may therefore outlive the matcher and the caller's polyline, but not the reader.
Library::CFuture<RoadGroups> RouteMatcher::Match(const std::vector<Library::DOUBLEPOSITION>& polyline) const
{
    // The route's own points: 8 m is room for the rounding of the service's geometry, not for a GPS error.
    const std::vector<units::length::meter_t> radii(polyline.size(), units::length::meter_t(8.0));
    // Taken once for the whole chain: candidates and matching must work on the same facade even if
    // Renew runs in between.
    const std::shared_ptr<MapMatching::FacadeImpl> facade = CurrentFacade();
    return facade->GetCandidatesInRange(polyline, radii)
        .Then(
            "Online route matching",
            [facade, polyline](Library::CFuture<MapMatching::FacadeImpl::Candidates> candidates)
            {
                using Facade = MapMatching::IDataFacade<MapMatching::FacadeImpl::Candidate, MapReader::CObjectId>;
                return MapMatching::UntilFinal(
                    std::shared_ptr<Facade>(facade), facade->Pool(),
                    [lists = candidates.GetValue(), polyline](Facade& roads)
                    {
                        // Junction nodes are taken out only after matching, so they still help to
                        // choose the chain, and before the gap filling that joins their
                        // neighbours. No match gives no groups, which the online appender treats
                        // as a piece without roads.
                        const auto matched = MapMatching::Match(roads, lists, polyline, {}, {},
                                                                /*splitOnTimeGaps=*/true);
                        // Only the last stretch matched in one chain goes on: it holds the piece's end.
                        return matched.empty()
                                   ? MapMatching::RoadGroups{}
                                   : MapMatching::FindMissingRoads(roads, WithoutJunctionNodes(matched.back().nodes));
                    });
            },
            facade->Pool())
        .Then([&reader = m_reader](Library::CFuture<MapMatching::RoadGroups> ids)
              { return ReadRoads(reader, ids.GetValue()); },
              Library::InlineExecutor());
}
}  // namespace Position::Online

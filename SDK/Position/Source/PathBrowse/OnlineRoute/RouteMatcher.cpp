#include "Position/Source/PathBrowse/OnlineRoute/RouteMatcher.h"

#include "Position/Source/PathBrowse/TrajectoryCache/PathUtils.h"
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"
#include "Position/Source/Position/MapMatching/MissingRoads/FindMissingRoads.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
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
using Node = MapMatching::RoadCandidate;

bool IsEndOf(const Library::LONGPOSITION& point, const Node& node)
{
    const auto& geometry = *node->GetRoadData()->GetGeometry();
    return !geometry.empty() && (point == geometry.front() || point == geometry.back());
}

// A node snapped onto a junction that the road before or after it also ends at could lie on any road of that
// junction, and the matching breaks such ties by candidate order: it may pick a road the route only touches (one
// that runs beside the route between the same two junctions passes the side-road test). Without it the
// missing-road solver joins its neighbours through that junction all the same. The first and the last node stay:
// the piece's ends are placed on their roads.
std::vector<Node> WithoutJunctionNodes(const std::vector<Node>& nodes)
{
    if (nodes.size() < 3)
        return nodes;
    std::vector<Node> kept{nodes.front()};
    for (size_t i = 1; i + 1 < nodes.size(); ++i)
    {
        const Library::LONGPOSITION point = nodes[i]->GetPosition();
        const bool atSharedJunction =
            IsEndOf(point, nodes[i]) && (IsEndOf(point, nodes[i - 1]) || IsEndOf(point, nodes[i + 1]));
        if (!atSharedJunction)
            kept.push_back(nodes[i]);
    }
    kept.push_back(nodes.back());
    return kept;
}

void CollapseRepeats(Roads& roads)
{
    roads.erase(std::unique(roads.begin(), roads.end(),
                            [](const Road& a, const Road& b) { return a->GetId() == b->GetId(); }),
                roads.end());
}

// A middle road that does not lead from the road before it to the one after it is a side road the matching
// touched, not one travelled; each is judged by its neighbours before any is taken out.
Roads WithoutSideRoads(const Roads& roads)
{
    if (roads.size() < 3)
        return roads;
    Roads kept{roads.front()};
    for (size_t k = 1; k + 1 < roads.size(); ++k)
    {
        if (!Utils::SideRoad(roads[k], roads[k - 1], roads[k + 1]))
            kept.push_back(roads[k]);
    }
    kept.push_back(roads.back());
    return kept;
}

RoadGroups Tidy(std::vector<Library::CFuture<Reads>> groups)
{
    RoadGroups tidy;
    for (Library::CFuture<Reads>& group : groups)
    {
        Roads roads;
        for (Library::CFuture<Road>& read : group.GetValue())
        {
            Road road = read.GetValue();
            if (!road)
                throw std::runtime_error("Matched road cannot be read");
            roads.push_back(std::move(road));
        }
        CollapseRepeats(roads);
        roads = WithoutSideRoads(roads);
        CollapseRepeats(roads);
        tidy.push_back(std::move(roads));
    }
    return tidy;
}

// Every road of every group is asked for at once.
Library::CFuture<RoadGroups> ReadRoads(const MapMatching::RoadGroups& ids)
{
    MapReader::ISDKMapReader* reader = MapReader::ISDKMapReader::SharedInstance();
    std::vector<Library::CFuture<Reads>> groups;
    for (const auto& group : ids)
    {
        Reads reads;
        for (const MapReader::CObjectId& id : group)
            reads.push_back(reader->GetSimpleRoad(id));
        groups.push_back(Library::WhenAll(reads.begin(), reads.end()));
    }
    return Library::WhenAll(groups.begin(), groups.end())
        .Then([](Library::CFuture<std::vector<Library::CFuture<Reads>>> all) { return Tidy(all.GetValue()); });
}
}  // namespace

RouteMatcher::RouteMatcher() : m_facade(std::make_shared<MapMatching::FacadeImpl>()) {}

RouteMatcher::~RouteMatcher() = default;

Library::CFuture<RoadGroups> RouteMatcher::Match(const std::vector<Library::DOUBLEPOSITION>& polyline) const
{
    // The route's own points: 8 m is room for the rounding of the service's geometry, not for a GPS error.
    const std::vector<units::length::meter_t> radii(polyline.size(), units::length::meter_t(8.0));
    const std::shared_ptr<MapMatching::FacadeImpl> facade = m_facade;
    return facade->GetCandidatesInRange(polyline, radii)
        .Then(
            "Online route matching",
            [facade, polyline](Library::CFuture<MapMatching::FacadeImpl::Candidates> candidates)
            {
                const auto matched = MapMatching::Match(*facade, candidates.GetValue(), polyline, {}, {},
                                                        /*splitOnTimeGaps=*/true);
                // Only the last stretch matched in one chain goes on: it holds the piece's end.
                return matched.empty() ? MapMatching::RoadGroups{}
                                       : MapMatching::FindMissingRoads(*facade, WithoutJunctionNodes(matched.back().nodes));
            },
            Library::CThreadPoolManager::CommonThreadPool())
        .Then([](Library::CFuture<MapMatching::RoadGroups> ids) { return ReadRoads(ids.GetValue()); });
}
}  // namespace Position::Online

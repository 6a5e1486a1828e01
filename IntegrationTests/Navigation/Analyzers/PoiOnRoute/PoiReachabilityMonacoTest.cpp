// Which POIs along a route across Monaco the reachability walks keep, checked against pgRouting, an outside router
// over the same OpenStreetMap extract: from the route road that a kept POI's detour leaves, pgRouting must find a
// directed path to an end of the POI's road no longer than that route road plus the detour the engine walked. The
// two graphs cut and measure roads each in their own way, hence the tolerance. pgRouting, osm2pgrouting and
// PostgreSQL are installed by scripts/install-deps.sh; without them the test fails.
#include "Navigation/Source/Analyzers/PoiOnRoute/CAnalyzePoisTask.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"
#include "Support/RoutingGraph/PgRoutingPeer.h"
#include "Support/Samples/OsmBlobs.h"

#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace
{
using Navigation::CAnalyzePoisTask;
using Navigation::CPoiQuickInfo;
using Candidates = CAnalyzePoisTask::Candidates;

// The text of an id serves as a map key for dropping duplicates and as a label in failure
// messages.
std::string IdText(const MapReader::CObjectId& id)
{
    std::ostringstream text;
    text << id;
    return text.str();
}

class PoiReachabilityMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    // The base class has to be set up first, as the route and the trajectory come from its
    // helpers. A fatal failure here keeps the test body from running, so the tests can use the
    // trajectory without checking it again.
    void SetUp() override
    {
        MonacoOfflineRoutes::SetUp();
        const std::shared_ptr<Routing::IRoute> route = CarRoute({PositionTest::kStadium, PositionTest::kCasino});
        ASSERT_NE(route, nullptr);
        m_trajectory = TakeInTime(Trajectories().Create(Position::Trajectory::Policy::Whole,
                                                        std::make_shared<Routing::CRouteTrace>(route, 0, 0)));
        ASSERT_NE(m_trajectory, nullptr);
        ASSERT_TRUE(MatchedWhole(*m_trajectory));
    }

    // Reads the trajectory to its end until nothing more is matched.
    static bool MatchedWhole(Position::ITrajectory& trajectory)
    {
        // Gives up after 30 seconds and returns false, which fails the setup instead of hanging
        // the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline)
        {
            // A fresh clone in each pass starts again from the trajectory's own position and
            // leaves that position unmoved. Completeness is then asked of the original, so the
            // loop counts on reading through a clone to advance what the original reports.
            const std::unique_ptr<Position::ITrajectory> reader = trajectory.Clone();
            while (reader->NextRoad())
                ;
            if (trajectory.IsComplete())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Every map POI within the route's box grown by a kilometre, once each.
    Candidates PoisAround()
    {
        // The invalid box stands for no point yet. The first point replaces it with a box of zero
        // size at that spot, and later points stretch it.
        Library::LONGRECT box = Library::LONGRECT::Invalid;
        const std::unique_ptr<Position::ITrajectory> walk = m_trajectory->Clone();
        walk->SetPosition(units::length::meter_t(0));
        // The body runs before the first step, so the starting point is in the box too.
        do
        {
            const Library::LONGPOSITION at = walk->CurrentPosition().l();
            box = box.IsValid() ? box : Library::LONGRECT(at.lX, at.lY, at.lX, at.lY);
            box.Grow(Library::LONGRECT(at.lX, at.lY, at.lX, at.lY));
        } while (walk->NextPoint());
        box.GrowByDistance(1000);
        // Keyed by the id's text: a POI delivered by several tiles is kept once, as emplace
        // ignores a key it already has, and the candidates come out sorted by that text.
        std::map<std::string, std::shared_ptr<CPoiQuickInfo>> byId;
        Root::Enumerator<MapReader::IPoiTile::Ptr> tiles =
            TakeInTime(Facade().GetPois(box, MapReader::Lod::FromNew(0)));
        // An empty enumerator pointer counts as no tiles, and the same holds for the POIs of a
        // tile below.
        while (const MapReader::IPoiTile::Ptr tile = tiles ? tiles->GetNext() : nullptr)
        {
            Root::Enumerator<MapReader::IPoi::Ptr> pois = TakeInTime(tile->GetData({MapReader::EPoiType::Unknown}));
            while (const MapReader::IPoi::Ptr poi = pois ? pois->GetNext() : nullptr)
                byId.emplace(IdText(poi->GetId()),
                             std::make_shared<CPoiQuickInfo>(poi->GetPosition(), poi->GetCategory(), poi->GetGroup(),
                                                             poi->GetMapIso(), poi->GetId()));
        }
        Candidates candidates;
        for (const auto& [id, candidate] : byId)
            candidates.push_back(candidate);
        return candidates;
    }

    // Moves a clone, so looking up a point does not disturb the trajectory the tests share.
    Library::LONGPOSITION OnTrajectory(double metres) const
    {
        const std::unique_ptr<Position::ITrajectory> at = m_trajectory->Clone();
        at->SetPosition(units::length::meter_t(metres));
        return at->CurrentPosition().l();
    }

    // The common pool fills both executor places.
    CAnalyzePoisTask::World World()
    {
        Library::IExecutor& common = Library::CThreadPoolManager::CommonThreadPool();
        return {ReverseGeocoder(), Facade(), common, common};
    }

    std::shared_ptr<Position::ITrajectory> m_trajectory;
};

// Works in two passes. The first collects the POIs the engine keeps, with their detours; the
// second asks pgRouting about all of them in one call and compares path by path.
TEST_F(PoiReachabilityMonaco, EveryKeptPoiHasAPeerPathFromTheRouteWithinItsDetour)
{
    const Candidates candidates = PoisAround();
    ASSERT_GT(candidates.size(), 50u) << "Monaco has POIs along the route";

    struct Kept
    {
        std::shared_ptr<CPoiQuickInfo> candidate;
        CAnalyzePoisTask::ReachableItem answer;
        // Both ends are kept because a path may reach the POI's road from either side, and the
        // shorter way counts.
        Library::LONGPOSITION roadEnds[2];
    };
    std::vector<Kept> kept;
    size_t unsnapped = 0;
    CAnalyzePoisTask task(Facade());
    for (const std::shared_ptr<CPoiQuickInfo>& candidate : candidates)
    {
        const Search::IReverseSearchResult::Handle selection =
            TakeInTime(ReverseGeocoder().GetSelectionAsync(candidate->GetPosition()));
        const std::shared_ptr<MapReader::IRoadExtended> road = selection ? selection->GetRoadData() : nullptr;
        // A POI without a road has nothing to walk to. It is counted for the printed summary and
        // takes no part in the checks.
        if (!road)
        {
            ++unsnapped;
            continue;
        }
        const CAnalyzePoisTask::ReachableItem answer = task.IsItemReachable(*road, m_trajectory.get(), *candidate);
        if (!answer.reachable)
            continue;
        EXPECT_LE(answer.pathDistance, CAnalyzePoisTask::kMaxWalkMetres);
        EXPECT_TRUE(m_trajectory->IsPartOfTrajectory(answer.element));
        const Library::LONGPOSITION_XYZ first = road->GetXYZFirstPosition();
        const Library::LONGPOSITION_XYZ last = road->GetXYZLastPosition();
        kept.push_back({candidate, answer, {{first.lX, first.lY}, {last.lX, last.lY}}});
    }
    std::cout << kept.size() << " of " << candidates.size() << " POIs reachable from the route, " << unsnapped
              << " without a road\n";
    ASSERT_GT(kept.size(), 10u);
    // Together with the lower bound above this rules out a walk that keeps nothing and one that
    // keeps everything; either would make the comparison worthless.
    ASSERT_LT(kept.size(), candidates.size()) << "some POIs lie too far off the route";

    std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> pairs;
    for (const Kept& k : kept)
    {
        // One starting point serves both pairs of a POI. The pairs go in two by two, so the POI at
        // index 3 finds its answers at 6 and 7.
        const Library::LONGPOSITION split = OnTrajectory(k.answer.fromStartDistance);
        pairs.emplace_back(split, k.roadEnds[0]);
        pairs.emplace_back(split, k.roadEnds[1]);
    }
    const MorvaTest::RoutingGraph::PeerAnswer peer = MorvaTest::RoutingGraph::AskPgRouting(MorvaTest::OsmExtractPath(), pairs);
    // The loop below indexes the answers by position, so a short or failed answer must end the
    // test here, with the peer's own message.
    ASSERT_EQ(peer.routes.size(), pairs.size()) << peer.failure;
    size_t unsnappedByPeer = 0;
    for (size_t i = 0; i < kept.size(); ++i)
    {
        const Kept& k = kept[i];
        const MorvaTest::RoutingGraph::PeerRoute* const ends[] = {&peer.routes[2 * i], &peer.routes[2 * i + 1]};
        // pgRouting's graph has no vertex at every junction of the map's: such pairs say nothing.
        if (ends[0]->fromSnapMetres > MorvaTest::RoutingGraph::kPeerSnapMetres)
        {
            ++unsnappedByPeer;
            continue;
        }
        // Stays empty until an end that has a vertex near enough also has a path; with two such
        // ends the smaller length wins.
        std::optional<double> shortest;
        for (const MorvaTest::RoutingGraph::PeerRoute* end : ends)
        {
            if (end->metres && end->toSnapMetres <= MorvaTest::RoutingGraph::kPeerSnapMetres)
                shortest = shortest ? std::min(*shortest, *end->metres) : *end->metres;
        }
        // Skipped only if neither end has a vertex near enough. If one end has a vertex but no
        // path leads to it, the POI goes on to the assertion below and fails there.
        if (!shortest && ends[0]->toSnapMetres > MorvaTest::RoutingGraph::kPeerSnapMetres &&
            ends[1]->toSnapMetres > MorvaTest::RoutingGraph::kPeerSnapMetres)
        {
            ++unsnappedByPeer;
            continue;
        }
        // The route road's length is added because the peer's path may first run along that road
        // before it turns off. A road of 100 m and a detour of 400 m allow 505 m plus four snap
        // distances.
        const double limit =
            1.01 * (k.answer.length + k.answer.pathDistance) + 4 * MorvaTest::RoutingGraph::kPeerSnapMetres;
        SCOPED_TRACE(testing::Message() << "POI " << IdText(k.candidate->GetPoiId()) << " at "
                                        << k.candidate->GetPosition().lX << "," << k.candidate->GetPosition().lY
                                        << ": route road " << k.answer.length << " m, detour " << k.answer.pathDistance
                                        << " m");
        ASSERT_TRUE(shortest.has_value()) << "pgRouting finds no way from the route to the POI's road";
        EXPECT_LE(*shortest, limit);
    }
    std::cout << unsnappedByPeer << " of " << kept.size() << " without a pgRouting vertex at their junctions\n";
    // Keeps the test from passing on skipped POIs alone. The division rounds down: of 11 kept POIs
    // at most 4 may be skipped.
    EXPECT_LT(unsnappedByPeer, kept.size() / 2);
}

TEST_F(PoiReachabilityMonaco, TheBatchKeepsTheReachableAheadWithTheirDistancesAndMapNames)
{
    const Candidates candidates = PoisAround();
    ASSERT_FALSE(candidates.empty());
    // The vehicle stands 300 m along the route, not at its start, so distances counted from the
    // vehicle and from the start differ.
    const double vehicle = 300.0;
    const Candidates batch =
        TakeInTime(CAnalyzePoisTask::CreateTask(candidates, m_trajectory, vehicle, World()), std::chrono::seconds(120));
    ASSERT_FALSE(batch.empty());
    size_t named = 0;
    for (const std::shared_ptr<CPoiQuickInfo>& candidate : batch)
    {
        SCOPED_TRACE(IdText(candidate->GetPoiId()));
        EXPECT_GT(candidate->GetDistance(), 0.0);
        // The two distances have different origins, hence the vehicle's position is added: for a
        // POI 500 m ahead the split may lie at 800 m at most.
        EXPECT_LE(candidate->GetSplitDistance(), vehicle + candidate->GetDistance()) << "the detour is not negative";
        // The POI is read from the map again by its id, so the names are compared with the map's
        // and not with what the batch stored.
        const MapReader::IPoi::Ptr poi = TakeInTime(Facade().GetPoi(candidate->GetPoiId()));
        ASSERT_NE(poi, nullptr);
        EXPECT_EQ(candidate->GetName(), TakeInTime(poi->GetName())->ToString());
        EXPECT_EQ(candidate->GetBrandName(), TakeInTime(poi->GetBrandName())->ToString());
        named += candidate->GetName().IsEmpty() ? 0 : 1;
    }
    // Two empty names would also compare equal, so at least one real name is needed for the checks
    // above to mean anything.
    EXPECT_GT(named, 0u);
    // In input order, a subset of the candidates.
    size_t next = 0;
    // One cursor runs through the candidates and does not go back, so an item out of order drives
    // it to the end. Pointers are compared: the batch must hand back the very objects it was
    // given, not copies.
    for (const std::shared_ptr<CPoiQuickInfo>& candidate : batch)
    {
        while (next < candidates.size() && candidates[next] != candidate)
            ++next;
        ASSERT_LT(next, candidates.size()) << "kept out of order or not a candidate";
    }
    // No candidates must still give an answer in time, and an empty one.
    EXPECT_TRUE(TakeInTime(CAnalyzePoisTask::CreateTask({}, m_trajectory, vehicle, World())).empty());
}
}  // namespace

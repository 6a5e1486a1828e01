// The hints of the car instructions on a real Monaco route from the casino to the stadium: the lane block of the
// vehicle's road, the names on the signposts of the route, and the side streets before each manoeuvre.
#include "Navigation/Source/Instructions/CCarInstructionHints.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"
#include "Support/Log/CLogCapture.h"
#include "Support/RoutingGraph/DecodedRoadGraph.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"
#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/IRoutingSignals.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Navigation::CCarInstructionHints;
using units::length::meter_t;

// The hints with the run's trajectory and route trace set as the car builder sets them.
struct Hints : CCarInstructionHints
{
    using CCarInstructionHints::CCarInstructionHints;
    using CCarInstructionHints::RouteNumbers;
    using CCarInstructionHints::SignpostTexts;
    void Use(std::shared_ptr<Position::ITrajectory> trajectory, std::shared_ptr<Routing::CRouteTrace> trace)
    {
        m_pTrajectory = std::move(trajectory);
        m_pRouteTrace = std::move(trace);
    }
    bool NewRoute() const { return m_bNewRoute; }
};

class CarInstructionHints : public PositionTest::MonacoOfflineRoutes
{
protected:
    void SetUp() override
    {
        MonacoOfflineRoutes::SetUp();
        m_hints.emplace(Facade(), m_signals, m_routing);
        m_route = CarRoute({PositionTest::kCasino, PositionTest::kStadium});
        ASSERT_NE(m_route, nullptr);
    }

    // The vehicle the metres along the route, on a trajectory of the whole route.
    void At(double along)
    {
        auto trace = std::make_shared<Routing::CRouteTrace>(m_route, 0, 0);
        trace->ResetToStart();
        trace->MoveByDist(along, false);
        std::shared_ptr<Position::ITrajectory> trajectory = TakeInTime(Trajectories().Create(
            Position::Trajectory::Policy::Whole, std::make_shared<Routing::CRouteTrace>(m_route, 0, 0)));
        ASSERT_NE(trajectory, nullptr);
        trajectory->SetPosition(meter_t(along));
        m_trajectory = trajectory;
        m_hints->Use(trajectory, trace);
    }

    // mapped: the lanes' arrows are the road's own in the map.
    Navigation::CLanesInfo LanesOfTheVehiclesRoad(const std::string& highlighted, bool mapped = true)
    {
        Navigation::CRoadData road;
        road.m_id = m_trajectory->CurrentRoad()->GetId();
        for (const char lane : highlighted)
        {
            CLaneInfo info;
            info.SetHighlighted(lane == 'x');
            road.m_lanes.push_back(info);
        }
        Navigation::CRouteRoadData routeRoad(road, {}, {}, {}, false);
        routeRoad.m_bMappedArrows = mapped;
        return Navigation::CLanesInfo({routeRoad}, meter_t(0), true);
    }

    Navigation::INavigationSignals m_signals;
    Routing::IRoutingSignals m_routing;
    std::optional<Hints> m_hints;
    std::shared_ptr<Routing::IRoute> m_route;
    std::shared_ptr<Position::ITrajectory> m_trajectory;
};

TEST_F(CarInstructionHints, TheLaneHintIsTheFirstBlockOfHighlightedLanes)
{
    At(100);
    struct Case
    {
        std::string lanes;  // x highlighted, from the road's first lane
        bool hint;
        Audio::VoiceLanesInfo expected;
        bool worth;
        size_t gaps;
    };
    // A junction reached on the vehicle's road.
    Routing::CJunctionEntry junction;
    junction.fromRoadId = m_trajectory->CurrentRoad()->GetId();
    for (const Case& c : {Case{".xx.", true, {4, 2, 1}, true, 0}, Case{"xxxx", true, {4, 4, 0}, false, 0},
                          Case{"....", false, {}, false, 0}, Case{"x.x", true, {3, 1, 2}, true, 1},
                          Case{"..x", true, {3, 1, 0}, true, 0}, Case{"", false, {}, false, 0}})
    {
        CLogCapture log;
        m_signals.m_lanesChanged.emit(LanesOfTheVehiclesRoad(c.lanes));
        Audio::VoiceLanesInfo out;
        EXPECT_EQ(m_hints->GetLanesInstructionIntern(junction, out), c.worth) << c.lanes;
        EXPECT_EQ(out, c.hint ? c.expected : Audio::VoiceLanesInfo()) << c.lanes;
        EXPECT_EQ(log.Count("W Gap between highlighted lanes"), c.gaps) << c.lanes;
    }
    // The hint is that of the road into the junction, wherever the vehicle is: a junction reached on another road
    // has none, even while the vehicle is on the road with the hint.
    m_signals.m_lanesChanged.emit(LanesOfTheVehiclesRoad(".x"));
    m_trajectory->NextRoad();
    junction.fromRoadId = m_trajectory->CurrentRoad()->GetId();
    m_trajectory->PrevRoad();
    Audio::VoiceLanesInfo out;
    EXPECT_FALSE(m_hints->GetLanesInstructionIntern(junction, out));
}

TEST_F(CarInstructionHints, LanesWhoseArrowsTheRoadDoesNotHaveInTheMapGiveNoHint)
{
    At(100);
    Routing::CJunctionEntry junction;
    junction.fromRoadId = m_trajectory->CurrentRoad()->GetId();
    // Taken over from the road before, or counted without arrows.
    m_signals.m_lanesChanged.emit(LanesOfTheVehiclesRoad("..x", /*mapped=*/false));
    Audio::VoiceLanesInfo out;
    EXPECT_FALSE(m_hints->GetLanesInstructionIntern(junction, out));
    EXPECT_EQ(out, Audio::VoiceLanesInfo());
}

TEST_F(CarInstructionHints, OnlyNumbersAndDestinationsOfSignsOnTheRouteAreKept)
{
    using Navigation::CSignInfoElement;
    const auto element = [](CSignInfoElement::ESignElementType type, const char* name)
    {
        CSignInfoElement one;
        one.m_eType = type;
        one.m_strName = name;
        one.m_strPhoneme = "p";
        one.m_strNameIso = "fre";
        one.m_iso = Library::CIso("mco");
        return one;
    };
    const std::vector<CSignInfoElement> elements = {
        element(CSignInfoElement::RouteNumber, "A8"),       element(CSignInfoElement::ExitNumber, "57"),
        element(CSignInfoElement::StreetName, "Rue"),       element(CSignInfoElement::ExitName, "Monaco"),
        element(CSignInfoElement::Pictogram, "airport"),    element(CSignInfoElement::PlaceName, "Nice"),
        element(CSignInfoElement::OtherDestination, "Port")};
    const Navigation::CNaviSignInfo onRoute(0, 0, 0, 100, {}, true, elements, {}, Library::CIso("mco"));
    const Navigation::CNaviSignInfo offRoute(0, 0, 0, 50, {}, false, {element(CSignInfoElement::RouteNumber, "D6007")},
                                             {}, Library::CIso("mco"));
    m_signals.m_signpostsChanged.emit({offRoute, onRoute});
    ASSERT_EQ(m_hints->RouteNumbers(), std::vector<Root::CString>{"A8"});
    const std::vector<Audio::VoiceSingpostInfo> texts = m_hints->SignpostTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], Audio::VoiceSingpostInfo("Monaco", "p", "fre", Library::CIso("mco")));
    EXPECT_EQ(texts[1].m_strText, "Nice");
    m_signals.m_signpostsChanged.emit({});
    EXPECT_TRUE(m_hints->RouteNumbers().empty()) << "every list replaces the last";
    EXPECT_TRUE(m_hints->SignpostTexts().empty());
}

// The start is said for a route a primary computation gave once navigation drives it, in either order of the two
// signals; not for a route only computed (a preview while driving), nor for one driven that no primary computation
// gave (a recomputed route).
TEST_F(CarInstructionHints, OnlyAComputedRouteThatIsDrivenMakesTheStartDue)
{
    const std::shared_ptr<Routing::IRoute> preview = CarRoute({PositionTest::kStadium, PositionTest::kCasino});
    ASSERT_NE(preview, nullptr);
    enum class Step
    {
        Computed,
        Driven,
    };
    const struct
    {
        const char* name;
        std::vector<std::pair<Step, std::shared_ptr<Routing::IRoute>>> steps;
        bool start;
    } cases[] = {
        {"computed, then driven", {{Step::Computed, m_route}, {Step::Driven, m_route}}, true},
        {"driven from an earlier slot, then computed", {{Step::Driven, m_route}, {Step::Computed, m_route}}, true},
        {"a preview computed while driving", {{Step::Driven, m_route}, {Step::Computed, preview}}, false},
        {"a preview, then a recomputed route driven", {{Step::Computed, preview}, {Step::Driven, m_route}}, false},
        {"computed, then navigation stopped", {{Step::Computed, m_route}, {Step::Driven, nullptr}}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Hints hints(Facade(), m_signals, m_routing);
        for (const auto& [step, route] : c.steps)
        {
            if (step == Step::Computed)
                m_routing.PrimaryComputeFinished.emit(nullptr, route);
            else
                m_signals.m_currentRouteChanged.emit(route);
        }
        EXPECT_EQ(hints.NewRoute(), c.start);
    }
}

// From the junction before each manoeuvre, the side roads up to the manoeuvre's road: every count and distance
// lies within the stretch, and the walk ends where the road into the manoeuvre begins.
TEST_F(CarInstructionHints, SideStreetsAreCountedUpToTheRoadIntoTheManoeuvre)
{
    const std::shared_ptr<Routing::CTrackWPPartInterface> part = m_route->At(0);
    int left = 0;
    int right = 0;
    for (size_t j = 1; j < part->GetJunctionsCount(); ++j)
    {
        const Routing::CJunctionEntry* junction = part->GetJunctionAt(int(j));
        const Routing::CJunctionEntry* before = part->GetJunctionAt(int(j) - 1);
        const double from = before->fromStartDistance + 1.0;
        At(from);
        int l = -1, r = -1;
        double ld = -1, rd = -1;
        ASSERT_TRUE(m_hints->GetStreetCountToNextJuction(junction, l, r, ld, rd)) << j;
        const double stretch = junction->fromStartDistance - from;
        EXPECT_GE(l, 0);
        EXPECT_GE(r, 0);
        EXPECT_GE(ld, 0.0);
        EXPECT_LE(ld, stretch + 1.0) << j;
        EXPECT_LE(rd, stretch + 1.0) << j;
        EXPECT_LE(m_trajectory->DistanceFromStart().value(), junction->fromStartDistance + 1.0) << j;
        if (m_trajectory->CurrentRoad()->GetId() == junction->fromRoadId)
        {
            EXPECT_GT(m_trajectory->DistanceFromStart().value(), before->fromStartDistance - 1.0);
        }
        left += l;
        right += r;
    }
    RecordProperty("left", left);
    RecordProperty("right", right);
    EXPECT_GT(left, 0) << "a city route passes side streets on both sides";
    EXPECT_GT(right, 0);
}

// A junction whose road in is never met ends the walk 50 m past the junction, not at the trajectory's end.
TEST_F(CarInstructionHints, AWalkThatNeverMeetsTheRoadIntoTheJunctionEndsPastIt)
{
    const std::shared_ptr<Routing::CTrackWPPartInterface> part = m_route->At(0);
    ASSERT_GE(part->GetJunctionsCount(), 3u);
    Routing::CJunctionEntry lost(*part->GetJunctionAt(1));
    lost.fromRoadId = MapReader::CObjectId();
    At(1.0);
    int l = 0, r = 0;
    double ld = 0, rd = 0;
    ASSERT_TRUE(m_hints->GetStreetCountToNextJuction(&lost, l, r, ld, rd));
    const double stop = m_trajectory->DistanceFromStart().value();
    EXPECT_GT(stop, lost.fromStartDistance + 50.0);
    EXPECT_LT(stop, m_trajectory->Length().value() - 100.0) << "not the whole route";
    const std::shared_ptr<MapReader::IRoadSimple> last = m_trajectory->PrevRoad();
    ASSERT_NE(last, nullptr);
    EXPECT_LE(stop - last->GetRoadLength(), lost.fromStartDistance + 50.0) << "the first road that begins past it";
}

TEST_F(CarInstructionHints, NoJunctionOrNoRoutePartCountsNothing)
{
    At(10);
    int l = 7, r = 7;
    double ld = 7, rd = 7;
    EXPECT_FALSE(m_hints->GetStreetCountToNextJuction(nullptr, l, r, ld, rd));
    m_hints->Use(m_trajectory, std::make_shared<Routing::CRouteTrace>(nullptr));
    EXPECT_FALSE(m_hints->GetStreetCountToNextJuction(m_route->At(0)->GetJunctionAt(1), l, r, ld, rd));
    EXPECT_EQ(l + r, 14);
    EXPECT_EQ(ld + rd, 14.0);
}
}  // namespace

namespace
{
// The side streets of each stretch against the level-0 graph decoded apart from the count: at every node where one
// road of the stretch meets the next, the other roads that meet there. That graph holds the roads a car may drive
// from its seeds; the count also sees the streets closed to cars, so it may only count more.
TEST_F(CarInstructionHints, TheSideStreetsOfEachStretchAreTheOtherRoadsOfItsNodesInTheDecodedGraph)
{
    At(0);
    const std::shared_ptr<MapReader::IRoadSimple> first = m_trajectory->CurrentRoad();
    ASSERT_NE(first, nullptr);
    const MorvaTest::RoutingGraph::DecodedRoadGraph graph = MorvaTest::RoutingGraph::DecodeLevel0(
        Facade(), {{first->GetIso(), {first->GetToPointOffset(), first->GetFromPointOffset()}}});
    // Every road that meets each junction, whichever way it may be driven.
    std::vector<std::set<uint32_t>> meeting(graph.JunctionCount());
    for (uint32_t j = 0; j < graph.JunctionCount(); ++j)
        for (uint32_t e = graph.firstEdge[j]; e < graph.firstEdge[j + 1]; ++e)
        {
            meeting[j].insert(graph.edges[e].road);
            meeting[graph.edges[e].to].insert(graph.edges[e].road);
        }
    const std::shared_ptr<Routing::CTrackWPPartInterface> part = m_route->At(0);
    size_t agreed = 0;
    for (size_t j = 1; j < part->GetJunctionsCount(); ++j)
    {
        const Routing::CJunctionEntry* junction = part->GetJunctionAt(int(j));
        At(part->GetJunctionAt(int(j) - 1)->fromStartDistance + 1.0);
        int expected = 0;
        const std::unique_ptr<Position::ITrajectory> walk = m_trajectory->Clone();
        for (std::shared_ptr<MapReader::IRoadSimple> cur = walk->CurrentRoad();
             cur && cur->GetId() != junction->fromRoadId;)
        {
            const std::shared_ptr<MapReader::IRoadSimple> next = walk->NextRoad();
            if (!next)
                break;
            const Library::LONGPOSITION node = walk->CurrentPosition().l();
            for (const uint32_t offset : {cur->GetToPointOffset(), cur->GetFromPointOffset()})
            {
                const std::optional<uint32_t> at = graph.Find(cur->GetIso(), offset);
                if (!at || !(graph.junctions[*at].position == node))
                    continue;
                std::set<uint32_t> others = meeting[*at];
                others.erase(cur->GetOldId());
                others.erase(next->GetOldId());
                expected += int(others.size());
            }
            cur = next;
        }
        int l = 0, r = 0;
        double ld = 0, rd = 0;
        ASSERT_TRUE(m_hints->GetStreetCountToNextJuction(junction, l, r, ld, rd));
        EXPECT_GE(l + r, expected) << "stretch to junction " << j;
        agreed += l + r == expected ? 1 : 0;
    }
    const size_t stretches = part->GetJunctionsCount() - 1;
    EXPECT_GE(agreed * 4, stretches * 3) << agreed << " of " << stretches;
    RecordProperty("agreed", int(agreed));
    RecordProperty("stretches", int(stretches));
}
}  // namespace

// The junction arrows layer of a Monaco view while the position module follows a route computed on the built map and
// fixes are fed along it: an arrow at each scanned junction, its head along the route where the arrow ends and
// turned the way the junction's manoeuvre names, the arrow ahead of the vehicle faded in, the passed ones out, all
// out with the camera too high, and the screen rectangle of the nearest arrow's head.
#include "Map/Source/Map/Groups/World/Route/CJunctionsGroup.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Support/MapView/RoutedMapViewFixture.h"

#include "Position/Source/Position/Location/CLocation.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Pictures/Picture.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Geometry.h"
#include "PAL/System/CLowTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Routing::CJunctionBaseData;
using namespace std::chrono_literals;

// From the Fontvieille harbour up through the town and round a roundabout east of the casino (its arrow ends
// 1,851 m along the 2 km route), then left.
const LONGPOSITION kFontvieille(741950, 4373080);
const LONGPOSITION kBeyondTheRoundabout(743000, 4374300);
constexpr float kLow = 300.0f;    // the camera's distance: below the skin's 500 m
constexpr float kHigh = 2600.0f;  // above it
constexpr double kPi = 3.14159265358979;

struct ArrowFigures
{
    size_t arrows = 0;
    // Single junctions of a left or right turn whose arrow turns their way by more than 30 degrees (a road may wind
    // back within the arrow's 40 m, so that its head points along neither); none may turn the other way.
    size_t turns = 0;
    bool roundabout = false;
};

double Turn(double from, double to)
{
    double turn = to - from;
    while (turn > 180.0)
        turn -= 360.0;
    while (turn <= -180.0)
        turn += 360.0;
    return turn;
}

bool IsLeft(CJunctionBaseData::EJunctionType type)
{
    return type == CJunctionBaseData::JTLeft || type == CJunctionBaseData::JTSharpleft;
}

bool IsRight(CJunctionBaseData::EJunctionType type)
{
    return type == CJunctionBaseData::JTRight || type == CJunctionBaseData::JTSharpright;
}

class JunctionsGroupMonacoTest : public MorvaTest::RoutedMapViewFixture
{
protected:
    explicit JunctionsGroupMonacoTest(Library::CSize size = Library::CSize{256, 192}) : RoutedMapViewFixture(size) {}

    void SetUp() override
    {
        RoutedMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_route = ComputeRoute(kFontvieille, m_To);
        ASSERT_NE(m_route, nullptr);
        Show(m_route);
        LookDown(Library::DOUBLEPOSITION(kFontvieille.lX, kFontvieille.lY), kLow);
    }

    Map::CJunctionsGroup& Junctions() const
    {
        auto* layer =
            static_cast<Map::CJunctionsGroup*>(View().GetGeometryGroupByClass(&Map::CJunctionsGroup::m_ClassInfo));
        EXPECT_NE(layer, nullptr);
        return *layer;
    }

    // Follows the route and runs frames until the scan has done every leg.
    void FollowAndScan()
    {
        OnEngine([&] { m_engine->Position().SetCurrentRoute(m_route, 0.0); });
        for (int k = 0; k < 600; ++k)
        {
            Frames(1, 100ms);
            bool pending = true;
            OnEngine([&] { pending = Junctions().IsScanPending(); });
            if (!pending)
                return;
        }
        ADD_FAILURE() << "the scan did not end within a minute";
    }

    Library::DOUBLEPOSITION Along(double metres) const { return RoutedMapViewFixture::Along(m_route, metres); }

    // Each junction of the route (but the end) with its metres from the start, in order.
    std::vector<std::pair<const Routing::CJunctionEntry*, double>> RouteJunctions() const
    {
        std::vector<std::pair<const Routing::CJunctionEntry*, double>> junctions;
        const auto leg = m_route->At(0);
        for (size_t k = 0; k + 1 < leg->GetJunctionsCount(); ++k)
        {
            const Routing::CJunctionEntry* junction = leg->GetJunctionAt(static_cast<int>(k));
            junctions.emplace_back(junction, junction->fromStartDistance);
        }
        return junctions;
    }

    // A fix on the route at the metres from its start, heading along it, and a second of frames.
    void DriveTo(double metres)
    {
        FeedAlong(m_route, metres);
        Frames(25, 40ms);
    }

    // Scans the route followed and checks each arrow: at a junction of the route, one arrow a junction, its head
    // along the route where it ends and turned the way a single turning junction's manoeuvre names. The turns
    // checked, and whether the route went through a roundabout (entry and exit) whose arrow runs on past its exit.
    ArrowFigures CheckArrowsAlongTheManoeuvres()
    {
        ArrowFigures figures;
        FollowAndScan();
        const auto junctions = RouteJunctions();
        OnEngine(
            [&]
            {
                const Map::CJunctionsGroup& layer = Junctions();
                const auto& arrows = layer.GetArrows();
                ASSERT_FALSE(arrows.empty());
                ASSERT_EQ(layer.GetArrowPositions().size(), arrows.size());
                ASSERT_EQ(layer.GetArrowDistances().size(), arrows.size());
                std::set<std::pair<int32_t, int32_t>> seen;
                for (size_t i = 0; i < arrows.size(); ++i)
                {
                    const LONGPOSITION at = layer.GetArrowPositions()[i];
                    EXPECT_TRUE(seen.insert({at.lX, at.lY}).second) << "two arrows at one junction, arrow " << i;
                    // Its junction: the route's junction at that place.
                    const auto found =
                        std::find_if(junctions.begin(), junctions.end(),
                                     [&](const auto& junction)
                                     {
                                         const Library::DOUBLEPOSITION p(at.lX, at.lY);
                                         return Library::Geometry::HaversineDistance(Along(junction.second), p) < 2.0;
                                     });
                    ASSERT_NE(found, junctions.end()) << "arrow " << i << " at no junction of the route";
                    const double junctionAt = found->second;
                    const double end = layer.GetArrowDistances()[i];
                    EXPECT_GT(end, junctionAt) << "arrow " << i;
                    EXPECT_LE(i == 0 ? 0.0 : static_cast<double>(layer.GetArrowDistances()[i - 1]), junctionAt);

                    // The head: from the middle of its base to its tip, x east and z south.
                    const std::vector<Library::Point3>& head = arrows[i]->GetArrowGeometry();
                    ASSERT_EQ(head.size(), 3u);
                    const double headAngle = std::atan2(-(head[2].z - (head[0].z + head[1].z) / 2.0),
                                                        head[2].x - (head[0].x + head[1].x) / 2.0) *
                                             180.0 / kPi;
                    // Along the route where the arrow ends: within the directions of its last 20 m (a head drawn
                    // along the chord of a bend lies between them), 10 degrees either way.
                    double least = 360.0;
                    double most = -360.0;
                    for (double back = 20.0; back > 0.0; back -= 2.0)
                    {
                        const double turn =
                            Turn(headAngle, MorvaTest::FlatAngle(Along(end - back), Along(end - back + 2.0)));
                        least = std::min(least, turn);
                        most = std::max(most, turn);
                    }
                    EXPECT_TRUE(least - 10.0 < 0.0 && most + 10.0 > 0.0)
                        << "arrow " << i << ": the route turns " << least << " to " << most
                        << " deg from its head over its last 20 m";

                    // The manoeuvre: a single junction's arrow turns its way.
                    const bool alone = std::none_of(junctions.begin(), junctions.end(),
                                                    [&](const auto& other)
                                                    { return other.second > junctionAt + 1.0 && other.second < end; });
                    const CJunctionBaseData::EJunctionType type = found->first->type;
                    if (!alone || (!IsLeft(type) && !IsRight(type)))
                        continue;
                    const double incoming = MorvaTest::FlatAngle(Along(junctionAt - 25.0), Along(junctionAt - 5.0));
                    const double turn = Turn(incoming, headAngle);
                    const double way = IsLeft(type) ? turn : -turn;
                    figures.turns += way > 30.0;
                    EXPECT_GE(way, -30.0) << "arrow " << i << " at " << at.lY / 1e5 << ", " << at.lX / 1e5 << " turns "
                                          << turn << " deg for a turn of type " << int(type);
                }
                figures.arrows = arrows.size();
                // Through the roundabout: from its entry to 40 m down the road its exit leads onto.
                const auto entry = std::find_if(
                    junctions.begin(), junctions.end(),
                    [](const auto& junction) { return junction.first->info == CJunctionBaseData::JIRoundaboutenter; });
                if (entry == junctions.end() || std::next(entry) == junctions.end() ||
                    std::next(entry)->first->info != CJunctionBaseData::JIRoundaboutexit)
                    return;
                figures.roundabout = true;
                const auto through = std::find_if(layer.GetArrowDistances().begin(), layer.GetArrowDistances().end(),
                                                  [&](int32_t end) { return end > entry->second; });
                ASSERT_NE(through, layer.GetArrowDistances().end());
                EXPECT_GT(*through, std::next(entry)->second + 30.0);
            });
        return figures;
    }

    LONGPOSITION m_To = kBeyondTheRoundabout;
    std::shared_ptr<Routing::IRoute> m_route;
};

TEST_F(JunctionsGroupMonacoTest, EachArrowPointsAlongTheManoeuvreOfItsJunction)
{
    const ArrowFigures figures = CheckArrowsAlongTheManoeuvres();
    EXPECT_GE(figures.arrows, 4u);
    EXPECT_GT(figures.turns, 0u);
    EXPECT_TRUE(figures.roundabout);
}

// The same on the other built extracts: a drive across each, through its towns.
struct ExtractDrive
{
    MorvaTest::BuiltExtract extract;
    LONGPOSITION from;
    LONGPOSITION to;
};

class JunctionsGroupOnExtractsTest : public JunctionsGroupMonacoTest, public ::testing::WithParamInterface<ExtractDrive>
{
};

TEST_P(JunctionsGroupOnExtractsTest, EachArrowPointsAlongTheManoeuvreOfItsJunction)
{
    LoadExtractMap(GetParam().extract);
    m_route = ComputeRoute(GetParam().from, GetParam().to);
    ASSERT_NE(m_route, nullptr);
    Show(m_route);
    LookDown(Library::DOUBLEPOSITION(GetParam().from.lX, GetParam().from.lY), kLow);
    const ArrowFigures figures = CheckArrowsAlongTheManoeuvres();
    std::cout << GetParam().extract.name << ": " << figures.arrows << " arrows, " << figures.turns
              << " single turns turned their way\n";
    EXPECT_GE(figures.arrows, 4u);
    EXPECT_GT(figures.turns, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Drives, JunctionsGroupOnExtractsTest,
    ::testing::Values(
        // From Andorra la Vella up the valley to Encamp and on to Canillo.
        ExtractDrive{{"andorra", "and"}, LONGPOSITION(152180, 4250750), LONGPOSITION(160200, 4256600)},
        // From the west of Krems through the old town to the east.
        ExtractDrive{{"krems", "aut"}, LONGPOSITION(1561508, 4841345), LONGPOSITION(1565870, 4840469)},
        // North of Bayreuth, from the villages of the west to those of the south-east.
        ExtractDrive{{"north-bayreuth", "deu"}, LONGPOSITION(1150832, 5001703), LONGPOSITION(1156756, 4999513)}),
    [](const ::testing::TestParamInfo<ExtractDrive>& info)
    {
        std::string name;
        for (const char c : std::string(info.param.extract.name))
            name += c == '-' ? '_' : c;
        return name;
    });

TEST_F(JunctionsGroupMonacoTest, TheArrowAheadFadesInAndThePassedOnesOut)
{
    FollowAndScan();
    std::vector<int32_t> ends;
    OnEngine([&] { ends = Junctions().GetArrowDistances(); });
    ASSERT_GE(ends.size(), 2u);
    // Past the first arrow's end, short of the second's.
    const double metres = ends[0] + 5.0;
    ASSERT_LT(metres, ends[1]);
    for (double driven = std::max(0.0, metres - 40.0); driven <= metres; driven += 10.0)
        DriveTo(driven);
    OnEngine(
        [&]
        {
            const auto trace = m_engine->Position().GetCurrentRouteTrace();
            ASSERT_NE(trace, nullptr);
            ASSERT_GT(trace->GetDistanceFromRouteStart(), ends[0]);
            ASSERT_LT(trace->GetDistanceFromRouteStart(), ends[1]);
            const auto& arrows = Junctions().GetArrows();
            EXPECT_FLOAT_EQ(arrows[0]->GetAlpha(), 0.0f);
            EXPECT_FLOAT_EQ(arrows[1]->GetAlpha(), 1.0f);
            for (size_t i = 2; i < arrows.size(); ++i)
                EXPECT_FLOAT_EQ(arrows[i]->GetAlpha(), 0.2f) << "arrow " << i;
        });

    // The camera too high: every arrow fades to 0 over 500 ms.
    OnEngine([&] { View().GetViewCamera().SetDistance(kHigh, {}); });
    Frames(1, 40ms);
    Frames(6, 40ms);
    OnEngine(
        [&]
        {
            const float alpha = Junctions().GetArrows()[1]->GetAlpha();
            EXPECT_GT(alpha, 0.0f);
            EXPECT_LT(alpha, 1.0f);
        });
    Frames(10, 40ms);
    OnEngine(
        [&]
        {
            for (const auto& arrow : Junctions().GetArrows())
                EXPECT_FLOAT_EQ(arrow->GetAlpha(), 0.0f);
        });
}

TEST_F(JunctionsGroupMonacoTest, TheNearestArrowsHeadCoversItsScreenRectangle)
{
    OnEngine(
        [&]
        {
            const Library::TRect<float> none = Junctions().GetArrowCoverRect(kFontvieille);
            EXPECT_FALSE(C3DTools::IsScreenRect(none));
        });
    FollowAndScan();
    OnEngine(
        [&]
        {
            const Map::CJunctionsGroup& layer = Junctions();
            ASSERT_FALSE(layer.GetArrows().empty());
            const LONGPOSITION first = layer.GetArrowPositions().front();
            EXPECT_EQ(layer.FindNearestJunction(first), 0);
            EXPECT_EQ(layer.FindNearestJunction(LONGPOSITION(first.lX + 3, first.lY - 2)), 0);
            // The head's tip on the screen, inside the rectangle grown by a quarter each way.
            const Map::CJunctionGeometry& arrow = *layer.GetArrows().front();
            const Library::Point3 tip =
                arrow.GetArrowGeometry()[2] +
                Library::Point3(arrow.m_matModel.m_m[12], arrow.m_matModel.m_m[13], arrow.m_matModel.m_m[14]);
            Library::Point2 screen;
            ASSERT_TRUE(View().GeoToScreen(screen, tip));
            const Library::TRect<float> rect = layer.GetArrowCoverRect(first);
            EXPECT_LT(rect.left, screen.x);
            EXPECT_GT(rect.right, screen.x);
            EXPECT_LT(rect.top, screen.y);
            EXPECT_GT(rect.bottom, screen.y);
            // A head a few metres long: tens of pixels at this distance, not the whole view.
            EXPECT_LT(rect.right - rect.left, 150.0f);
            EXPECT_GT(rect.right - rect.left, 4.0f);
        });
}

// Navigation ending removes every arrow at once; while the view shows the globe the scan does not move on, and back on
// the flat map it scans the route again from its first junction, to the same arrows.
TEST_F(JunctionsGroupMonacoTest, ARouteChangeRestartsTheScanOnTheFlatMapOnly)
{
    FollowAndScan();
    std::vector<LONGPOSITION> scanned;
    OnEngine([&] { scanned = Junctions().GetArrowPositions(); });
    ASSERT_FALSE(scanned.empty());
    OnEngine([&] { m_engine->Position().SetCurrentRoute(nullptr, 0.0); });
    Frames(1);
    OnEngine(
        [&]
        {
            EXPECT_TRUE(Junctions().GetArrows().empty());
            EXPECT_EQ(Junctions().FindNearestJunction(scanned.front()), -1);
        });

    LookDown(Library::DOUBLEPOSITION(kFontvieille.lX, kFontvieille.lY), 4.0e6f);
    OnEngine([&] { ASSERT_NE(View().GetLod(), 0); });
    OnEngine([&] { m_engine->Position().SetCurrentRoute(m_route, 0.0); });
    Frames(30, 100ms);
    OnEngine([&] { EXPECT_TRUE(Junctions().GetArrows().empty()); });

    LookDown(Library::DOUBLEPOSITION(kFontvieille.lX, kFontvieille.lY), kLow);
    for (int k = 0; k < 600; ++k)
    {
        Frames(1, 100ms);
        bool pending = true;
        OnEngine([&] { pending = Junctions().IsScanPending(); });
        if (!pending)
            break;
    }
    OnEngine([&] { EXPECT_EQ(Junctions().GetArrowPositions(), scanned); });
}

// Round the Fontvieille roundabout and back (1,038 m), the roads drawn and the vehicle 60 m before the roundabout:
// its arrow bright from 30 m before the entry, round to 40 m down the exit road, turning left at its head.
class GLJunctionArrowPictureTest : public JunctionsGroupMonacoTest
{
protected:
    GLJunctionArrowPictureTest() : JunctionsGroupMonacoTest(Library::CSize{512, 384})
    {
        m_To = LONGPOSITION(741900, 4373100);
    }
};

TEST_F(GLJunctionArrowPictureTest, AnArrowThroughTheRoundabout)
{
    ShowRoads(true);
    FollowAndScan();
    const auto junctions = RouteJunctions();
    const auto entry =
        std::find_if(junctions.begin(), junctions.end(),
                     [](const auto& junction) { return junction.first->info == CJunctionBaseData::JIRoundaboutenter; });
    ASSERT_NE(entry, junctions.end());
    for (double driven = entry->second - 100.0; driven <= entry->second - 60.0; driven += 10.0)
        DriveTo(driven);
    size_t current = 0;
    OnEngine(
        [&]
        {
            const std::vector<int32_t>& ends = Junctions().GetArrowDistances();
            current = static_cast<size_t>(
                std::find_if(ends.begin(), ends.end(), [&](int32_t end) { return end > entry->second; }) -
                ends.begin());
            ASSERT_LT(current, ends.size());
        });
    ASSERT_FALSE(HasFatalFailure());
    Library::LONGRECT around;
    OnEngine([&] { around = Junctions().GetArrows()[current]->GetRect(); });
    LookDown(Library::DOUBLEPOSITION((around.lLeft + around.lRight) / 2.0, (around.lTop + around.lBottom) / 2.0),
             135.0f);
    Frames(20);
    OnEngine([&] { EXPECT_FLOAT_EQ(Junctions().GetArrows()[current]->GetAlpha(), 1.0f); });
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/MapRoute/Groups/World/Route/Pictures/junction-roundabout.png",
        IsES3() ? "junction-roundabout" : "junction-roundabout-es2"));
}
}  // namespace

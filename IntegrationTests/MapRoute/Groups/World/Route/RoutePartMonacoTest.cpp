// The route part of a route computed on the built Monaco (Tools/DriveReplay), from the A8 down through the town
// and on east: about 14 km, one part, against a layer that projects one screen pixel onto one map unit.
#include "Map/Source/Map/Groups/World/Route/CRoutePart.h"
#include "Map/Source/Map/Groups/World/Route/RoutePartPoints.h"
#include "MapRoute/Groups/World/Route/TrafficStretch.h"

#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Roots/FileLayerFixture.h"

#include "DriveReplay/DriveRun.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Map::ERoutePartStyle;

// Checks how a route part turns a computed route into points and, for each level of detail, into
// segments, and how these answer for traffic, style and the closest point. The part sees the view
// through a small layer whose level, passed distance and visible area the tests set directly. The
// route is computed once and shared, while the layer is new for each test. Segments of a level
// stay until a traffic change drops them, so the order of UpdateTraffic and Update matters.
const LONGPOSITION kA8West(734906, 4374413);
const LONGPOSITION kPaulDoumerEast(747433, 4375724);

// Screen (x, y) is the map position origin + (x, -y); no skin, so nothing is drawn.
class ProjectingLayer : public Map::IRouteLayer
{
public:
    const Library::LONGRECT& GetVisibleRect() const override { return visible; }
    double GetPassedDistance() const override { return passed; }
    int GetLevelOfDetail() const override { return lod; }
    bool IsGlobeView() const override { return lod > 0; }
    Library::ResPtr<Library::CEffect> GetEffect(ERoutePartStyle /*style*/, int32_t /*jam*/) const override
    {
        return {};
    }
    float GetCurrentWidth(ERoutePartStyle /*style*/) const override { return 10.0f; }
    Renderer::CGeometryObject::EDepthGroup GetDepthGroup() const override
    {
        return Renderer::CGeometryObject::DgFarBackground;
    }
    Map::CPathGeometry* GetRibbon(CPathGeometryInput& /*input*/) override { return nullptr; }
    void Draw(uint64_t /*key*/, Map::CPathGeometry* /*geometry*/,
              const Library::ResPtr<Library::CEffect>& /*effect*/) override
    {
        ++draws;
    }
    Library::DOUBLEPOSITION ScreenToGeo(const Library::Point2i& screen) const override
    {
        // Screen y grows downwards and latitude upwards, hence the minus: from the default origin,
        // pixel (100, 50) is (735006, 4374363). GeoToScreen undoes this exactly, which the
        // on-screen test relies on.
        return LONGPOSITION(origin.lX + screen.x, origin.lY - screen.y).d();
    }
    bool GeoToScreen(Library::Point2& screen, const LONGPOSITION& position) const override
    {
        screen =
            Library::Point2(static_cast<float>(position.lX - origin.lX), static_cast<float>(origin.lY - position.lY));
        return true;
    }

    Library::LONGRECT visible = Library::LONGRECT(700000, 4400000, 800000, 4300000);
    double passed = 0.0;
    int lod = 0;
    LONGPOSITION origin = kA8West;
    int draws = 0;
};

class RoutePartMonacoTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        // The first test to get here copies the maps and computes the route; later ones return. If
        // no route comes back, the pointer stays null and the next test tries again.
        if (s_route != nullptr)
            return;
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        DriveReplay::CDriveRun run({});
        s_route = run.ComputeRoute({kA8West, kPaulDoumerEast});
        ASSERT_NE(s_route, nullptr) << run.Log().Text();
    }

    // The part keeps seeing m_layer, so a test may change the level or the visible area after this
    // call.
    Map::CRoutePart Part() { return {m_layer, Map::RoutePartPoints(*s_route->At(0), 0.0), 7, s_route->GetId(), 0}; }
    Map::CMapRoute MapRoute(Map::ERouteDisplay display) const { return {Map::CMapObject{}, s_route, display}; }

    // Shared by the tests, and so are its traffic flags: a test that adds traffic has to leave
    // them cleared, as the last case of the traffic test does.
    static std::shared_ptr<Routing::IRoute> s_route;
    ProjectingLayer m_layer;
};

std::shared_ptr<Routing::IRoute> RoutePartMonacoTest::s_route;

TEST_F(RoutePartMonacoTest, PointsRunTheLengthOfThePart)
{
    ASSERT_EQ(s_route->PartCount(), 1u);
    const std::vector<CPathPoint> points = Map::RoutePartPoints(*s_route->At(0), 250.0);
    ASSERT_GE(points.size(), 2u);
    // The start distance is passed on as it is, so the comparison can be exact; the later points
    // count on from it.
    EXPECT_EQ(points.front().distance, 250.0);
    // The haversine metres along the points against the length routing reports.
    EXPECT_NEAR(points.back().distance - 250.0, s_route->At(0)->GetLength(), 10.0);
    for (size_t i = 1; i < points.size(); ++i)
    {
        EXPECT_NE(points[i].position, points[i - 1].position) << i;
        EXPECT_GT(points[i].distance, points[i - 1].distance) << i;
    }
}

TEST_F(RoutePartMonacoTest, SegmentsAreBuiltForTheDrawnLevelOnlyAndDroppedWithTheTraffic)
{
    Map::CRoutePart part = Part();
    const Map::CMapRoute route = MapRoute(Map::ERouteDisplay::Primary);
    part.Update(route);
    EXPECT_EQ(part.GetSegments(0).size(), 2u);
    for (int lod = 1; lod < Map::kRouteLevelsOfDetail; ++lod)
        EXPECT_TRUE(part.GetSegments(lod).empty()) << lod;
    m_layer.lod = 1;
    part.Update(route);
    EXPECT_EQ(part.GetSegments(0).size(), 2u);
    EXPECT_EQ(part.GetSegments(1).size(), 1u);
    // No skin effect: nothing is drawn.
    EXPECT_EQ(m_layer.draws, 0);

    struct TrafficCase
    {
        std::string name;
        std::vector<CTrafficRouteData> stretches;
        bool changed;
        size_t globeSegments;  // at level 1 after the next update
    };
    // The order counts, as each case is compared with the traffic the one before left. A stretch
    // from 2000 to 3000 cuts the single globe segment into three: before it, the stretch itself,
    // and after it.
    const std::vector<TrafficCase> cases = {
        {"the same free flow", {}, false, 1},
        {"a light stretch", {MapTest::TrafficStretch(2000, 3000, 1)}, true, 3},
        {"the same stretch again", {MapTest::TrafficStretch(2000, 3000, 1)}, false, 3},
        {"its jam changed", {MapTest::TrafficStretch(2000, 3000, 3)}, true, 3},
        {"gone again", {}, true, 1},
    };
    for (const TrafficCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The flags are refilled even when the stretch is the same, so an unchanged result shows
        // that contents are compared.
        s_route->GetRawTrafficFlags().Clear();
        for (const CTrafficRouteData& stretch : c.stretches)
            s_route->GetRawTrafficFlags().Add(stretch);
        EXPECT_EQ(part.UpdateTraffic(route), c.changed);
        // A change drops the segments at once, and they stay away until Update builds them again
        // for the layer's level.
        EXPECT_EQ(part.GetSegments(1).empty(), c.changed);
        part.Update(route);
        EXPECT_EQ(part.GetSegments(1).size(), c.globeSegments);
    }
}

TEST_F(RoutePartMonacoTest, StyleFollowsThePassedDistance)
{
    Map::CRoutePart part = Part();
    part.GenerateLod(0);
    const std::vector<Map::CRouteSegment>& segments = part.GetSegments(0);
    ASSERT_EQ(segments.size(), 2u);
    const double joint = segments[1].GetInput().GetPoint(0).distance;
    const double end = part.GetPoints().back().distance;
    struct StyleCase
    {
        std::string name;
        Map::ERouteDisplay display;
        double passed;
        ERoutePartStyle first, second;
    };
    // A segment of the primary route is Ahead while the passed distance is at or before its start,
    // Current inside it, and Passed from its end on. With a joint at 7000, 3500 gives Current and
    // Ahead, 7000 gives Passed and Ahead, and 7001 gives Passed and Current. The other two
    // displays give Alternative even with distance passed.
    const std::vector<StyleCase> cases = {
        {"at the start", Map::ERouteDisplay::Primary, 0.0, ERoutePartStyle::Ahead, ERoutePartStyle::Ahead},
        {"on the first", Map::ERouteDisplay::Primary, joint / 2, ERoutePartStyle::Current, ERoutePartStyle::Ahead},
        {"at the joint", Map::ERouteDisplay::Primary, joint, ERoutePartStyle::Passed, ERoutePartStyle::Ahead},
        {"on the second", Map::ERouteDisplay::Primary, joint + 1, ERoutePartStyle::Passed, ERoutePartStyle::Current},
        {"at the end", Map::ERouteDisplay::Primary, end, ERoutePartStyle::Passed, ERoutePartStyle::Passed},
        {"an alternative", Map::ERouteDisplay::Alternative, joint / 2, ERoutePartStyle::Alternative,
         ERoutePartStyle::Alternative},
        {"a custom route", Map::ERouteDisplay::Custom, end, ERoutePartStyle::Alternative, ERoutePartStyle::Alternative},
    };
    for (const StyleCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The style is worked out when asked for, so a new passed distance needs no new segments.
        m_layer.passed = c.passed;
        const Map::CMapRoute route = MapRoute(c.display);
        EXPECT_EQ(segments[0].GetPartStyle(route), c.first);
        EXPECT_EQ(segments[1].GetPartStyle(route), c.second);
    }
}

TEST_F(RoutePartMonacoTest, ClosestPointsOnTheSegmentsAndOnScreen)
{
    Map::CRoutePart part = Part();
    m_layer.lod = 1;
    part.GenerateLod(1);
    Map::CRouteSegment segment = part.GetSegments(1).front();
    const CPathGeometryInput& input = segment.GetInput();
    const LONGPOSITION last = input.GetPoint(input.GetSize() - 1).position;
    const LONGPOSITION beforeLast = input.GetPoint(input.GetSize() - 2).position;
    // Beyond the end, along the last piece.
    const LONGPOSITION beyond(2 * last.lX - beforeLast.lX, 2 * last.lY - beforeLast.lY);
    // The point mirrors the last but one across the last: 100 and 110 give 120. The answer is held
    // to the end of the segment instead of running on along its line.
    EXPECT_EQ(segment.ClosestPointOnVisibleSegment(beyond), last);
    // Beside the middle of a piece: the foot on the piece, nearer than either end.
    const LONGPOSITION a = input.GetPoint(1).position;
    const LONGPOSITION b = input.GetPoint(2).position;
    // A quarter turn of the piece, an eighth of its length, is added to its middle: from (0, 0) to
    // (80, 40) this gives (45, 10), whose foot is (40, 20). The tolerance of 2 below takes up the
    // whole-number divisions.
    const LONGPOSITION beside((a.lX + b.lX) / 2 + (b.lY - a.lY) / 8, (a.lY + b.lY) / 2 - (b.lX - a.lX) / 8);
    const LONGPOSITION foot = segment.ClosestPointOnVisibleSegment(beside);
    EXPECT_NEAR(foot.lX, (a.lX + b.lX) / 2, 2);
    EXPECT_NEAR(foot.lY, (a.lY + b.lY) / 2, 2);

    // On screen: a pixel over a point of the route finds it at that very pixel.
    const Library::Point2i over(a.lX - kA8West.lX, kA8West.lY - a.lY);
    const auto [position, screen] = part.ClosestPointOnPart(over);
    EXPECT_EQ(position, a);
    EXPECT_EQ(screen.x, static_cast<float>(over.x));
    EXPECT_EQ(screen.y, static_cast<float>(over.y));

    // With nothing visible, both searches must answer Invalid for the very points they could place
    // before.
    m_layer.visible = Library::LONGRECT::Invalid;
    EXPECT_EQ(segment.ClosestPointOnVisibleSegment(beyond), LONGPOSITION::Invalid);
    EXPECT_EQ(part.ClosestPointOnPart(over).first, LONGPOSITION::Invalid);
}

TEST_F(RoutePartMonacoTest, APartNeedsTwoPoints)
{
    // One point makes no piece to draw, and the constructor throws rather than build an empty
    // part.
    const std::vector<CPathPoint> one{{kA8West, 0.0}};
    EXPECT_THROW(Map::CRoutePart(m_layer, one, 1, 1, 0), std::runtime_error);
}
}  // namespace

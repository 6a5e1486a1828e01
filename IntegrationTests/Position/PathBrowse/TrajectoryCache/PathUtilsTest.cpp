#include "Position/Source/PathBrowse/TrajectoryCache/PathUtils.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"
#include "Position/PathBrowse/TrajectoryCache/CornerPoints.h"
#include "Routing/Support/LineRoute.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Points = std::vector<Library::LONGPOSITION>;

using CornerPoints::kA;
using CornerPoints::kB;
using CornerPoints::kC;
using CornerPoints::kD;
const Library::LONGPOSITION kE(200, 200);

// Each element's geometry may be stored against its direction of travel, or not touch its start at all.
struct GeometryCase
{
    std::string what;
    std::vector<std::vector<RoutingTest::ElementPoints>> parts;  // the points from each element's start
    std::vector<std::pair<size_t, Points>> storedAs;  // element index (over all parts), its stored points
    Points expected;
};

//   A---B
//       |
//       C---D
//           |
//           E
TEST(PositionPathUtils, TheGeometryOfARouteListsEachSharedPointOnce)
{
    const std::vector<GeometryCase> cases = {
        {"elements of one part", {{{kA, kB}, {kB, kC}, {kC, kD}}}, {}, {kA, kB, kC, kD}},
        {"across the waypoint of two parts", {{{kA, kB}, {kB, kC}}, {{kC, kD}, {kD, kE}}}, {}, {kA, kB, kC, kD, kE}},
        {"an element stored against travel is read from its start",
         {{{kA, kB}, {kB, kC}, {kC, kD}}},
         {{1, {kC, kB}}},
         {kA, kB, kC, kD}},
        {"an element whose start is neither of its ends adds nothing",
         {{{kA, kB}, {kB, kC}, {kC, kD}}},
         {{1, {kD, kE}}},
         {kA, kB, kC, kD}},
        {"a point repeated inside an element", {{{kA, kB, kB, kC}}}, {}, {kA, kB, kC}},
        {"no parts", {}, {}, {}},
    };
    for (const GeometryCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        const auto route = RoutingTest::LineRoute(test.parts);
        for (const auto& [index, stored] : test.storedAs)
        {
            size_t first = 0;
            for (size_t p = 0; p < route->PartCount(); ++p)
            {
                const auto part = route->At(p);
                if (index < first + part->GetPartsCount())
                    part->GetPart(index - first)->SetGeometry(Points(stored));
                first += part->GetPartsCount();
            }
        }
        EXPECT_EQ(Position::Utils::GetGeometry(route), test.expected);
    }
    EXPECT_TRUE(Position::Utils::GetGeometry(nullptr).empty());
    EXPECT_TRUE(Position::Utils::GetRoadIds(nullptr).empty());
}

class PositionPathUtilsOnMonaco : public PositionTest::MonacoOfflineRoutes
{
};

// Casino, port, stadium: the route's geometry runs from the first element's start to the last element's end, as long
// as the route within 1 %, with no point twice in a row.
TEST_F(PositionPathUtilsOnMonaco, TheGeometryOfARouteIsAsLongAsTheRoute)
{
    const auto route = CarRoute({PositionTest::kCasino, PositionTest::kPort, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->PartCount(), 2u);
    const Points line = Position::Utils::GetGeometry(route);
    ASSERT_GE(line.size(), 10u);
    EXPECT_EQ(std::adjacent_find(line.begin(), line.end()), line.end());
    const auto elements = Elements(*route);
    EXPECT_EQ(line.front(), elements.front()->GetFromXYPosition());
    EXPECT_EQ(line.back(), elements.back()->GetToXYPosition());
    double metres = 0.0;
    for (size_t i = 1; i < line.size(); ++i)
        metres += Library::Geometry::HaversineDistance(line[i - 1], line[i]);
    EXPECT_GT(route->Length(), 1000.0);
    EXPECT_NEAR(metres, route->Length(), route->Length() * 0.01);
}

// One id per element, in route order, each naming the road the element lies on: the road has an end where the
// element begins or ends. Between two roads of the route the road that joins them is no side road; a road is a side
// road of two roads it does not join.
TEST_F(PositionPathUtilsOnMonaco, TheRoadIdsOfARouteNameItsRoadsInOrder)
{
    const auto route = CarRoute({PositionTest::kCasino, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    const std::vector<MapReader::CObjectId> ids = Position::Utils::GetRoadIds(route);
    const auto elements = Elements(*route);
    ASSERT_EQ(ids.size(), elements.size());
    ASSERT_GE(ids.size(), 8u);
    std::vector<std::shared_ptr<MapReader::IRoadSimple>> roads;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        SCOPED_TRACE(i);
        roads.push_back(ReadRoad(ids[i]));
        ASSERT_NE(roads.back(), nullptr);
        EXPECT_EQ(roads.back()->GetId(), ids[i]);
        const auto points = roads.back()->GetGeometry();
        const auto isEnd = [&](const Library::LONGPOSITION& p) { return p == points->front() || p == points->back(); };
        EXPECT_TRUE(isEnd(elements[i]->GetFromXYPosition()) || isEnd(elements[i]->GetToXYPosition()));
    }
    // The roads between the artificial first and last elements run whole from junction to junction.
    size_t joined = 0;
    for (size_t i = 2; i + 2 < roads.size(); ++i)
    {
        SCOPED_TRACE(i);
        if (ids[i - 1] == ids[i] || ids[i] == ids[i + 1])
            continue;
        EXPECT_FALSE(Position::Utils::SideRoad(roads[i], roads[i - 1], roads[i + 1]));
        EXPECT_FALSE(Position::Utils::SideRoad(roads[i], roads[i + 1], roads[i - 1]));
        ++joined;
    }
    EXPECT_GE(joined, 3u);
    EXPECT_TRUE(Position::Utils::SideRoad(roads[2], roads[1], roads[roads.size() - 2])) << "touches only the first";
    EXPECT_TRUE(Position::Utils::SideRoad(roads[2], nullptr, roads[3]));
}
}  // namespace

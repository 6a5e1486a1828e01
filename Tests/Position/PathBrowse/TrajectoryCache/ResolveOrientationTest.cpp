/*
 * Builds short chains of roads from four corner points, has Utils::ResolveOrientation fill in the
 * travel directions, and compares them as a string with one letter per road. A road's direction is
 * judged by the order of its stored points, so one stretch appears twice with its ends swapped, as
 * roads 2 and 3. ResolveOrientation writes into the infos it is given, and the letters are read
 * back from the same vector. The second test asks Utils::SideRoad, which answers false when its
 * first road joins the other two.
 */
#include "Position/Source/PathBrowse/TrajectoryCache/PathUtils.h"

#include "Position/PathBrowse/Trajectory/TestRoads.h"
#include "Position/PathBrowse/TrajectoryCache/CornerPoints.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Position::Orientation;
using Points = std::vector<Library::LONGPOSITION>;

using CornerPoints::kA;
using CornerPoints::kB;
using CornerPoints::kC;
using CornerPoints::kD;

//   A---B      roads by number: 1 A→B, 2 B→C, 3 C→B (stored from C), 4 C→A, 5 C→D
//    \  |
//     \ C---D
//      (4)
std::shared_ptr<MapReader::IRoadSimple> Road(int number)
{
    static const std::vector<std::vector<Library::LONGPOSITION>> points = {
        {kA, kB}, {kB, kC}, {kC, kB}, {kC, kA}, {kC, kD}};
    // Numbers start at 1, so road 1 takes points[0] and the id 101; 0 would wrap to a huge index
    // and make at() throw. Each call makes a new object: two passages of one road share the id and
    // the points, not the pointer.
    return std::make_shared<TrajectoryTest::TestRoad>(static_cast<uint32_t>(100 + number), points.at(static_cast<size_t>(number - 1)));
}

const char* Name(Orientation orientation)
{
    switch (orientation)
    {
    case Orientation::Forward:
        return "F";
    case Orientation::Backward:
        return "B";
    default:
        return "?";
    }
}

struct OrientationCase
{
    std::string what;
    std::vector<std::pair<int, Orientation>> roads;  // in travel order, with the orientation given
    std::string expected;                            // one letter per road: F, B, ? (Undefined)
};

TEST(PositionResolveOrientation, EachUndefinedRoadTakesItsDirectionFromTheRoadAfterIt)
{
    const Orientation U = Orientation::Undefined;
    const Orientation B = Orientation::Backward;
    // For "FBF", road 1 is left at B, its last point (F); road 3 is stored C to B, so entering at
    // B runs against it (B); road 5 starts at C, where road 3 was left (F). For "BB", roads 1 and
    // 4 meet at A, the first point of one and the last of the other. In "?BFF" the given B is
    // neither overwritten nor copied to the passage before it.
    const std::vector<OrientationCase> cases = {
        {"the first road's first point is the second road's last", {{1, U}, {4, U}}, "BB"},
        {"along both roads", {{1, U}, {2, U}}, "FF"},
        {"the last road's direction is overwritten from the road before it", {{1, U}, {2, B}}, "FF"},
        {"a given direction of a road before the last stays", {{1, B}, {2, U}}, "BF"},
        {"a road stored against travel", {{1, U}, {3, U}, {5, U}}, "FBF"},
        {"a run of passages of one road takes the direction of its last", {{1, U}, {1, U}, {3, U}}, "FFB"},
        {"a run at the end takes its direction from the road before the run", {{1, U}, {2, U}, {2, U}}, "FFF"},
        {"a run at the end, stored against travel", {{1, U}, {3, U}, {3, U}}, "FBB"},
        {"one road throughout is left alone", {{2, U}, {2, U}}, "??"},
        {"a given passage between a run and another road keeps its direction",
         {{1, U}, {1, B}, {2, U}, {5, U}},
         "?BFF"},
        {"one road is left alone", {{2, U}}, "?"},
    };
    for (const OrientationCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        std::vector<std::shared_ptr<Position::MatchedInfo>> infos;
        for (const auto& [number, orientation] : test.roads)
        {
            // Each passage needs its own info, since two passages of one road can end with
            // different letters.
            infos.push_back(std::make_shared<Position::MatchedInfo>());
            infos.back()->road = Road(number);
            infos.back()->orientation = orientation;
        }
        Position::Utils::ResolveOrientation(infos);
        std::string resolved;
        for (const auto& info : infos)
            resolved += Name(info->orientation);
        EXPECT_EQ(resolved, test.expected);
    }
}

//   A---B
//       |
//       C
TEST(PositionSideRoad, ARoadLinksTwoRoadsWhenItRunsFromOneToTheOther)
{
    const auto ab = std::make_shared<TrajectoryTest::TestRoad>(1, Points{kA, kB});
    const auto bc = std::make_shared<TrajectoryTest::TestRoad>(2, Points{kB, kC});
    const auto cd = std::make_shared<TrajectoryTest::TestRoad>(3, Points{kC, kD});
    // The same stretch as ab from the other end, so it meets bc at its first point, not its last.
    const auto ba = std::make_shared<TrajectoryTest::TestRoad>(4, Points{kB, kA});
    EXPECT_FALSE(Position::Utils::SideRoad(bc, ab, cd));
    EXPECT_FALSE(Position::Utils::SideRoad(bc, cd, ab)) << "either order";
    EXPECT_FALSE(Position::Utils::SideRoad(bc, ba, cd)) << "either end of the road before";
    EXPECT_TRUE(Position::Utils::SideRoad(ab, bc, cd)) << "touches only the road before";
    EXPECT_TRUE(Position::Utils::SideRoad(cd, ab, ba)) << "touches neither";
}
}  // namespace

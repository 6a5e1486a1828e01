// The side of a road a position lies on, seen along the road's geometry.
#include "Core/Search/Internal/RoadSide.h"

#include <gtest/gtest.h>

namespace
{
using Library::LONGPOSITION;

//        L
//   A ------> B ------> C        (eastwards, then on east; 1e-5 degree units near the equator)
//        R
//                       |
//                       v D      (then south)
const std::vector<LONGPOSITION> kRoad = {{0, 0}, {100, 0}, {200, 0}, {200, -100}};

TEST(RoadSideTest, TheSegmentOfTheSnapTellsTheSide)
{
    struct Case
    {
        const char* name;
        int snapIndex;
        LONGPOSITION onRoad;
        LONGPOSITION position;
        bool left;
    };
    const Case cases[] = {
        {"north of A-B, snap 0", 0, {50, 0}, {50, 10}, true},
        {"south of A-B, snap 1", 1, {50, 0}, {50, -10}, false},
        {"north of B-C", 2, {150, 0}, {150, 10}, true},
        {"east of C-D: left of a southward road", 3, {200, -50}, {210, -50}, true},
        {"west of C-D: right of it", 3, {200, -50}, {190, -50}, false},
        {"a snap past the end takes the last segment", 9, {200, -50}, {210, -50}, true},
        {"a negative snap takes the first segment", -1, {50, 0}, {50, 10}, true},
        {"on the road itself", 1, {50, 0}, {50, 0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Morva::Search::LiesLeftOfRoad(kRoad, c.snapIndex, c.onRoad, c.position), c.left);
    }
}

TEST(RoadSideTest, ARoadOfOnePointHasNoLeft)
{
    EXPECT_FALSE(Morva::Search::LiesLeftOfRoad({{0, 0}}, 0, {0, 0}, {0, 10}));
    EXPECT_FALSE(Morva::Search::LiesLeftOfRoad({}, 0, {0, 0}, {0, 10}));
}
}  // namespace

/*
 * Checks, on integer positions, clipping a road's polyline to a rectangle and cutting its segments
 * at grid lines. The clipper takes rectangle and polyline at construction and hands out one inside
 * part per NextPart call until that returns false; the cutter is a static call that appends to the
 * caller's points. The table-driven tests give each case a fresh clipper or point list, so no case
 * sees the state of another.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadIntersectTemplate.h"
#include "Map/Source/Map/Utils/Math/CRoadCutTemplate.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::LONGRECT;
using Clipper = Map::CRoadIntersectTemplate<LONGPOSITION>;
using Cutter = Map::CRoadCutTemplate<LONGPOSITION>;
using Points = std::vector<LONGPOSITION>;

// The rectangle left -5, top 5, right 5, bottom -5.
const LONGRECT kSquare(-5, 5, 5, -5);

TEST(RoadClipTest, ClippingMovesTheOutsidePointOntoTheBorder)
{
    const Clipper clipper(kSquare, {});
    EXPECT_EQ(clipper._Clip({0, 0}, {10, 10}), LONGPOSITION(5, 5));
    // The line meets x = 5 at y = 5 * 5 / 20 = 1.25, of which the integer position keeps 1.
    EXPECT_EQ(clipper._Clip({0, 0}, {20, 5}), LONGPOSITION(5, 1));
    EXPECT_EQ(clipper._Clip({0, 0}, {0, -30}), LONGPOSITION(0, -5));
    // With both points inside there is no border to cross, which the invalid position reports.
    EXPECT_FALSE(clipper._Clip({0, 0}, {3, 2}).IsValid());

    LONGPOSITION entry;
    LONGPOSITION exit;
    ASSERT_TRUE(clipper._Through({-10, 0}, {10, 0}, entry, exit));
    EXPECT_EQ(entry, LONGPOSITION(-5, 0));
    EXPECT_EQ(exit, LONGPOSITION(5, 0));
    // A segment passes through only if both its points lie outside; this one ends inside, at the
    // centre.
    EXPECT_FALSE(clipper._Through({-10, 0}, {0, 0}, entry, exit));
    EXPECT_FALSE(clipper._Through({-10, 10}, {10, 10}, entry, exit));
    // The segment's bounding box overlaps the square, yet at x = -5 the line is at y = 9, above
    // the corner, so comparing boxes alone would give a wrong answer.
    EXPECT_FALSE(clipper._Through({-10, 4}, {-4, 10}, entry, exit));
}

// The parts of polylines in the square (x marks a point added on the border):
//
//        +-----+                +-----+             +-----+
//   a----x--b--x----c      a----x-----x----b        |  a--|--b     (corner touch: one point twice)
//        |     |                |     |             +-----+
//        +-----+                +-----+
TEST(RoadClipTest, PartsOfAPolylineInsideTheRectangle)
{
    const struct
    {
        const char* name;
        Points polyline;
        std::vector<Points> parts;
        // Value 2 marks a last point added on the border, 3 marks both ends as added, and 0 means
        // the part kept its own ends.
        std::vector<Clipper::Artificial> flags;
    } cases[] = {
        {"enters, runs inside and leaves",
         {{-10, 0}, {0, 0}, {2, 1}, {10, 1}},
         {{{-5, 0}, {0, 0}, {2, 1}, {5, 1}}},
         {3}},
        {"crosses without a point inside", {{-10, 0}, {10, 0}}, {{{-5, 0}, {5, 0}}}, {3}},
        {"crosses twice", {{-10, 0}, {10, 0}, {10, 2}, {-10, 2}}, {{{-5, 0}, {5, 0}}, {{5, 2}, {-5, 2}}}, {3, 3}},
        {"entirely inside", {{-1, -1}, {1, 1}, {2, 0}}, {{{-1, -1}, {1, 1}, {2, 0}}}, {0}},
        {"starts inside and leaves", {{0, 0}, {0, 20}}, {{{0, 0}, {0, 5}}}, {2}},
        {"misses", {{-10, 10}, {10, 10}, {10, 20}}, {}, {}},
        {"touches a corner", {{0, 10}, {10, 0}}, {{{5, 5}, {5, 5}}}, {3}},
        {"one point inside", {{0, 0}}, {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clipper clipper(kSquare, c.polyline);
        std::vector<Points> parts;
        std::vector<Clipper::Artificial> flags;
        Points part;
        Clipper::Artificial flag = 0;
        while (clipper.NextPart(part, &flag))
        {
            parts.push_back(part);
            flags.push_back(flag);
            // Ends the loop if NextPart keeps returning true; no case expects more than two parts.
            ASSERT_LE(parts.size(), 4u);
        }
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(flags, c.flags);
        EXPECT_FALSE(clipper.NextPart(part, nullptr));
    }
}

// Segments gain the crossings with the grid lines x = 240k, y = 240k and x - y = 240k, in order along the segment.
TEST(RoadCutTest, SegmentsGainTheirGridCrossings)
{
    // A point where several lines meet appears once: (240, 0) lies on x = 240 and on x - y = 240.
    // The start is not repeated when the list already ends with it. Crossings lose their fraction:
    // from (100, 0) to (300, 20) the diagonal is met at about (255.6, 15.6), stored as (255, 15).
    // A crossing 3 units before the end, as in (243, 0), is left out.
    const struct
    {
        const char* name;
        Points before;
        LONGPOSITION from, to;
        Points after;
    } cases[] = {
        {"east across two lines", {}, {0, 0}, {480, 0}, {{0, 0}, {240, 0}, {480, 0}}},
        {"north, continuing", {{0, 0}, {480, 0}}, {480, 0}, {480, 480}, {{0, 0}, {480, 0}, {480, 240}, {480, 480}}},
        {"westward, starting off the grid",
         {},
         {500, 10},
         {10, 10},
         {{500, 10}, {490, 10}, {480, 10}, {250, 10}, {240, 10}, {10, 10}}},
        {"a diagonal line between", {}, {100, 0}, {300, 20}, {{100, 0}, {240, 14}, {255, 15}, {300, 20}}},
        {"no line crossed", {}, {10, 10}, {100, 50}, {{10, 10}, {100, 50}}},
        {"the end near a crossing", {}, {0, 0}, {243, 0}, {{0, 0}, {243, 0}}},
        {"equal ends", {{7, 7}}, {7, 7}, {7, 7}, {{7, 7}}},
        {"equal ends after another point", {{1, 1}}, {7, 7}, {7, 7}, {{1, 1}, {7, 7}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Points out = c.before;
        Cutter::CutLine(c.from, c.to, out);
        EXPECT_EQ(out, c.after);
    }
}
}  // namespace

#include "Library/Source/Geo/LongRect.h"

#include "Root/Source/Containers/CArray.h"

#include "Support/Library/GeoPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using Library::LONGRECT;

namespace
{
constexpr int32_t Deg(double degrees)
{
    return static_cast<int32_t>(degrees * 100000);
}

std::vector<LONGRECT> Complements(const LONGRECT& a, const LONGRECT& b)
{
    Root::CArray<LONGRECT> out;
    out.SetSize(3);  // stale content must go
    LONGRECT::GetComplements(a, b, out);
    std::vector<LONGRECT> parts;
    for (int i = 0; i < out.GetSize(); ++i)
        parts.push_back(out[i]);
    return parts;
}

struct ComplementCase
{
    const char* name;
    LONGRECT a;
    LONGRECT b;
    std::vector<LONGRECT> parts;  // west, east, south, north strips, each where it exists
};

void ExpectComplements(const ComplementCase& entry)
{
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(Complements(entry.a, entry.b), entry.parts);
}
}  // namespace

// 1. b straddles the meridian, stored denormalised (lRight 190E); a lies east of it, stored at 175W..172W.
//
//        170E            180     175W   172W      170W
//   300   +---------------|-------+------+--------+
//         |               |       |  N   |        |
//   100   |     west      |       +------+  east  |
//         |               |       |  a   |        |
//  -100   |               |       +------+        |
//         |               |       |  S   |        |
//  -300   +---------------|-------+------+--------+
//
// 2. a straddles the meridian (179E..177W) and reaches into b (179W..175W) from the west.
//
//        179E    180     179W     177W     175W
//   200   +-------|--------+--------+
//   100   |  a    |        +--------+--------+
//         |       |        |        |  east  |
//  -100   |       |        +--------+--------+
//  -200   +-------|--------+--------+
//
// 3. b is the whole earth (180W..180E); a (170E..190E) crosses its edge and shows at both ends, so one
//    west strip is left between them, and the strips south and north of a are single rectangles 170E..190E.
//
//        180W  170W                         170E  180E
//   90N   +-----+---------------------------+-----+
//         |  N  |                           |  N  |
//   100   +-----+           west            +-----+
//         |  a  |                           |  a  |
//  -100   +-----+                           +-----+
//         |  S  |                           |  S  |
//   90S   +-----+---------------------------+-----+
TEST(LONGRECT, ComplementsAcrossTheMeridian)
{
    const ComplementCase cases[] = {
        {"a east of the meridian in a rectangle that straddles it",
         LONGRECT(Deg(-175), 100, Deg(-172), -100),
         LONGRECT(Deg(170), 300, Deg(190), -300),
         {LONGRECT(Deg(170), 300, Deg(185), -300), LONGRECT(Deg(188), 300, Deg(190), -300),
          LONGRECT(Deg(-175), -100, Deg(-172), -300), LONGRECT(Deg(-175), 300, Deg(-172), 100)}},
        {"a straddles the meridian and covers b's west part",
         LONGRECT(Deg(179), 200, Deg(183), -200),
         LONGRECT(Deg(-179), 100, Deg(-175), -100),
         {LONGRECT(Deg(-177), 100, Deg(-175), -100)}},
        {"the whole earth less a rectangle over its edge",
         LONGRECT(Deg(170), 100, Deg(190), -100),
         LONGRECT::World,
         {LONGRECT(Deg(-170), 9000000, Deg(170), -9000000), LONGRECT(Deg(170), -100, Deg(190), -9000000),
          LONGRECT(Deg(170), 9000000, Deg(190), 100)}},
    };
    for (const auto& entry : cases)
        ExpectComplements(entry);
}

//   b: 0..10 degrees east, lat -400..400
//   +---+-------+----+
//   | W |   N   | E  |
//   |   +-------+    |
//   |   |   a   |    |      a = {2, 200, 7, -100}
//   |   +-------+    |
//   |   |   S   |    |
//   +---+-------+----+
TEST(LONGRECT, ComplementsOnOneSideOfTheMeridian)
{
    const LONGRECT b(0, 400, Deg(10), -400);
    const ComplementCase cases[] = {
        {"a inside b",
         LONGRECT(Deg(2), 200, Deg(7), -100),
         b,
         {LONGRECT(0, 400, Deg(2), -400), LONGRECT(Deg(7), 400, Deg(10), -400), LONGRECT(Deg(2), -100, Deg(7), -400),
          LONGRECT(Deg(2), 400, Deg(7), 200)}},
        {"a over b's west edge and top",
         LONGRECT(Deg(-5), 500, Deg(4), -100),
         b,
         {LONGRECT(Deg(4), 400, Deg(10), -400), LONGRECT(0, -100, Deg(4), -400)}},
        {"a covers b", LONGRECT::World, b, {}},
        {"a misses b", LONGRECT(Deg(20), 400, Deg(30), -400), b, {b}},
        {"a invalid", LONGRECT::Invalid, b, {b}},
        // A zero-width a has no common width: the strips south and north of it span b.
        {"a of zero width",
         LONGRECT(Deg(5), 200, Deg(5), -100),
         b,
         {LONGRECT(0, 400, Deg(5), -400), LONGRECT(Deg(5), 400, Deg(10), -400), LONGRECT(0, -100, Deg(10), -400),
          LONGRECT(0, 400, Deg(10), 200)}},
    };
    for (const auto& entry : cases)
        ExpectComplements(entry);
}

// Where the arrows of a dangerous turn stand beside its path.
#include "Core/Map/Warnings/TurnArrows.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LONGPOSITION;
using Morva::Map::TurnArrowPositions;

// 55 units across at the latitude of Monaco, where a unit of longitude is cos(43.7°) = 0.723 of one of latitude.
constexpr int kAcross = 76;

// Northwards, 100 units a step, from the harbour.
std::vector<LONGPOSITION> North(int points)
{
    std::vector<LONGPOSITION> path;
    for (int k = 0; k < points; ++k)
        path.emplace_back(742000, 4370000 + 100 * k);
    return path;
}

//   p4 (left out)
//   p3   >   a turn to the left (direction 0): arrows right of the path
//   p2   >
//   p1   >   a turn to the right: arrows left of it; more than three kept points lose the first and the last
//   p0
TEST(TurnArrowsTest, ArrowsRunBesideThePathOnTheSideOfTheTurn)
{
    EXPECT_EQ(TurnArrowPositions(North(5), 0),
              (std::vector<LONGPOSITION>{{742000 + kAcross, 4370100}, {742000 + kAcross, 4370200}}));
    EXPECT_EQ(TurnArrowPositions(North(5), 1),
              (std::vector<LONGPOSITION>{{742000 - kAcross, 4370100}, {742000 - kAcross, 4370200}}));
    // Three kept points keep their ends.
    EXPECT_EQ(TurnArrowPositions(North(4), 0),
              (std::vector<LONGPOSITION>{
                  {742000 + kAcross, 4370000}, {742000 + kAcross, 4370100}, {742000 + kAcross, 4370200}}));
}

// A path bending east: each offset is the mean of its segment's and the previous one's.
//
//   p0 --> p1 --> p2        east, then
//                  \
//                   p3      south-east
//                    \
//                     p4 (left out)
TEST(TurnArrowsTest, OffsetsFollowTheBendHalfway)
{
    const std::vector<LONGPOSITION> path{
        {742000, 4370000}, {742100, 4370000}, {742200, 4370000}, {742300, 4369900}, {742400, 4369800}};
    // East: right of it is south. At p2 the mean of south and south-west.
    const std::vector<LONGPOSITION> arrows = TurnArrowPositions(path, 0);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0], LONGPOSITION(742100, 4370000 - 55));
    EXPECT_LT(arrows[1].lX, 742200);
    EXPECT_LT(arrows[1].lY, 4370000 - 40);
}

// Points within √2 units of the last kept one are thinned out; a path that thins to one point, or has fewer than two,
// has its arrows on its points.
TEST(TurnArrowsTest, ShortPathsGiveTheirPoints)
{
    EXPECT_TRUE(TurnArrowPositions({}, 0).empty());
    EXPECT_EQ(TurnArrowPositions({{742000, 4370000}}, 0), (std::vector<LONGPOSITION>{{742000, 4370000}}));
    const std::vector<LONGPOSITION> two{{742000, 4370000}, {742000, 4370100}};
    EXPECT_EQ(TurnArrowPositions(two, 0), two);
    // p1 and p2 lie within √2 of p0 and are skipped: p0, p3 and p4 remain, p4 left out, so p0 and p3 are kept.
    const std::vector<LONGPOSITION> close{
        {742000, 4370000}, {742001, 4370001}, {742000, 4370001}, {742000, 4370100}, {742000, 4370200}};
    EXPECT_EQ(TurnArrowPositions(close, 0),
              (std::vector<LONGPOSITION>{{742000 + kAcross, 4370000}, {742000 + kAcross, 4370100}}));
}
}  // namespace

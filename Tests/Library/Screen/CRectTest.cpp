#include "Library/Source/Screen/CRect.h"

#include <gtest/gtest.h>

using Library::CPoint;
using Library::CRect;

namespace
{
::testing::Message Describe(const CRect& r)
{
    return ::testing::Message() << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

struct SetCase
{
    const char* name;
    CRect a;
    CRect b;
    CRect expected;
    bool nonEmpty;
};

void CheckSetOperation(const SetCase& c, bool (CRect::*operation)(const Library::RECT*, const Library::RECT*))
{
    SCOPED_TRACE(c.name);
    CRect result(7, 7, 7, 7);
    EXPECT_EQ((result.*operation)(&c.a, &c.b), c.nonEmpty);
    EXPECT_EQ(result, c.expected) << Describe(result);
}
}  // namespace

//  0    5    10
//  +----+----+       a = {0, 0, 10, 10}
//  | a  |    |       b cuts the left half, a corner, or spans a
//  +----+----+
TEST(CRect, SubtractCutsWholeSidesOnly)
{
    const CRect a(0, 0, 10, 10);
    const SetCase cases[] = {
        {"left half", a, CRect(0, 0, 5, 10), CRect(5, 0, 10, 10), true},
        {"right half", a, CRect(6, -1, 12, 11), CRect(0, 0, 6, 10), true},
        {"top strip", a, CRect(-1, -1, 11, 3), CRect(0, 3, 10, 10), true},
        {"bottom strip", a, CRect(0, 8, 10, 20), CRect(0, 0, 10, 8), true},
        {"hole in the middle", a, CRect(2, 2, 5, 5), a, true},
        {"covers all", a, CRect(-1, -1, 11, 11), CRect(), false},
        {"disjoint", a, CRect(20, 20, 30, 30), a, true},
        {"empty a", CRect(3, 3, 3, 9), CRect(0, 0, 1, 1), CRect(), false},
        {"empty b", a, CRect(0, 0, 0, 10), a, true},
    };
    for (const SetCase& c : cases)
        CheckSetOperation(c, &CRect::SubtractRect);
}

//  +---+---+         a and b share the edge x = 5: no common area
//  | a | b |
//  +---+---+
TEST(CRect, IntersectNeedsCommonArea)
{
    const SetCase cases[] = {
        {"overlap", CRect(0, 0, 10, 10), CRect(5, 5, 15, 15), CRect(5, 5, 10, 10), true},
        {"shared edge", CRect(0, 0, 5, 10), CRect(5, 0, 10, 10), CRect(), false},
        {"empty operand", CRect(0, 0, 0, 10), CRect(-5, -5, 15, 15), CRect(), false},
        {"inside", CRect(0, 0, 10, 10), CRect(2, 3, 4, 5), CRect(2, 3, 4, 5), true},
    };
    for (const SetCase& c : cases)
        CheckSetOperation(c, &CRect::IntersectRect);
}

TEST(CRect, UnionSkipsEmptyOperands)
{
    const SetCase cases[] = {
        {"both", CRect(0, 0, 2, 2), CRect(5, 5, 6, 9), CRect(0, 0, 6, 9), true},
        {"empty first", CRect(3, 3, 3, 3), CRect(5, 5, 6, 9), CRect(5, 5, 6, 9), true},
        {"empty second", CRect(0, 0, 2, 2), CRect(1, 1, 4, 1), CRect(0, 0, 2, 2), true},
        {"both empty", CRect(0, 0, 0, 5), CRect(1, 1, 4, 1), CRect(), false},
    };
    for (const SetCase& c : cases)
        CheckSetOperation(c, &CRect::UnionRect);
}

TEST(CRect, OperandsMayBeTheResult)
{
    CRect r(0, 0, 10, 10);
    const CRect other(5, 5, 15, 15);
    EXPECT_TRUE(r.UnionRect(&r, &other));
    EXPECT_EQ(r, CRect(0, 0, 15, 15));
}

TEST(CRect, GrowTreatsAllZeroAsUnset)
{
    CRect r;
    r.Grow(CPoint(3, 4));
    EXPECT_EQ(r, CRect(3, 4, 3, 4));
    r.Grow(CPoint(-1, 9));
    EXPECT_EQ(r, CRect(-1, 4, 3, 9));

    CRect origin;  // meant as the point (0, 0), but indistinguishable from unset
    origin.Grow(CPoint(5, 5));
    EXPECT_EQ(origin, CRect(5, 5, 5, 5));
}

TEST(CRect, InflateDeflateOffsetNormalize)
{
    CRect r(10, 10, 20, 20);
    r.InflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(9, 8, 23, 24));
    const CRect by(1, 2, 3, 4);
    r.DeflateRect(&by);
    EXPECT_EQ(r, CRect(10, 10, 20, 20));
    r.OffsetRect(-5, 5);
    EXPECT_EQ(r, CRect(5, 15, 15, 25));

    CRect flipped(10, 20, 0, 5);
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(0, 5, 10, 20));
}

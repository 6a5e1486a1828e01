#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Screen/CRect.h"

#include "Root/Source/Containers/CArray.h"

#include "Support/Library/GeoPrinters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using Library::LONGPOSITION;
using Library::LONGRECT;

namespace
{
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kHalfTurn = 18000000;
constexpr int64_t kFullTurn = 36000000;

// Edges anywhere in int32, as a corrupt map or a careless caller hands them over, next to ordinary rectangles.
// Under UBSan an overflow in any operation aborts the test.
const LONGRECT kRects[] = {
    {kMin, kMax, kMax, kMin},        {kMax, kMin, kMin, kMax},  {kMax, kMax, kMax, kMax}, {kMin, kMin, kMin, kMin},
    {kMax - 1, 1, kMax, 0},          {kMin, 10, kMin + 1, -10}, {0, 10, kMax, -10},       {-17000000, 10, kMax, -10},
    {17000000, 100, 19000000, -100}, LONGRECT::World,           LONGRECT::Invalid,
};

void ExpectWestEdgeNormalized(const LONGRECT& r)
{
    EXPECT_LE(-kHalfTurn, r.lLeft);
    EXPECT_LE(r.lLeft, kHalfTurn);
}

// What NormalizeRange promises: the west edge within half a turn of 0, latitudes within a quarter turn.
void ExpectNormalized(const LONGRECT& r)
{
    ExpectWestEdgeNormalized(r);
    EXPECT_LE(-9000000, r.lBottom);
    EXPECT_LE(r.lTop, 9000000);
}
}  // namespace

TEST(LONGRECT, PairOperationsOnExtremeEdgesStayDefined)
{
    Root::CArray<LONGRECT, const LONGRECT&> complements;
    for (const LONGRECT& a : kRects)
    {
        for (const LONGRECT& b : kRects)
        {
            SCOPED_TRACE(::testing::Message() << a << " with " << b);
            const bool intersects = a.Intersects(b);
            EXPECT_EQ(b.Intersects(a), intersects);
            if (a.IncludesAllOf(b) && b.IsValid() && a.IsValid())
            {
                EXPECT_TRUE(intersects);
            }
            EXPECT_EQ(LONGRECT::ArcsOverlap(a.lLeft, a.lRight, b.lLeft, b.lRight),
                      LONGRECT::ArcsOverlap(b.lLeft, b.lRight, a.lLeft, a.lRight));
            LONGRECT::ArcIncludesAllOfOther(a.lLeft, a.lRight, b.lLeft, b.lRight);
            a.IsPointInside(b.lLeft, b.lTop);
            a.GetIntersectionRect(b);
            LONGRECT::GetComplements(a, b, complements);
            LONGRECT::GetScreenRect(Library::CRect(kMin, kMin, kMax, kMax), a, b);

            LONGRECT shrunk = a;
            shrunk.ShrinkInto(b);
            if (shrunk != LONGRECT::Invalid)
                ExpectNormalized(shrunk);

            LONGRECT grown = a;
            grown.Grow(b);
            if (b.IsValid())
                ExpectWestEdgeNormalized(grown);

            grown = a;
            grown.Grow(b.lLeft, b.lTop);
            grown.Grow(b.lRight, b.lBottom);
            grown.Grow180(b);
        }
    }
}

TEST(LONGRECT, SingleOperationsOnExtremeEdgesStayDefined)
{
    for (const LONGRECT& r : kRects)
    {
        SCOPED_TRACE(::testing::Message() << r);
        r.GetCenter();
        r.GetSize();
        r.GetAligned(100000, 100000);
        r.GetAlignedDenormalized(100000, 100000);

        // Moves and widenings by any int32 amount keep the width where it fits and normalise.
        const int32_t steps[] = {kMin, -1, 1, kMax};
        for (const int32_t step : steps)
        {
            SCOPED_TRACE(step);
            LONGRECT moved = r;
            moved.Offset(step, step);
            ExpectNormalized(moved);
            if (r.lRight - int64_t{r.lLeft} < kFullTurn && r.IsValid())
            {
                EXPECT_EQ(int64_t{moved.lRight} - moved.lLeft, int64_t{r.lRight} - r.lLeft);
            }

            LONGRECT widened = r;
            widened.GrowBy(step, step);
            ExpectNormalized(widened);
        }
        LONGRECT scaled = r;
        scaled.Scale(3.0f);
        ExpectNormalized(scaled);
        scaled = r;
        scaled.Scale(-3.0f);
        scaled = r;
        scaled.GrowByDistance(1e9);
        ExpectNormalized(scaled);
    }
}

TEST(LONGRECT, ExtremeEdgesGiveTheNearestAnswer)
{
    // A size beyond int32 stays at its limit; a centre beyond it is the same meridian a turn west.
    EXPECT_EQ(LONGRECT(kMin, kMax, kMax, kMin).GetSize(), std::make_pair(kMax, kMax));
    EXPECT_EQ(LONGRECT(kMax, 0, kMax - 2, 0).GetCenter(),
              LONGPOSITION(static_cast<int32_t>(kMax - 1 + kHalfTurn - kFullTurn), 0));
    // Whole turns apart from an ordinary rectangle, the same rectangle.
    LONGRECT farEast(-17000000 + 59 * kFullTurn, 10, -16000000 + 59 * kFullTurn, -10);
    farEast.NormalizeRange();
    EXPECT_EQ(farEast, LONGRECT(-17000000, 10, -16000000, -10));
    EXPECT_TRUE(
        LONGRECT(-17000000, 10, -16000000, -10).Intersects(LONGRECT(kMax - 2 * kHalfTurn, 10, kMax - kHalfTurn, -10)));
}

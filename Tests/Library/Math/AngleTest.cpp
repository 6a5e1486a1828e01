#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Math/AngleDegrees.h"

#include <gtest/gtest.h>

#include <cmath>

using Library::AngleDegrees;
using Library::Heading;

TEST(AngleDegrees, RangesAreHalfOpen)
{
    struct Case
    {
        float value;
        float range180;
        float range360;
    };
    const Case cases[] = {
        {0, 0, 0},        {180, -180, 180},         {-180, -180, 180}, {360, 0, 0},
        {540, -180, 180}, {-190, 170, 170},         {-30, -30, 330},   {725, 5, 5},
        {-360, 0, 0},     {179.5f, 179.5f, 179.5f}, {-720, 0, 0},      {359.5f, -0.5f, 359.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AngleDegrees(c.value).Range180().Get(), c.range180);
        EXPECT_EQ(AngleDegrees(c.value).Range360().Get(), c.range360);
    }
}

TEST(AngleDegrees, Range360NeverGivesNegativeZero)
{
    EXPECT_FALSE(std::signbit(AngleDegrees(-360).Range360().Get()));
}

TEST(AngleDegrees, OppositeNegativeAndDifference)
{
    EXPECT_EQ(AngleDegrees(180).Opposite().Get(), 0.0f);
    EXPECT_EQ(AngleDegrees(0).Opposite().Get(), -180.0f);
    EXPECT_EQ(AngleDegrees(180).Negative().Get(), -180.0f);
    EXPECT_EQ(AngleDegrees(-180).Negative().Get(), -180.0f);  // 180 is outside the half-open range
    EXPECT_EQ(AngleDegrees(30).Negative().Get(), -30.0f);
    EXPECT_EQ(AngleDegrees::Difference(350, 10).Get(), 20.0f);
    EXPECT_EQ(AngleDegrees::Difference(10, 350).Get(), -20.0f);
    EXPECT_EQ(AngleDegrees(-120).Abs().Get(), 120.0f);
}

TEST(AngleDegrees, InterpolateTakesTheShortTurnWithoutNormalising)
{
    EXPECT_EQ(AngleDegrees::Interpolate(350, 10, 0.5f).Get(), 360.0f);
    EXPECT_EQ(AngleDegrees::Interpolate(10, 350, 0.5f).Get(), 0.0f);
    EXPECT_EQ(AngleDegrees::Interpolate(0, 90, 0.25f).Get(), 22.5f);
}

TEST(AngleDegrees, InvalidIsTheDefaultAndOnlyMarker)
{
    EXPECT_FALSE(AngleDegrees().IsValid());
    EXPECT_FALSE(AngleDegrees::Invalid.IsValid());
    EXPECT_TRUE(AngleDegrees(-3.4e38f).IsValid());
    EXPECT_LT(AngleDegrees(10), AngleDegrees(20));
    EXPECT_EQ((AngleDegrees(170) + AngleDegrees(20)).Get(), 190.0f);
}

TEST(Heading, SignedDifferenceAndOpposite)
{
    EXPECT_EQ(Heading(350) - Heading(10), -20.0f);
    EXPECT_EQ(Heading(10) - Heading(350), 20.0f);
    EXPECT_EQ(Heading(270).Opposite().Get(), 90.0f);
    EXPECT_EQ(Heading(90).Opposite().Get(), 270.0f);
    EXPECT_EQ(Heading(180).Opposite().Get(), 0.0f);

    Heading h(45);
    EXPECT_TRUE(h.IsValid());
    h.Invalidate();
    EXPECT_EQ(h, Heading::Invalid);
    EXPECT_FALSE(Heading().IsValid());
}

TEST(Heading, BearingBetweenPositions)
{
    struct Case
    {
        const char* name;
        double x1, y1, x2, y2;
        float expected;
    };
    const Case cases[] = {
        {"north", 0, 0, 0, 100, 0.0f},
        {"east", 0, 0, 100, 0, 90.0f},
        {"south", 0, 0, 0, -100, 180.0f},
        {"west", 0, 0, -100, 0, 270.0f},
        // At 60 degrees north a step east counts half: 200 east and 100 north is north-east.
        {"north-east at 60N", 0, 6000000, 200, 6000100, 45.0f},
        // No wrap across the 180th meridian: the short step east is seen as a long way west.
        {"across the meridian", 17999900, 0, -17999900, 0, 270.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Heading::FromPoints(c.x1, c.y1, c.x2, c.y2), c.expected, 2e-3f);
    }
}

TEST(Heading, AngleAtVertexIsClockwiseFromThirdToFirst)
{
    //   1
    //   |
    //   2 --- 3        from the direction to 3 (east) clockwise to the direction to 1 (north): 270
    EXPECT_NEAR(Heading::FromPoints(0, 100, 0, 0, 100, 0), 270.0f, 2e-3f);
    EXPECT_NEAR(Heading::FromPoints(100, 0, 0, 0, 0, 100), 90.0f, 2e-3f);
    // 1 --- 2 --- 3    straight on
    EXPECT_NEAR(Heading::FromPoints(-100, 0, 0, 0, 100, 0), 180.0f, 2e-3f);
}

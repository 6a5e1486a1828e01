#include "MapReader/Source/MapReader/Graph/TurnAngle.h"

#include <gtest/gtest.h>

namespace
{
float Angle(Library::CPoint a, Library::CPoint b, Library::CPoint c)
{
    return GraphGeometry::ComputeAngle(a, b, c).Get();
}

TEST(TurnAngleTest, AnglesAroundTheMiddlePoint)
{
    //        c(0,10)
    //          |
    //  (-10,0)-b-(10,0)
    //          |
    //        a(0,-10)
    EXPECT_FLOAT_EQ(Angle({0, -10}, {0, 0}, {0, 10}), 180.0f);
    EXPECT_FLOAT_EQ(Angle({0, -10}, {0, 0}, {10, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Angle({0, -10}, {0, 0}, {-10, 0}), 270.0f);
    EXPECT_FLOAT_EQ(Angle({0, -10}, {0, 0}, {0, -10}), 0.0f);  // c on a's ray
    EXPECT_FLOAT_EQ(Angle({0, -10}, {0, 0}, {0, 0}), 0.0f);    // a zero-length ray
    EXPECT_NEAR(Angle({0, -10}, {0, 0}, {10, 10}), 135.0f, 1e-4);
}

TEST(TurnAngleTest, LongVectorsGiveTheAngleOfTheirShortenedForm)
{
    const float shortened = Angle({-100, 200}, {0, 0}, {300, -100});
    EXPECT_NEAR(Angle({-100000, 200000}, {0, 0}, {300000, -100000}), shortened, 1e-4);
    EXPECT_NEAR(Angle({-2000000000, 0}, {0, 0}, {0, 2000000000}), 270.0f, 1e-4);  // from the west, turning north
}
}  // namespace

#include "MapReader/Source/MapReader/Graph/TurnAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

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

// The window as the turn prices read it from the angle.
GraphGeometry::ETurnWindow WindowOfMeasuredAngle(Library::CPoint a, Library::CPoint b, Library::CPoint c)
{
    const float angle = Angle(a, b, c);
    if (angle > 0.0f && angle < 135.0f)
        return GraphGeometry::ETurnWindow::Below135;
    if (angle > 225.0f && angle < 360.0f)
        return GraphGeometry::ETurnWindow::Above225;
    return GraphGeometry::ETurnWindow::None;
}

TEST(TurnAngleTest, TurnWindowsAreThoseOfTheMeasuredAngle)
{
    using GraphGeometry::ETurnWindow;
    using GraphGeometry::TurnWindowOf;
    EXPECT_EQ(TurnWindowOf({0, -10}, {0, 0}, {10, 0}), ETurnWindow::Below135);   // right
    EXPECT_EQ(TurnWindowOf({0, -10}, {0, 0}, {-10, 0}), ETurnWindow::Above225);  // left
    EXPECT_EQ(TurnWindowOf({0, -10}, {0, 0}, {0, 10}), ETurnWindow::None);       // straight on
    EXPECT_EQ(TurnWindowOf({0, -10}, {0, 0}, {0, -10}), ETurnWindow::None);      // straight back: 0 degrees
    EXPECT_EQ(TurnWindowOf({0, -10}, {0, 0}, {0, 0}), ETurnWindow::None);        // a zero-length ray

    // Every direction round the turn, and the rays a few units either side of 135 and 225 degrees, where rounding
    // the angle to float decides, on rays as long as the search's scaled road vectors.
    std::vector<Library::CPoint> ends;
    for (int step = 0; step < 3600; ++step)
    {
        const double radians = step * std::numbers::pi / 1800.0;
        for (const double length : {7.0, 1000.0, 4.0e6})
            ends.push_back({static_cast<int32_t>(std::lround(length * std::sin(radians))),
                            static_cast<int32_t>(std::lround(length * std::cos(radians)))});
    }
    for (const int32_t length : {100, 70711, 3000000})
    {
        for (int32_t dx = -3; dx <= 3; ++dx)
        {
            for (int32_t dy = -3; dy <= 3; ++dy)
            {
                ends.push_back({length + dx, length + dy});
                ends.push_back({-length + dx, length + dy});
            }
        }
    }
    const std::vector<Library::CPoint> incoming{{0, 1000}, {0, 70711}, {2500, -1300}, {-3000000, 41}};
    int checked = 0;
    for (const Library::CPoint b : incoming)
    {
        for (const Library::CPoint end : ends)
        {
            const Library::CPoint c{b.x + end.x, b.y + end.y};
            ASSERT_EQ(TurnWindowOf({0, 0}, b, c), WindowOfMeasuredAngle({0, 0}, b, c))
                << "incoming " << b.x << "," << b.y << " road end " << c.x << "," << c.y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 40000);
}
}  // namespace

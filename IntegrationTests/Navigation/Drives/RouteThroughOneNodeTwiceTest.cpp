// A route that passes one node twice: in Monaco it turns off the avenue, drives on to a small ring, goes round it,
// leaves it at the node where it entered and comes back the same road. At that node a snapped point lies on the
// road of either pass; the vehicle's distance along the route moves on steadily all the same, never back to the
// first pass nor ahead to a later one.
//
//   start ==> avenue ==+ turn left                      .-.
//                      +==> 140 m east ==> node X ===> (   ) round the ring, 42 m
//   end  <== avenue <==+<== back west  <== node X <===  '-'
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace ExtractGuidance
{
namespace
{
std::optional<Library::DOUBLEPOSITION> SnappedOf(const std::string& line)
{
    double latitude = 0.0;
    double longitude = 0.0;
    const std::optional<std::string> snapped = NavigationTest::FieldOf(line, "snapped");
    if (!snapped || std::sscanf(snapped->c_str(), "%lf,%lf", &latitude, &longitude) != 2)
        return std::nullopt;
    return Library::DOUBLEPOSITION(longitude * 1e5, latitude * 1e5);
}
}  // namespace

TEST_F(ExtractGuidanceDrives, AtANodePassedTwiceTheFixStaysOnThePassDriven)
{
    // Along the avenue, round the ring 350 m on, and back to the avenue's other carriageway; a fix falls on the
    // node as the route leaves the ring.
    const std::string log = Drive("monaco", At(43.727040, 7.413310), At(43.727210, 7.413870));
    ASSERT_EQ(NavigationTest::LinesOf(m_run->Log(), "finish").size(), 1u) << log;
    EXPECT_TRUE(NavigationTest::LinesOf(m_run->Log(), "recompute").empty()) << "never off the route";
    ASSERT_EQ(NavigationTest::LinesOf(m_run->Log(), "junction", "R1 001 part=0 type=21/5").size(), 1u)
        << "the route goes round the ring\n" << log;
    // A snapped point moves along the route by the distance between it and the one before, give or take the noise
    // and the bends cut short between them.
    constexpr double kSlack = 15.0;
    constexpr double kNoise = 5.0;
    std::optional<double> along;
    std::optional<Library::DOUBLEPOSITION> at;
    size_t fixes = 0;
    for (const std::string& line : NavigationTest::LinesOf(m_run->Log(), "fix"))
    {
        const std::optional<Library::DOUBLEPOSITION> snapped = SnappedOf(line);
        const std::optional<std::string> distance = NavigationTest::FieldOf(line, "along");
        if (!snapped || !distance || line.find(" on along=") == std::string::npos)
            continue;
        const double now = std::stod(*distance);
        if (along)
        {
            const double moved = Library::Geometry::HaversineDistance(*at, *snapped);
            EXPECT_GE(now, *along - kNoise) << line;
            EXPECT_LE(now, *along + moved + kSlack) << line;
        }
        along = now;
        at = snapped;
        ++fixes;
    }
    EXPECT_GT(fixes, 50u);
}
}  // namespace ExtractGuidance

#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace AppsTest
{
// The points of an SVG path of absolute "M x y" and "L x y" steps; any other step fails the test.
inline std::vector<Library::LONGPOSITION> PathPoints(const char* d)
{
    std::vector<Library::LONGPOSITION> points;
    std::istringstream steps(d ? d : "");
    char command = 0;
    Library::LONGPOSITION point;
    while (steps >> command >> point.lX >> point.lY)
    {
        EXPECT_TRUE(command == 'M' || command == 'L') << command;
        points.push_back(point);
    }
    EXPECT_TRUE(steps.eof()) << d;
    return points;
}
}  // namespace AppsTest

#pragma once

#include "Library/Source/Math/Point3.h"

#include <gtest/gtest.h>

namespace LibraryTest
{
inline void ExpectPointNear(const Library::Point3& actual, const Library::Point3& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace LibraryTest

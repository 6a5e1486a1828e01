#pragma once

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <gtest/gtest.h>

namespace MorvaTest
{
// lower orders before higher by every operator, and they differ.
inline void ExpectOrdered(const MapReader::CObjectId& lower, const MapReader::CObjectId& higher)
{
    SCOPED_TRACE(testing::Message() << lower << " < " << higher);
    EXPECT_TRUE(lower < higher);
    EXPECT_FALSE(higher < lower);
    EXPECT_TRUE(higher > lower);
    EXPECT_FALSE(lower > higher);
    EXPECT_FALSE(lower == higher);
    EXPECT_TRUE(lower != higher);
}

// The ids are one value: equal, neither orders first, and they hash alike.
inline void ExpectSame(const MapReader::CObjectId& a, const MapReader::CObjectId& b)
{
    SCOPED_TRACE(testing::Message() << a << " == " << b);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a > b);
    EXPECT_EQ(a.Hash(), b.Hash());
}
}  // namespace MorvaTest

#include "Map/Source/Map/Utils/Tools/BuildingHeights.h"

#include <gtest/gtest.h>

namespace
{
// Flat straight down, rising evenly with the tilt to the whole height at 30 degrees, and no more beyond.
TEST(BuildingHeightsTest, TheShareOfTheHeightsRisesWithTheTilt)
{
    constexpr float kDegree = 3.141592f / 180.0f;
    const struct
    {
        float fromStraightDown;  // degrees
        float share;
    } cases[] = {{0.0f, 0.0f}, {7.5f, 0.25f}, {15.0f, 0.5f}, {30.0f, 1.0f}, {60.0f, 1.0f}, {-5.0f, 0.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fromStraightDown);
        EXPECT_NEAR(Map::BuildingHeightScale((c.fromStraightDown - 90.0f) * kDegree), c.share, 1e-4f);
    }
}
}  // namespace

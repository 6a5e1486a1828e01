// How far a landmark model stands above the terrain by its horizontal size: 1 up to 500, rising to 4 at 1000, 4 beyond.
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkGeometryObject.h"

#include <gtest/gtest.h>

namespace
{
TEST(LandMarkLiftTest, WiderModelsStandHigherUpToFour)
{
    const struct
    {
        float width;  // east
        float depth;  // north
        float lift;
    } cases[] = {{400.0f, 10.0f, 1.0f}, {500.0f, 500.0f, 1.0f}, {800.0f, 10.0f, 2.8f},
                 {10.0f, 800.0f, 2.8f}, {1000.0f, 0.0f, 4.0f},  {2000.0f, 10.0f, 4.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.depth);
        Map::CLandMarkGeometryObject model({}, Library::LONGPOSITION(742000, 4373000));
        model.SetBounds(Library::CBBox({-c.width / 2, 0.0f, -c.depth}, {c.width / 2, 30.0f, 0.0f}), nullptr);
        EXPECT_NEAR(model.GetLift(), c.lift, 1e-5f);
    }
}
}  // namespace

// The raised junction arrow: a straight arrow's rim, walls and border band with their colours and heights over flat
// and sloping terrain, its head in the arrow's frame pointing along the path, and its fade in and out on the
// application tick.
#include "Map/Source/Map/Groups/World/Route/JunctionArrowMesh.h"


#include "Renderer/Source/3D/Resources/CVertexBuffer.h"

#include "Support/MapView/ShippedArrowStyle.h"

#include "PAL/System/ClockSource.h"
#include "PAL/System/CVirtualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using Library::LONGPOSITION;

Map::ArrowStyle Style()
{
    return MorvaTest::ShippedArrowStyle();
}

struct Mesh
{
    std::vector<Library::Point3> positions;
    std::vector<uint32_t> colours;
    std::vector<uint16_t> indices;
};

Mesh MeshOf(Map::CJunctionGeometry& arrow)
{
    Renderer::CVertexBuffer& buffer = *arrow.GetVertexBuffer();
    return {buffer.GetVerticesStreamSafe(false, false, 0)->LockArray(),
            buffer.GetColorsStreamSafe(false, false, 0)->LockArray(),
            buffer.GetIndicesStreamSafe(false, false, 0)->LockArray()};
}

// 60 units east along the harbour's latitude.
const std::vector<LONGPOSITION> kEastwards{LONGPOSITION(742400, 4373800), LONGPOSITION(742460, 4373800)};

//   A ======> B     straight east: 9 outline vertices, a rim of 7 corners, 14 wall and 28 border vertices
TEST(JunctionArrowMeshTest, AStraightArrowOnFlatTerrain)
{
    const std::unique_ptr<Map::CJunctionGeometry> arrow =
        Map::BuildJunctionArrow(kEastwards, Style(), [](int32_t, int32_t) { return 0.0f; });
    ASSERT_NE(arrow, nullptr);
    const Mesh mesh = MeshOf(*arrow);
    ASSERT_EQ(mesh.positions.size(), 9u + 14u + 28u);
    ASSERT_EQ(mesh.colours.size(), mesh.positions.size());
    EXPECT_EQ(mesh.indices.size(), 9u + (2 * 7 + 6) + (4 * 7 + 2));
    for (size_t i = 0; i < mesh.positions.size(); ++i)
    {
        SCOPED_TRACE(i);
        const uint32_t colour = i < 9 ? Style().mClrFace : i < 23 ? Style().mClrSide : Style().mClrBorder;
        EXPECT_EQ(mesh.colours[i], colour);
        if (i < 9 + 7)
            EXPECT_FLOAT_EQ(mesh.positions[i].y, 3.0f);  // elevate + height
        else if (i < 23)
            EXPECT_FLOAT_EQ(mesh.positions[i].y, 2.0f);  // elevate: the walls' foot
    }
    for (uint16_t index : mesh.indices)
        EXPECT_LT(index, mesh.positions.size());
    EXPECT_EQ(arrow->GetBaseHeight(), 0.0f);
    const Library::LONGRECT& rect = arrow->GetRect();
    EXPECT_EQ(rect, Library::LONGRECT(742400, 4373800, 742460, 4373800));
    EXPECT_EQ(arrow->m_matModel.m_m[12], 742400.0f);
    EXPECT_EQ(arrow->m_matModel.m_m[14], -4373800.0f);
}

// Terrain rising 0.01 per unit eastwards from 5 at the anchor: the base height is the anchor's, and the top face
// follows the terrain relative to it.
TEST(JunctionArrowMeshTest, TheTopFaceFollowsTheTerrainAboveTheBaseHeight)
{
    const auto slope = [](int32_t x, int32_t) { return 5.0f + 0.01f * static_cast<float>(x - 742400); };
    const std::unique_ptr<Map::CJunctionGeometry> arrow = Map::BuildJunctionArrow(kEastwards, Style(), slope);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->GetBaseHeight(), 5.0f);
    const Mesh mesh = MeshOf(*arrow);
    const float correction = std::cos(43.738f * 3.141592f / 180.0f);
    for (size_t i = 0; i < 9; ++i)
    {
        SCOPED_TRACE(i);
        const int32_t x = static_cast<int32_t>(mesh.positions[i].x / correction + 742400.0f);
        EXPECT_NEAR(mesh.positions[i].y, 3.0f + 0.01f * static_cast<float>(x - 742400), 1e-3f);
    }
}

// The head in the arrow's frame (x east, z south): its tip ahead of the path's end in the path's direction.
TEST(JunctionArrowMeshTest, TheHeadPointsAlongThePath)
{
    const struct
    {
        const char* name;
        std::vector<LONGPOSITION> path;
        double angle;  // east 0, south 90, north -90
    } cases[] = {
        {"east", kEastwards, 0.0},
        {"north", {LONGPOSITION(742400, 4373800), LONGPOSITION(742400, 4373860)}, -90.0},
        {"turning south", {LONGPOSITION(742400, 4373800), LONGPOSITION(742440, 4373800), LONGPOSITION(742440, 4373750)},
         90.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Map::CJunctionGeometry> arrow =
            Map::BuildJunctionArrow(c.path, Style(), [](int32_t, int32_t) { return 0.0f; });
        ASSERT_NE(arrow, nullptr);
        const std::vector<Library::Point3>& head = arrow->GetArrowGeometry();
        ASSERT_EQ(head.size(), 3u);
        const Library::Point3 base = (head[0] + head[1]) / 2.0f;
        EXPECT_NEAR(std::atan2(head[2].z - base.z, head[2].x - base.x) * 180.0 / 3.14159265358979, c.angle, 0.1);
    }
    EXPECT_EQ(Map::BuildJunctionArrow({kEastwards.front()}, Style(), [](int32_t, int32_t) { return 0.0f; }),
              nullptr);
}

// A new arrow fades in to 0.2 over 500 ms; a fade to 1 starts from where it stands; the second pass's scaling
// never goes below 0; an arrow outside the area or at alpha 0 is not visible.
TEST(JunctionArrowMeshTest, TheAlphaFadesOnTheApplicationTick)
{
    PAL::CVirtualClock clock(std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(10));
    const PAL::CInstalledClock installed(clock);
    const std::unique_ptr<Map::CJunctionGeometry> arrow =
        Map::BuildJunctionArrow(kEastwards, Style(), [](int32_t, int32_t) { return 0.0f; });
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->GetAlpha(), 0.0f);
    clock.Advance(std::chrono::milliseconds(250));
    EXPECT_NEAR(arrow->GetAlpha(), 0.1f, 1e-5f);
    clock.Advance(std::chrono::milliseconds(250));
    EXPECT_FLOAT_EQ(arrow->GetAlpha(), 0.2f);
    arrow->AnimateAlpha(1.0f, 500);
    clock.Advance(std::chrono::milliseconds(100));
    EXPECT_NEAR(arrow->GetAlpha(), 0.36f, 1e-5f);
    // The same target again does not restart the fade.
    arrow->AnimateAlpha(1.0f, 500);
    clock.Advance(std::chrono::milliseconds(400));
    EXPECT_FLOAT_EQ(arrow->GetAlpha(), 1.0f);

    const Library::LONGRECT around(742300, 4373900, 742500, 4373700);
    EXPECT_TRUE(arrow->IsVisible(around));
    EXPECT_FALSE(arrow->IsVisible(Library::LONGRECT(742500, 4373900, 742600, 4373850)));
    arrow->ScaleAlpha(0.8f);
    EXPECT_FLOAT_EQ(arrow->m_clrBlend.w, 0.8f);
    arrow->ScaleAlpha(-1.0f);
    EXPECT_EQ(arrow->m_clrBlend.w, 0.0f);
    arrow->AnimateAlpha(0.0f, 0);
    EXPECT_FALSE(arrow->IsVisible(around));
}
}  // namespace

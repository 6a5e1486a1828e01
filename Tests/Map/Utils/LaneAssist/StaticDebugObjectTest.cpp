/*
 * Adds three lines to a debug object, commits them and reads back the vertex and index buffers
 * that would be drawn. The lines differ in what could go wrong: an ordinary one, one of zero width
 * and one of zero direction.
 */
#include "Map/Source/Map/Utils/LaneAssist/StaticDebugObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A line from (1, 2) two units east, 1 wide: corners A B C D around it, triangles A B D and A D C.
TEST(StaticDebugObjectTest, ALineIsAQuadOfItsWidthAndLinesFollowEachOther)
{
    Map::StaticDebugObject debug;
    EXPECT_FALSE(debug.HasLines());
    debug.AddLineDir({1, 2}, {2, 0}, 0xff32f08cu, 1.0f);
    debug.AddLineDir({0, 0}, {0, 3}, 0xff0000ffu, 0.0f);
    debug.AddLineDir({5, 5}, {0, 0}, 0xff0000ffu, 1.0f);
    debug.Commit();
    ASSERT_TRUE(debug.HasLines());
    auto& buffer = const_cast<Renderer::CVB_P3C4&>(debug.GetBuffer());
    const auto& vertices = buffer.GetDataStreamSafe(false, false, 0)->GetData();
    const auto& indices = buffer.GetIndicesStream()->GetData();
    ASSERT_EQ(vertices.size(), 12u);
    // A line gives two corners at its start and two at its end, half a width to each side: z is 2
    // + 0.5 and 2 - 0.5 for the first. The input's second coordinate lands in z.
    const Library::Point3 corners[] = {{1, 0, 2.5f}, {1, 0, 1.5f}, {3, 0, 2.5f}, {3, 0, 1.5f},
                                       {0, 0, 0},    {0, 0, 0},    {0, 0, 3},    {0, 0, 3}};
    for (size_t i = 0; i < std::size(corners); ++i)
    {
        SCOPED_TRACE(i);
        const Library::Point3 position = vertices[i].Get<0>();
        EXPECT_FLOAT_EQ(position.x, corners[i].x);
        EXPECT_FLOAT_EQ(position.y, corners[i].y);
        EXPECT_FLOAT_EQ(position.z, corners[i].z);
        EXPECT_EQ(vertices[i].Get<1>(), i < 4 ? 0xff32f08cu : 0xff0000ffu);
    }
    for (size_t i = 8; i < 12; ++i)
    {
        const Library::Point3 position = vertices[i].Get<0>();
        EXPECT_FALSE(std::isnan(position.x) || std::isnan(position.z)) << "a zero direction gives finite corners";
    }
    // Indices move on by 4 per line, so 0, 1, 3 becomes 4, 5, 7; the line without direction keeps
    // its six.
    EXPECT_EQ(indices, (std::vector<uint16_t>{0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 8, 9, 11, 8, 11, 10}));
    EXPECT_EQ(buffer.m_Settings.m_ePrimitiveType, Library::C3DTypes::PtTriangles);
}
}  // namespace

// The landmark models the builder makes of outlines, read back by the map reader's model loader: walls and a flat
// roof at the height, the outline grown round its centre, texture coordinates on the walls' and the roof's halves of
// the texture, whose walls are lit by their side; outlines no model can hold are left out and counted.
#include "MapBuilder/Output/LandmarkFile.h"

#include "MapReader/Source/MapReader/Landmarks/ModelLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
using MapBuilder::ELandmarkKind;
using MapBuilder::GeoPoint;

// A 100 x 60 rectangle anticlockwise, closed.
MapBuilder::Landmark Rectangle(std::optional<uint32_t> height)
{
    return {7,
            ELandmarkKind::Worship,
            "Chapelle",
            height,
            {{742000, 4373000}, {742100, 4373000}, {742100, 4373060}, {742000, 4373060}, {742000, 4373000}}};
}

// The BMP's pixel (red, green, blue) at x and row from the top.
std::vector<uint8_t> Pixel(const MapWriter::Bytes& bmp, unsigned int x, unsigned int row)
{
    constexpr unsigned int kWidth = 128;
    constexpr unsigned int kHeight = 64;
    const size_t at = 54 + (size_t{kHeight - 1 - row} * kWidth + x) * 3;
    return {bmp[at], bmp[at + 1], bmp[at + 2]};
}

TEST(LandmarkFileTest, AnOutlineBecomesWallsAndARoofAtItsHeightGrownRoundItsCentre)
{
    MapBuilder::Skipped skipped;
    const std::vector<MapBuilder::LandmarkSite> sites = MapBuilder::BuildLandmarks({Rectangle(1500)}, skipped);
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites[0].hover, (GeoPoint{742050, 4373030}));
    const MapWriter::Bytes bytes = MapBuilder::LandmarkModelOf(sites[0]);
    const ModelLoader::Model model = ModelLoader::LoadModel(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(std::string(model.m_strName.GetBuffer()), "Chapelle");
    EXPECT_EQ(model.m_posHover, Library::LONGPOSITION(742050, 4373030));
    // Four corners: four walls of four vertices and two triangles, and a roof of the four corners in two.
    ASSERT_EQ(model.m_arrVertices.size(), 20u);
    ASSERT_EQ(model.m_arrTexCoords.size(), 20u);
    EXPECT_EQ(model.m_arrIndices.size(), 30u);
    float east = 0.0f;
    float north = 0.0f;
    for (size_t i = 0; i < model.m_arrVertices.size(); ++i)
    {
        const Library::Point3& v = model.m_arrVertices[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(v.z == 0.0f || v.z == 15.0f) << v.z;
        east = std::max(east, std::abs(v.x));
        north = std::max(north, std::abs(v.y));
        const Library::Point2& t = model.m_arrTexCoords[i];
        if (i >= 16)
            EXPECT_NEAR(t.y, 0.75f, 0.01f);
        else
            EXPECT_NEAR(t.y, v.z == 0.0f ? 0.02f : 0.48f, 0.01f);
    }
    // 50 and 30 from the centre, grown by a unit at the farthest.
    EXPECT_NEAR(east, 51.0f, 0.1f);
    EXPECT_NEAR(north, 30.6f, 0.1f);
    EXPECT_TRUE(skipped.messages.empty());
}

TEST(LandmarkFileTest, WithoutHeightTagsTheKindsHeightTheWallsLitByTheirSide)
{
    MapBuilder::Skipped skipped;
    const std::vector<MapBuilder::LandmarkSite> sites = MapBuilder::BuildLandmarks({Rectangle(std::nullopt)}, skipped);
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites[0].height, 3000u);
    const MapWriter::Bytes texture = MapBuilder::LandmarkTextureOf(sites[0]);
    ASSERT_EQ(texture.size(), 54u + 128u * 3u * 64u);
    EXPECT_EQ(texture[0], 'B');
    EXPECT_EQ(texture[1], 'M');
    // The clockwise ring starts at the south-west corner going north: its west wall faces the light less than the
    // south wall, the last of the four.
    const std::vector<uint8_t> west = Pixel(texture, 4, 63);
    const std::vector<uint8_t> south = Pixel(texture, 124, 63);
    EXPECT_LT(west[0], south[0]);
    // The roof's half is the roof's colour throughout.
    EXPECT_EQ(Pixel(texture, 0, 0), Pixel(texture, 127, 31));
    EXPECT_NE(Pixel(texture, 0, 0), south);
}

TEST(LandmarkFileTest, OutlinesNoModelHoldsAreLeftOutAndCounted)
{
    MapBuilder::Landmark wide = Rectangle(std::nullopt);
    wide.points[1].x = wide.points[2].x = 742000 + 4000;
    MapBuilder::Landmark crossed = Rectangle(std::nullopt);
    std::swap(crossed.points[1], crossed.points[2]);
    MapBuilder::Landmark high = Rectangle(70000);
    MapBuilder::Skipped skipped;
    EXPECT_TRUE(MapBuilder::BuildLandmarks({wide, crossed, high}, skipped).empty());
    EXPECT_EQ(skipped.landmarks, 3u);
    ASSERT_EQ(skipped.messages.size(), 3u);
    EXPECT_NE(skipped.messages[0].find("landmark 7: "), std::string::npos);
    EXPECT_TRUE(MapBuilder::EncodeLandmarkFile({}).empty());
}
}  // namespace

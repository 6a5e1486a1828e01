// The earth normal map of a map view over hills north of Monaco, on a real GL context (ES 3.2, and ES 2.0 in the
// second run). The built maps carry no elevation: the hills are a height map the map writer makes from a formula.
#include "Map/Source/Map/3DMapNormalmap/C3DMapNormalmap.h"
#include "Map/Source/Map/3DMapNormalmap/CEarthNormalMap.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/MapView/MapViewFixture.h"
#include "Support/WriterFixtures/TerrainMaps.h"

#include <gtest/gtest.h>

namespace
{
class GLNormalmapViewTest : public MorvaTest::MapViewFixture
{
protected:
    // The resource synchronisation hands the height cells loaded on the common pool over.
    GLNormalmapViewTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}, {Context::EModule::Resources}) {}
};

// Without elevation the view keeps relief off; over the written hills its frames make the texture, give the shaders
// its window, and write the cells of the visible area with their normal maps.
TEST_F(GLNormalmapViewTest, TheViewsFramesFillTheNormalMapOverTheHills)
{
    const Library::DOUBLEPOSITION inland(752000.0, 4386000.0);
    LookDown(inland, 4000.0f);
    Frames(2);
    OnEngine(
        [&]
        {
            ASSERT_NE(View().GetNormalmap(), nullptr);
            EXPECT_FALSE(View().GetNormalmap()->IsHeightmapAvailable());
            EXPECT_FALSE(View().GetNormalmap()->IsActive());
        });

    Write(MorvaTest::TerrainFolder(MorvaTest::kRollingHillsGrid.code, MorvaTest::SampledHeightMap(MorvaTest::kRollingHillsGrid, MorvaTest::RollingHills)));
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(MorvaTest::kRollingHillsGrid.code.c_str())}));
    Frames(30);
    OnEngine(
        [&]
        {
            const Map::C3DMapNormalmap& relief = *View().GetNormalmap();
            EXPECT_TRUE(relief.IsHeightmapAvailable());
            ASSERT_TRUE(relief.IsActive());
            EXPECT_EQ(relief.GetLevel(), 0);
            const Library::CTexture* texture = Map::CEarthNormalMap::ms_ptrNormalmapTexture.Get();
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->GetWidth(), Map::C3DMapNormalmap::ms_nNormalmapSize);
            EXPECT_NE(texture->GetTextureState(), nullptr);
            const Library::LONGRECT& window = relief.GetWindow();
            EXPECT_EQ(Map::CEarthNormalMap::ms_vInfo.x, static_cast<float>(window.lLeft));
            EXPECT_EQ(Map::CEarthNormalMap::ms_vInfo.y, static_cast<float>(window.lTop));
            EXPECT_FLOAT_EQ(Map::CEarthNormalMap::ms_vInfo.z, 1.0f / (window.lRight - window.lLeft));
            const int32_t cell = (64 * 240) << relief.GetLevel();
            const int32_t west = static_cast<int32_t>(inland.lX) / cell * cell;
            const int32_t north = static_cast<int32_t>(inland.lY) / cell * cell + cell;
            EXPECT_EQ(relief.GetCellState((window.lTop - north) / cell, (west - window.lLeft) / cell),
                      Map::C3DMapNormalmap::CsFinal)
                << "the cell under the camera";
        });
}
}  // namespace

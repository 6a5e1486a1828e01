// The globe's cells near in over hills north of Monaco, shaded by the earth normal map (ES 3.2, and ES 2.0 in the
// second run). The built maps carry no elevation: the hills are a height map the map writer makes from a formula.
#include "Map/Source/Map/3DMapNormalmap/C3DMapNormalmap.h"
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Globe/CGlobeGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/Skin/CSkinManager.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"
#include "Support/WriterFixtures/TerrainMaps.h"

#include <gtest/gtest.h>

namespace
{
class GLGlobeReliefPictureTest : public MorvaTest::MapViewFixture
{
protected:
    // The resource synchronisation hands the height cells loaded on the common pool over.
    GLGlobeReliefPictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}, {Context::EModule::Resources}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        Write(MorvaTest::TerrainFolder(MorvaTest::kRollingHillsGrid.code, MorvaTest::SampledHeightMap(MorvaTest::kRollingHillsGrid, MorvaTest::RollingHills)));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(MorvaTest::kRollingHillsGrid.code.c_str())}));
        OnEngine(
            [&]
            {
                if (View().GetGeometryGroupByClass(&Map::CGlobeGroup::m_ClassInfo) == nullptr)
                {
                    ASSERT_NE(View().CreateGeometryGroupByClass(&Map::CGlobeGroup::m_ClassInfo), nullptr);
                }
                ShowOnly({Map::EGeometryGroup::Globe});
            });
    }
};

// 60 km up, the globe's first level: the normal map covers the view, and the cells draw with the relief effect, the
// hills lit from the west (beyond the written cells the heights blend down to the sea).
TEST_F(GLGlobeReliefPictureTest, TheCellsShowTheHillsRelief)
{
    LookDown(Library::DOUBLEPOSITION(752000.0, 4376000.0), 60000.0f);
    Frames(30);
    OnEngine(
        [&]
        {
            EXPECT_EQ(View().GetLod(), 1);
            ASSERT_TRUE(View().GetNormalmap()->HasRelief());
            const Library::ResPtr<Library::CEffect> relief(
                View().GetSkinManager().Get(Root::CString("map/globe/effects/effect.globe_detailed")));
            const Renderer::CGeometryGroup& globe = *View().GetGeometryGroupByClass(&Map::CGlobeGroup::m_ClassInfo);
            ASSERT_FALSE(globe.m_vecObjects.empty());
            for (const Renderer::GeometryDrawCall& call : globe.m_vecObjects)
                EXPECT_EQ(call.m_ptrEffect.GetHolder(), relief.GetHolder());
        });
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/Map/Groups/World/Globe/Pictures/globe-relief.png",
        "globe-relief"));
}
}  // namespace

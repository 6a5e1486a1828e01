// Monaco's border with France and the region's border beside it over Monaco's areas, as the map view draws them from
// above in the default skin's colours, against an expected picture (ES 3.2, and ES 2.0 in the second run).
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Borders/BordersGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

namespace
{
class GLBordersLayerPictureTest : public MorvaTest::MapViewFixture
{
protected:
    GLBordersLayerPictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}
};

TEST_F(GLBordersLayerPictureTest, MonacosBorderDrawsOverItsAreas)
{
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("wcl")}));
    OnEngine(
        [&]
        {
            for (const Root::CClassInfo* layer : {&Map::CAreaGroup::m_ClassInfo, &Map::BordersGroup::m_ClassInfo})
                if (View().GetGeometryGroupByClass(layer) == nullptr)
                    ASSERT_NE(View().CreateGeometryGroupByClass(layer), nullptr);
            ShowOnly({Map::EGeometryGroup::Area, Map::EGeometryGroup::Borders});
        });
    LookDown(Library::DOUBLEPOSITION(742300.0, 4373900.0), 4000.0f);
    Frames(80);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/Map/Groups/World/Borders/Pictures/monaco-borders.png",
        "monaco-borders"));
}
}  // namespace

// Monaco's areas under its roads, as the map view draws them from above: the sea, the port, the built-up land and
// the green, in the default skin's colours, against an expected picture (ES 3.2, and ES 2.0 in the second run).
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

namespace
{
class GLAreaLayerPictureTest : public MorvaTest::MapViewFixture
{
protected:
    GLAreaLayerPictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}
};

TEST_F(GLAreaLayerPictureTest, MonacosAreasDrawUnderItsRoads)
{
    OnEngine(
        [&]
        {
            for (const Root::CClassInfo* layer : {&Map::CAreaGroup::m_ClassInfo, &Map::CRoadsGroup::m_ClassInfo})
                if (View().GetGeometryGroupByClass(layer) == nullptr)
                    ASSERT_NE(View().CreateGeometryGroupByClass(layer), nullptr);
            ShowOnly({Map::EGeometryGroup::Area, Map::EGeometryGroup::Roads});
        });
    LookDown(Library::DOUBLEPOSITION(742460.0, 4373800.0), 3000.0f);
    Frames(80);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/Map/Groups/World/City/Areas/Pictures/monaco-areas-roads.png",
        "monaco-areas-roads"));
}
}  // namespace

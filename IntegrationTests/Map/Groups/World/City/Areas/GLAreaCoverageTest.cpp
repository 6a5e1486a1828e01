// The area layer's geometry coverage over the built Monaco: the level it drew answers 1 once its visible tiles have
// meshes; a level no pass has made tile objects for answers 0, and asking makes none.
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

namespace
{
class GLAreaCoverageTest : public MorvaTest::MapViewFixture
{
};

TEST_F(GLAreaCoverageTest, TheDrawnLevelCoversItsVisibleAreaAndALevelWithoutObjectsCoversNothing)
{
    Map::CAreaGroup* areas = nullptr;
    OnEngine(
        [&]
        {
            areas = static_cast<Map::CAreaGroup*>(View().GetGeometryGroupByClass(&Map::CAreaGroup::m_ClassInfo));
            if (areas == nullptr)
                areas = static_cast<Map::CAreaGroup*>(View().CreateGeometryGroupByClass(&Map::CAreaGroup::m_ClassInfo));
            ASSERT_NE(areas, nullptr);
        });
    LookDown(Library::DOUBLEPOSITION(742460.0, 4373800.0), 1200.0f);
    Frames(80);
    OnEngine(
        [&]
        {
            ASSERT_EQ(View().GetLod(), 0);
            const Library::LONGRECT visible = areas->GetVisibleArea();
            EXPECT_FLOAT_EQ(areas->GetGeometryCoverage(visible, MapReader::Lod(0)), 1.0f);
            const int objects = View().GetPointTiles().areas.GetHoldersNum();
            EXPECT_FLOAT_EQ(areas->GetGeometryCoverage(visible, MapReader::Lod(2)), 0.0f);
            EXPECT_FLOAT_EQ(areas->GetGeometryCoverage(visible, MapReader::Lod(2)), 0.0f);
            EXPECT_EQ(View().GetPointTiles().areas.GetHoldersNum(), objects);
        });
}
}  // namespace

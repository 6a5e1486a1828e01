// Monaco's buildings as the map view draws them over its areas and roads: from above, and tilted so that their walls
// show in their shades, in the default skin's colours through the post pass, against expected pictures (ES 3.2, and
// ES 2.0 in the second run).
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Layer/CCity2DGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Monte Carlo above the harbour.
const Library::DOUBLEPOSITION kMonteCarlo(742460.0, 4373800.0);

class GLCity2DLayerPictureTest : public MorvaTest::MapViewFixture
{
protected:
    GLCity2DLayerPictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        OnEngine(
            [&]
            {
                for (const Root::CClassInfo* layer :
                     {&Map::CAreaGroup::m_ClassInfo, &Map::CRoadsGroup::m_ClassInfo, &Map::CCity2DGroup::m_ClassInfo})
                {
                    if (View().GetGeometryGroupByClass(layer) == nullptr)
                    {
                        ASSERT_NE(View().CreateGeometryGroupByClass(layer), nullptr);
                    }
                }
                ShowOnly({Map::EGeometryGroup::Area, Map::EGeometryGroup::Roads, Map::EGeometryGroup::City2D});
            });
    }

    void Expect(const std::string& name)
    {
        EXPECT_TRUE(MorvaTest::MatchesPicture(
            LastFrame(), MorvaTest::SourceFolder() / "Tests/Map/Groups/World/City/City2D/Pictures" / (name + ".png"),
            name));
    }
};

TEST_F(GLCity2DLayerPictureTest, MonacosBuildingsFromAbove)
{
    LookDown(kMonteCarlo, 900.0f);
    Frames(80);
    Expect("monaco-buildings-above");
}

TEST_F(GLCity2DLayerPictureTest, MonacosBuildingsTiltedShowTheirShadedWalls)
{
    LookDown(kMonteCarlo, 900.0f);
    OnEngine([&] { View().GetViewCamera().SetTilt(-0.7f, {}); });
    Frames(80);
    Expect("monaco-buildings-tilted");
}
}  // namespace

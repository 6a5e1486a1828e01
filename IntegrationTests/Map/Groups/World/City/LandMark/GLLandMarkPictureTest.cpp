// Monaco's casino as a landmark model over the areas, roads and 2D city blocks of a tilted view, in the texture the
// map builder made for it (walls shaded by their side, rows of windows, the roof's colour), against an expected
// picture (ES 3.2, and ES 2.0 in the second run).
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Layer/CCity2DGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The hover position the builder gave the Casino de Monte-Carlo (the centre of its outline's box).
const Library::DOUBLEPOSITION kCasino(742855.0, 4373935.0);

class GLLandMarkPictureTest : public MorvaTest::MapViewFixture
{
protected:
    GLLandMarkPictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        OnEngine(
            [&]
            {
                for (const Root::CClassInfo* layer :
                     {&Map::CAreaGroup::m_ClassInfo, &Map::CRoadsGroup::m_ClassInfo, &Map::CCity2DGroup::m_ClassInfo,
                      &Map::CLandMarkGroup::m_ClassInfo})
                {
                    if (View().GetGeometryGroupByClass(layer) == nullptr)
                    {
                        ASSERT_NE(View().CreateGeometryGroupByClass(layer), nullptr);
                    }
                }
                ShowOnly({Map::EGeometryGroup::Area, Map::EGeometryGroup::Roads, Map::EGeometryGroup::City2D,
                          Map::EGeometryGroup::LandMark});
            });
    }
};

TEST_F(GLLandMarkPictureTest, TheCasinoStandsTexturedInATiltedMonaco)
{
    LookDown(kCasino, 350.0f);
    OnEngine([&] { View().GetViewCamera().SetTilt(-0.6f, {}); });
    Frames(80);
    EXPECT_TRUE(MorvaTest::MatchesPicture(LastFrame(),
                                          MorvaTest::SourceFolder() /
                                              "Tests/Map/Groups/World/City/LandMark/Pictures/monaco-casino-tilted.png",
                                          "monaco-casino-tilted"));
}
}  // namespace

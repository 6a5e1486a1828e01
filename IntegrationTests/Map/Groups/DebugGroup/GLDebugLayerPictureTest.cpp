// The debug layer and the 3D debug drawer as the map view draws them over Monaco, every other layer off, against an
// expected picture (channels within 24, at most 0.5 % of the pixels off; ES 3.2, and ES 2.0 in the second run): a
// stored set of three labelled squares joined by their lines, one of them selected by a tap and framed in its
// contrast colour, an outlined geo rectangle around them, a geo cross and a screen rectangle along the view's edge.
#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Utils/3DTools/CDebug3D.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Pictures/Picture.h"

#include "Map/DebugLayerFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kX = 742460.0;
constexpr double kY = 4373840.0;

Map::DebugMark Mark(double dx, double dy, uint32_t colour, float lineWidth, const char* text)
{
    Map::DebugMark mark;
    mark.m_position = Library::DOUBLEPOSITION(kX + dx, kY + dy);
    mark.m_dwColor = colour;
    mark.m_fSize = 10.0f;
    mark.m_fLineWidth = lineWidth;
    mark.m_text = Root::CStringHashKey(text);
    mark.m_strDescription = Root::CString(text);
    return mark;
}

class GLDebugLayerPictureTest : public MapTest::DebugLayerFixture
{
};

TEST_F(GLDebugLayerPictureTest, MarksAndPrimitivesOverMonaco)
{
    OnEngine(
        [&]
        {
            for (int kind = 1; kind < Map::kLayerKindCount; ++kind)
                View().ToggleGeometryGroup(static_cast<Map::EGeometryGroup>(kind), false);
        });
    LookDown(Library::DOUBLEPOSITION(kX, kY), 120.0f);
    Library::Point2 tapped;
    OnEngine(
        [&]
        {
            // Red, then green joined by a line 3 wide, then blue joined by one 2 wide (red lowest in the colour).
            Debug().AddDebugMarks({Mark(-40, 15, 0xFF0000FFu, 0, "A"), Mark(0, -20, 0xFF00FF00u, 3, "B"),
                                   Mark(40, 15, 0xFFFF0000u, 2, "C")});
            ASSERT_TRUE(View().GeoToScreen(
                tapped, Library::LONGPOSITION(static_cast<int32_t>(kX + 40), static_cast<int32_t>(kY + 15))));
            View().GestureSingleTap(tapped.x, tapped.y);
        });
    // The stored set's lines come one frame late.
    Frames(2);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Debug().GetSelectedMarks().size(), 1u);
            CDebug3D drawer(0xFF808000u, 2.0f);  // teal
            drawer.AddRect2Geo(Library::LONGRECT(static_cast<int32_t>(kX - 60), static_cast<int32_t>(kY + 35),
                                                 static_cast<int32_t>(kX + 60), static_cast<int32_t>(kY - 35)),
                               0.0f);
            drawer.SetColor(0xFF0080FFu);  // orange
            drawer.AddCrossGeo(Library::LONGPOSITION(static_cast<int32_t>(kX), static_cast<int32_t>(kY + 15)), 8);
            drawer.SetColor(0xFFFF00FFu);  // magenta
            drawer.AddLineRect(CDebug3D::DtScreen, Library::Point3(4, 4, 0), Library::Point3(251, 187, 0));
        });
    Frames(1);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/Map/Groups/DebugGroup/Pictures/debug-layer-monaco.png",
        "debug-layer-monaco"));
}
}  // namespace

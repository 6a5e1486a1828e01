// The lane-assist view over the lanes of exit 56 of the A8 (LaneAssistMonacoLanes.h), as the engine draws it: the
// lanes navigation reports, the vehicle on the A8 before the exit, the picture of each generator through the
// engine's frame on Mesa's context.
#include "Map/Views/LaneAssist3D/LaneAssist3DMonacoFixture.h"
#include "Support/Pictures/PixelMatch.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The skin's highlight blue and road grey, as the lane texture holds them.
constexpr uint32_t kHighlight = 0x2A5CAA;
constexpr uint32_t kAsphalt = 0x505359;

// Pixels within a small distance of the colour (0xRRGGBB), whatever the shading of the edges.
size_t PixelsOf(const MorvaTest::CPicture& picture, uint32_t colour)
{
    size_t count = 0;
    for (size_t p = 0; p + 3 < picture.m_vecPixels.size(); p += 4)
    {
        const int dr = static_cast<int>(picture.m_vecPixels[p]) - static_cast<int>(colour >> 16 & 0xFF);
        const int dg = static_cast<int>(picture.m_vecPixels[p + 1]) - static_cast<int>(colour >> 8 & 0xFF);
        const int db = static_cast<int>(picture.m_vecPixels[p + 2]) - static_cast<int>(colour & 0xFF);
        count += dr * dr + dg * dg + db * db <= 12 * 12 ? 1 : 0;
    }
    return count;
}

class GLLaneAssist3DMonacoPicture : public MorvaTest::LaneAssist3DMonacoFixture
{
protected:
    // Every lane of the records drawn, exactly the route's lanes highlighted, as the expected picture shows.
    void ExpectPicture(Map::ELaneAssistType type)
    {
        const std::vector<Navigation::CRouteRoadData> roads = FirstLanes({MorvaTest::kA8West, MorvaTest::kAfter57});
        ASSERT_GE(roads.size(), 2u);
        DriveIntoJunction(roads);
        MakeView(type);
        Report(roads, /*shown=*/true);
        ASSERT_TRUE(m_pView->GeometryValid());
        const MorvaTest::CPicture picture = Frame();
        ASSERT_FALSE(picture.m_vecPixels.empty());
        const std::string name = type == Map::LatSimple ? "simple" : "old";
        EXPECT_TRUE(MorvaTest::MatchesRender(
            picture,
            MorvaTest::SourceFolder() / ("Tests/Map/Views/LaneAssist3D/Pictures/monaco-exit-56-" + name + ".png"),
            "GLLaneAssist3DMonacoPicture." + name));
        // The lanes to take in the skin's blue, the others in road grey.
        EXPECT_GT(PixelsOf(picture, kHighlight), picture.m_vecPixels.size() / 400);
        EXPECT_GT(PixelsOf(picture, kAsphalt), picture.m_vecPixels.size() / 80);
    }
};

TEST_F(GLLaneAssist3DMonacoPicture, OldGenerator)
{
    ExpectPicture(Map::LatOld);
}

TEST_F(GLLaneAssist3DMonacoPicture, SimpleGenerator)
{
    ExpectPicture(Map::LatSimple);
}
}  // namespace

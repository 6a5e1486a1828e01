// The globe at world zoom over Monaco at noon UTC, far out (the lit earth, space and the atmosphere) and near in (the
// cells of the outermost level), with the globe layer alone drawing, against expected pictures (ES 3.2, and ES 2.0
// in the second run).
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Globe/CGlobeGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace
{
class GLGlobeLayerPictureTest : public MorvaTest::MapViewFixture
{
protected:
    GLGlobeLayerPictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        OnEngine(
            [&]
            {
                if (View().GetGeometryGroupByClass(&Map::CGlobeGroup::m_ClassInfo) == nullptr)
                    ASSERT_NE(View().CreateGeometryGroupByClass(&Map::CGlobeGroup::m_ClassInfo), nullptr);
                ShowOnly({Map::EGeometryGroup::Globe});
            });
        // The clock starts at midnight UTC: the sun over the Pacific. Noon lights Europe.
        Advance(std::chrono::hours(12));
    }
};

TEST_F(GLGlobeLayerPictureTest, TheGlobeAtWorldZoom)
{
    struct Case
    {
        float distance;
        const char* name;
    };
    for (const Case& c : {Case{1.2e7f, "globe-world"}, Case{1.2e6f, "globe-cells"}})
    {
        LookDown(Library::DOUBLEPOSITION(742300.0, 4373900.0), c.distance);
        Frames(5);
        EXPECT_TRUE(MorvaTest::MatchesPicture(LastFrame(),
                                              MorvaTest::SourceFolder() / "Tests/Map/Groups/World/Globe/Pictures" /
                                                  (std::string(c.name) + ".png"),
                                              c.name));
    }
}
}  // namespace

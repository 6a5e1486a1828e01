/*
 * Loads arrow styles from skins and checks their colours, sizes and completeness. Each test ships
 * skin text first, activates a set next and fetches styles by key after that. One test uses a
 * small skin written in the test, the other the project's own day and night skins.
 */
#include "Map/Source/Map/Objects/Styles/ArrowStyle.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class ArrowStyleTest : public MorvaTest::MapSkinFixture
{
};

constexpr const char* kColours =
    R"(<color_face value="0xffffffff"/><color_side value="0x2a5db0ff"/><color_border value="0x1a3d80ff"/>)";
constexpr const char* kShape =
    R"(<width value="8"/><left value="0.5"/><right value="0.5"/><forward value="1.5"/><elevate value="2"/><height value="1"/>)";

// Every key is required: an arrow without its border band is refused, and the complete one beside it loads.
TEST_F(ArrowStyleTest, AnArrowLoadsOnlyComplete)
{
    // Both objects share the same colours and shape and differ in the border key alone, so the
    // refusal of "borderless" can be put down to that key.
    ShipSkin(std::string("<skin><junction><object name=\"whole\" type=\"Map::ArrowStyle\">") + kColours + kShape +
             R"(<border value="0.5"/></object><object name="borderless" type="Map::ArrowStyle">)" + kColours + kShape +
             "</object></junction></skin>");
    ASSERT_TRUE(Activate());
    const Library::ResPtr<Map::ArrowStyle> whole = Get<Map::ArrowStyle>("junction/whole");
    ASSERT_NE(whole.Get(), nullptr);
    EXPECT_EQ(whole->mClrSide, 0xFFB05D2Au);  // red in the lowest byte
    EXPECT_FLOAT_EQ(whole->mWidth, 8.0f);
    EXPECT_FLOAT_EQ(whole->mForward, 1.5f);
    EXPECT_FLOAT_EQ(whole->mElevate + whole->mHeight, 3.0f);
    EXPECT_EQ(whole->GetSize(Library::CResource::MtVideoMem), 0);
    EXPECT_EQ(Get<Map::ArrowStyle>("junction/borderless").Get(), nullptr);
    EXPECT_EQ(m_log.CountContaining("E Skin \"default\" failed to load object \"junction/borderless\""), 1u);
}

TEST_F(ArrowStyleTest, TheShippedSkinsHoldTheJunctionArrowDayAndNight)
{
    ShipProjectSkins();
    uint32_t faces[2] = {};
    int set = 0;
    for (const char* name : {"default", "night"})
    {
        ASSERT_TRUE(Activate(name)) << name;
        const Library::ResPtr<Map::ArrowStyle> arrow = Get<Map::ArrowStyle>("map/junction/arrow.junction");
        ASSERT_NE(arrow.Get(), nullptr) << name;
        EXPECT_GT(arrow->mWidth, 0.0f);
        // Reached only after the assertions above pass, since a failed ASSERT leaves the test; the
        // comparison below therefore always sees two loaded colours.
        faces[set++] = arrow->mClrFace;
    }
    EXPECT_NE(faces[0], faces[1]);
}
}  // namespace

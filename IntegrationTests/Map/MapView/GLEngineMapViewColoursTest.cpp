// The colours of the engine's own map view, channel by channel: the land and the sea drawn in the skin's colours
// within 2 of each channel, so that a frame read back with its channels in another order (red and blue swapped)
// fails, where the tolerance of the picture comparisons lets a grey map pass.
#include "Map/Source/Map/Groups/World/City/3DMapArea/CAreaColors.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/EngineMapView/EngineMapViewFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{
class GLEngineMapViewColoursTest : public MorvaTest::EngineMapViewFixture
{
protected:
    GLEngineMapViewColoursTest() : MorvaTest::EngineMapViewFixture(Library::CSize{64, 48}) {}

    // The skin's colour as red, green and blue: a colour of its own, or one of its table of area colours.
    std::array<int, 3> SkinColour(const char* key, std::optional<EAreaColor> area = std::nullopt) const
    {
        uint32_t packed = 0;
        OnEngine(
            [&]
            {
                Library::CSkinManager& skins = View().GetSkinManager();
                if (area)
                {
                    const Library::ResPtr<Map::CAreaColors> table(skins.Get(Root::CString(key)));
                    ASSERT_NE(table.Get(), nullptr) << key;
                    packed = table->m_mapColors.at(*area).ColorRef();
                    return;
                }
                const Library::ResPtr<Library::CColor> colour(skins.Get(Root::CString(key)));
                ASSERT_NE(colour.Get(), nullptr) << key;
                packed = colour->ColorRef();
            });
        return {static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                static_cast<int>((packed >> 16) & 0xFF)};
    }

    // The frame's pixel at its centre as red, green and blue.
    static std::array<int, 3> Centre(const MorvaTest::CPicture& frame)
    {
        const size_t at = 4 * (static_cast<size_t>(frame.m_nHeight / 2) * frame.m_nWidth + frame.m_nWidth / 2);
        return {frame.m_vecPixels[at], frame.m_vecPixels[at + 1], frame.m_vecPixels[at + 2]};
    }

    static void ExpectNear(const std::array<int, 3>& drawn, const std::array<int, 3>& skin)
    {
        for (size_t channel = 0; channel < 3; ++channel)
            EXPECT_LE(std::abs(drawn[channel] - skin[channel]), 2) << "channel " << channel;
    }
};

struct ColourCase
{
    const char* what;
    Library::DOUBLEPOSITION centre;
    Map::EGeometryGroup layer;
    const char* skinColour;
    std::optional<EAreaColor> area;
};

TEST_F(GLEngineMapViewColoursTest, TheLandAndTheSeaAreDrawnInTheSkinsColoursChannelByChannel)
{
    const ColourCase cases[] = {
        {"the land, no layer", {742460.0, 4373800.0}, Map::EGeometryGroup::Debug, "map/colors/background", {}},
        {"the sea off Monte-Carlo", {744600.0, 4373600.0}, Map::EGeometryGroup::Area, "map/colors/colors.area",
         EAreaColor::Ocean},
    };
    for (const ColourCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ShowOnly({c.layer});
        LookDown(c.centre, 150.0f);
        Draw();
        ExpectNear(Centre(LastFrame()), SkinColour(c.skinColour, c.area));
    }
}
}  // namespace

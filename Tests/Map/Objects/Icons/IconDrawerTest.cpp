/*
 * Drives the map's icon drawer with a small skin written as text, then with the project's own
 * skins. The skin supplies two fonts and an icon style, the drawer is given the fonts through Init
 * and the style through UpdateSettings, and it then answers with a cover rectangle, a padding and
 * a list of glyphs to draw. Expected sizes are measured with the same font drawer, so the checks
 * hold for whatever metrics the font has. The order is fixed: the font engine starts, a skin is
 * shipped and activated, resources are fetched from it, and only then is the drawer initialised
 * and queried.
 */
#include "Map/Source/Map/Objects/Icons/CFontDistance.h"
#include "Map/Source/Map/Objects/Icons/CIconConfig.h"
#include "Map/Source/Map/Objects/Icons/CIconDrawer.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapSkinFixture.h"

#include "Root/Source/String/CStringConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// An icon style of the glyphs (empty: none), its anchor and its colours; "color_border" left out when empty.
std::string IconStyle(const char* name, const char* background, const char* border, const char* center,
                      const char* offsets, const char* padding, const char* colours)
{
    // The arguments are pasted in unescaped. Background, border and center go inside ready tags,
    // but offsets and colours must bring their own elements, which is how a caller leaves a colour
    // out altogether.
    return std::string("<object name=\"") + name + "\" type=\"Map::CIconConfig\"><background value=\"" + background +
           "\"/><border value=\"" + border + "\"/><center>" + center + "</center>" + offsets + "<icon_padding>" +
           padding + "</icon_padding>" + colours + "</object>";
}

constexpr const char* kNoOffsets = R"(<icon_offset><x value="0"/><y value="0"/></icon_offset>
    <background_offset><x value="0"/><y value="0"/></background_offset>)";
constexpr const char* kMiddle = R"(<x value="0.5"/><y value="0.5"/>)";
constexpr const char* kNoPadding = R"(<x value="0"/><y value="0"/>)";

// Font Awesome's circle (U+F111) as background, its ring (U+F10C) as border and its map marker (U+F041) as icon.
std::string IconsSkin()
{
    // The two fonts differ in size, 20 against 12, so measuring a glyph in the wrong one gives a
    // different extent. Only "ring" has non-zero offsets and padding, and "borderless" lacks the
    // border colour so that its loading fails.
    return std::string(R"(<skin>
  <fonts>
    <object name="background" type="Library::CFont"><font_name value="MorvaIcons"/><size value="20"/></object>
    <object name="icon" type="Library::CFont"><font_name value="MorvaIcons"/><size value="12"/></object>
  </fonts>
  <icons>)") +
           IconStyle("ring", "U+F111", "U+F10C", R"(<x value="0.5"/><y value="1"/>)",
                     R"(<icon_offset><x value="0"/><y value="-0.25"/></icon_offset>
                        <background_offset><x value="0.1"/><y value="0"/></background_offset>)",
                     R"(<x value="2"/><y value="3"/>)",
                     R"(<color_icon value="0xffffffff"/><color_border value="0x203040ff"/>)") +
           IconStyle("dot", "U+F111", "", kMiddle, kNoOffsets, kNoPadding,
                     R"(<color_icon value="0x102030ff"/><color_border value="0x000000ff"/>
                        <color_border_mask value="0x5a6e8cff"/>)") +
           IconStyle("bare", "", "", kMiddle, kNoOffsets, kNoPadding,
                     R"(<color_icon value="0xffffffff"/><color_border value="0x000000ff"/>)") +
           IconStyle("borderless", "U+F111", "", kMiddle, kNoOffsets, kNoPadding,
                     R"(<color_icon value="0xffffffff"/>)") +
           "</icons></skin>";
}

class IconDrawerTest : public MorvaTest::MapSkinFixture
{
protected:
    // Runs once for the whole suite, before the first fixture is set up, because every SetUp hands
    // fonts to the drawer and the tests measure real glyphs.
    static void SetUpTestSuite() { ASSERT_TRUE(CLowFont::FontInitialize(MorvaTest::FontsFolder().c_str())); }
    static void TearDownTestSuite() { CLowFont::FontDeinitialize(); }

    void SetUp() override
    {
        ShipSkin(IconsSkin());
        ASSERT_TRUE(Activate());
        // The fonts come from the skin activated just above, so this cannot move ahead of
        // Activate.
        m_Drawer.Init(m_FontDrawer, Get<Library::CFont>("fonts/background"), Get<Library::CFont>("fonts/icon"));
    }

    // Gives the extent of one glyph, named in "U+XXXX" form, in a font of the active skin. It goes
    // through the font drawer that m_Drawer was initialised with, so expected and actual sizes
    // share one source.
    Library::CSize Measure(const char* font, const char* glyph)
    {
        return m_FontDrawer.GetTextExtent(Renderer::CTextStyleParams(Get<Library::CFont>(font), White()),
                                          Root::CStringHashKey(Root::CStringConversion::FromUnicodeHex(glyph)));
    }

    static CLowFont::CStyle White()
    {
        CLowFont::CStyle style;
        style.m_ColorText = 0xFFFFFFFFu;
        return style;
    }

    // Declared ahead of m_Drawer, which is initialised with it, so it is constructed first and
    // destroyed last.
    Renderer::CFontDrawer m_FontDrawer;
    Map::CIconDrawer m_Drawer;
};

TEST_F(IconDrawerTest, AStyleLoadsWithoutItsMaskColourButNotWithoutItsBorderColour)
{
    const Library::ResPtr<Map::CIconConfig> ring = Get<Map::CIconConfig>("icons/ring");
    ASSERT_NE(ring.Get(), nullptr);
    EXPECT_EQ(ring->background, Root::CStringConversion::FromUnicodeHex("U+F111"));
    // The mask colour is optional and reads as 0 when the style leaves it out.
    EXPECT_EQ(ring->borderMaskColor, 0u);
    // The skin writes red first and alpha last, while the loaded value has alpha on top:
    // 0x203040ff becomes 0xFF403020.
    EXPECT_EQ(ring->borderColor, 0xFF403020u);  // red in the lowest byte
    EXPECT_EQ(ring->iconPadding.cx, 2);
    EXPECT_EQ(ring->iconPadding.cy, 3);
    EXPECT_EQ(Get<Map::CIconConfig>("icons/dot")->borderMaskColor, 0xFF8C6E5Au);
    // The border colour is required, so a style without it yields a null pointer instead of a
    // half-filled object.
    EXPECT_EQ(Get<Map::CIconConfig>("icons/borderless").Get(), nullptr);
}

// The box is the border glyph's in the background font, anchored at "center"; the offsets move the glyphs, not the
// box. At (100, 100) with center (0.5, 1) the box ends at the point's row and straddles its column.
TEST_F(IconDrawerTest, TheCoverRectangleIsTheMeasuredGlyphAnchoredAtTheCentre)
{
    // Until a style is set there is nothing to measure, and the box shrinks to the point itself.
    EXPECT_EQ(m_Drawer.GetCoverRect({100.0f, 100.0f}), (Library::TRect<float>{100.0f, 100.0f, 100.0f, 100.0f}));
    m_Drawer.UpdateSettings(Get<Map::CIconConfig>("icons/ring"));
    const Library::CSize ring = Measure("fonts/background", "U+F10C");
    ASSERT_GT(ring.cx, 0);
    // The anchor's share of the width is cut to whole pixels before it is subtracted. For a glyph
    // 17 wide, 8.5 becomes 8, so the box runs from 92 to 109.
    const float left = 100.0f - static_cast<float>(static_cast<int32_t>(static_cast<float>(ring.cx) * 0.5f));
    EXPECT_EQ(m_Drawer.GetCoverRect({100.0f, 100.0f}),
              (Library::TRect<float>{left, 100.0f - static_cast<float>(ring.cy), left + static_cast<float>(ring.cx),
                                     100.0f}));
    EXPECT_EQ(m_Drawer.GetPadding(), (Library::Point2i(2, 3)));

    // A style that cannot be had changes nothing.
    m_Drawer.UpdateSettings(Get<Map::CIconConfig>("icons/borderless"));
    EXPECT_EQ(m_Drawer.GetPadding(), (Library::Point2i(2, 3)));
}

// Background in the layer's colour, border and icon in the style's, each faded by the alpha's low byte, in the
// orders 0, 1 and 2; the icon placed by its offset scaled with the measured glyph in the icon font.
TEST_F(IconDrawerTest, AnIconQueuesItsGlyphsInOrderAndColour)
{
    m_Drawer.UpdateSettings(Get<Map::CIconConfig>("icons/ring"));
    const Root::CStringHashKey marker(Root::CStringConversion::FromUnicodeHex("U+F041"));
    const Library::CSize inBackground = Measure("fonts/background", "U+F10C");
    // The icon is placed by the extent of the border glyph in the icon font, not by that of the
    // marker it shows.
    const Library::CSize inIcon = Measure("fonts/icon", "U+F10C");
    const std::vector<Map::CIconDrawer::Glyph> glyphs = m_Drawer.Glyphs(marker, {100.0f, 100.0f}, 0xFF0000FFu, 128);
    ASSERT_EQ(glyphs.size(), 3u);
    // The background takes the colour passed to Glyphs, the border the style's border colour and
    // the icon its icon colour. The alpha stays out of these and travels in m_dwColor: 128 gives
    // 0x80 in the top byte over white.
    const uint32_t colours[] = {0xFF0000FFu, 0xFF403020u, 0xFFFFFFFFu};
    for (int32_t order = 0; order < 3; ++order)
    {
        SCOPED_TRACE(order);
        EXPECT_EQ(glyphs[order].draw.m_nLayer, order);
        EXPECT_EQ(glyphs[order].draw.m_dwColor, 0x80FFFFFFu);
        EXPECT_EQ(glyphs[order].style.m_Style.m_ColorText, colours[order]);
    }
    // The glyph holds the address of the caller's key, so the key has to outlive the returned
    // list.
    EXPECT_EQ(glyphs[2].draw.m_pText, &marker);
    EXPECT_EQ(glyphs[0].style.m_ptrFont, Get<Library::CFont>("fonts/background"));
    EXPECT_EQ(glyphs[2].style.m_ptrFont, Get<Library::CFont>("fonts/icon"));
    // Offsets add to the anchor before scaling: 0.5 + 0.1 = 0.6 of the width, so a positive offset
    // moves the glyph left. Unlike the box, the position isn't cut to whole pixels.
    EXPECT_FLOAT_EQ(glyphs[0].draw.m_Position.x, 100.0f - 0.6f * static_cast<float>(inBackground.cx));
    EXPECT_FLOAT_EQ(glyphs[0].draw.m_Position.y, 100.0f - static_cast<float>(inBackground.cy));
    EXPECT_FLOAT_EQ(glyphs[2].draw.m_Position.x, 100.0f - 0.5f * static_cast<float>(inIcon.cx));
    // Anchor 1 and offset -0.25 leave 0.75 of the height, which puts the icon lower than the
    // anchor alone would.
    EXPECT_FLOAT_EQ(glyphs[2].draw.m_Position.y, 100.0f - 0.75f * static_cast<float>(inIcon.cy));

    // 256 is 0x100, whose low byte is 0, so the glyph comes out fully transparent rather than
    // opaque.
    EXPECT_EQ(m_Drawer.Glyphs(marker, {0.0f, 0.0f}, 0u, 256)[0].draw.m_dwColor, 0x00FFFFFFu);
}

TEST_F(IconDrawerTest, EmptyGlyphsAreNotDrawn)
{
    const Root::CStringHashKey marker(Root::CStringConversion::FromUnicodeHex("U+F041"));
    const struct
    {
        const char* style;
        const char* icon;
        // Each non-empty part adds one glyph. "dot" has a background but no border, so it gives 2
        // with an icon and 1 without; "bare" has neither and gives 1 or 0.
        size_t glyphs;
    } cases[] = {{"icons/dot", "U+F041", 2}, {"icons/dot", "", 1}, {"icons/bare", "U+F041", 1}, {"icons/bare", "", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.style) + " " + c.icon);
        m_Drawer.UpdateSettings(Get<Map::CIconConfig>(c.style));
        const Root::CStringHashKey icon(Root::CStringConversion::FromUnicodeHex(c.icon));
        EXPECT_EQ(m_Drawer.Glyphs(icon, {50.0f, 50.0f}, 0xFFFFFFFFu, 255).size(), c.glyphs);
    }
    // The dot measures its background glyph, having no border.
    m_Drawer.UpdateSettings(Get<Map::CIconConfig>("icons/dot"));
    const Library::TRect<float> cover = m_Drawer.GetCoverRect({50.0f, 50.0f});
    // Width is compared rather than edges, which keeps the anchor and its rounding out of the
    // check.
    EXPECT_EQ(cover.right - cover.left, static_cast<float>(Measure("fonts/background", "U+F111").cx));
}

// Every icon style and font the layers name, in the day skin and in the night skin over it; the night draws the same
// glyphs in other colours.
TEST_F(IconDrawerTest, TheShippedSkinsHoldEveryLayersIconStyleAndFonts)
{
    // Each row holds a style, its background font and its icon font, in the order the loop unpacks
    // them.
    const char* const layers[][3] = {
        {"map/pois/icon.config", "map/pois/font.icon.background", "map/pois/font.icon"},
        {"map/city/icon.config", "map/city/font.icon.background", "map/city/font.icon"},
        {"map/city/icon.config.capital", "map/city/font.icon.capital.background", "map/city/font.icon.capital"},
        {"map/speedcams/icon.config", "map/speedcams/font.icon.background", "map/speedcams/font.icon"},
        {"map/traffic/icon.config", "map/traffic/font.icon.background", "map/traffic/font.icon"},
        {"map/traffic/icon.config.high", "map/traffic/font.icon.background.high", "map/traffic/font.icon.high"},
    };
    ShipProjectSkins();
    for (const char* set : {"default", "night"})
    {
        // A failed ASSERT leaves the whole test, so a fault in the day skin also keeps the night
        // skin from being examined.
        ASSERT_TRUE(Activate(set)) << set;
        for (const auto& [style, background, icon] : layers)
        {
            SCOPED_TRACE(std::string(set) + " " + style);
            const Library::ResPtr<Map::CIconConfig> config = Get<Map::CIconConfig>(style);
            ASSERT_NE(config.Get(), nullptr);
            EXPECT_FALSE(config->background.IsEmpty());
            ASSERT_NE(Get<CFontDistance>(background).Get(), nullptr);
            ASSERT_NE(Get<CFontDistance>(icon).Get(), nullptr);
            EXPECT_EQ(Get<CFontDistance>(icon)->GetFontFilename(), Root::CString("MorvaIcons"));
            // The drawer is reused for every row, so it gets the row's fonts first and then its
            // style; otherwise the box could be that of the row before.
            m_Drawer.Init(m_FontDrawer, Get<Library::CFont>(background), Get<Library::CFont>(icon));
            m_Drawer.UpdateSettings(config);
            const Library::TRect<float> cover = m_Drawer.GetCoverRect({0.0f, 0.0f});
            EXPECT_GT(cover.right - cover.left, 0.0f);
            EXPECT_GT(cover.bottom - cover.top, 0.0f);
        }
    }
    // The log is not emptied between the sets, so this one count covers both skins.
    EXPECT_EQ(m_log.CountContaining("E "), 0u);
}
}  // namespace

#include "Map/Source/Map/Groups/World/City/3DMapArea/CAreaColorsTextureLoader.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/CCity2DColorsTextureLoader.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/GL/GraphicsEngineTest.h"
#include "Support/GL/TextureReadback.h"
#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The area kinds in texel order, as a skin author names them.
constexpr std::array<const char*, 36> kAreaNames{
    "City",         "Green",           "Island",  "Water",         "Ocean",        "Industrial",
    "Pedestrian",   "EnclosedTraffic", "Airport", "Cemetery",      "Entertaiment", "Golf",
    "Hospital",     "Library",         "Museum",  "Park",          "Parking",      "Paved",
    "Petrol",       "Railway",         "Sand",    "Shopping",      "Sport",        "Swampland",
    "Swimming",     "University",      "Worship", "Aircraft_road", "Croopland",    "Broadleaved",
    "Needleleaved", "Grassland",       "Savana",  "Bare",          "Water_shp",    "Ice"};

using Texel = std::array<uint8_t, 4>;

// The colours of one table of a shipped skin file, by constant name, as the file writes them ("0xRRGGBBAA").
std::map<std::string, Texel> ShippedColours(const char* file, const char* scope)
{
    std::ifstream in(MorvaTest::SourceFolder() / "Data/resources/res/skin" / file);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    const std::regex entry(std::string("<key value=\"") + scope +
                           "::(\\w+)\"/><value><color value=\"0x([0-9a-fA-F]{8})\"/>");
    std::map<std::string, Texel> colours;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), entry); it != std::sregex_iterator(); ++it)
    {
        const auto value = static_cast<uint32_t>(std::stoul((*it)[2].str(), nullptr, 16));
        colours[(*it)[1].str()] = Texel{static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                                        static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    }
    return colours;
}

Texel TexelAt(const std::vector<uint8_t>& pixels, int width, int column, int row)
{
    const size_t at = (static_cast<size_t>(row) * width + column) * 4;
    return Texel{pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

// The base colour weighted w against the target (alpha the base's), as the shading ramp gives a texel.
Texel Blend(const Texel& base, uint8_t target, int weight)
{
    const auto channel = [&](int i) { return static_cast<uint8_t>((target * (255 - weight) + base[i] * weight) >> 8); };
    return Texel{channel(0), channel(1), channel(2), base[3]};
}

// The shipped or a test skin on a real GL context of the graphics part of an engine, the skin manager active as a
// map view's is while it draws; the tests run on the engine thread.
class GLSkinColorTexturesTest : public MorvaTest::MapSkinFixture
{
protected:
    void SetUp() override
    {
        m_engine.emplace(MorvaTest::GraphicsEngineOptions(m_View));
        // What the engine's start logged is not the test's.
        m_log.Take();
    }
    // The baked textures and their loaders go with the engine, before the skin manager they listen to.
    void TearDown() override
    {
        Library::CSkinManager::ms_ActiveSkinManager = nullptr;
        m_engine.reset();
    }
    void OnEngine(const std::function<void()>& work) const { m_engine->OnEngine(work); }
    void Start(const char* skin)
    {
        ASSERT_TRUE(Activate(skin));
        Library::CSkinManager::ms_ActiveSkinManager = m_skins.get();
    }
    // The texture of the loader, filed with the texture manager as a "t:" binding files it.
    Library::ResPtr<Library::CTexture> Texture(Library::CTextureLoader* loader)
    {
        return Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref().Add(loader, false, true);
    }
    static std::vector<uint8_t> Pixels(const Library::ResPtr<Library::CTexture>& texture)
    {
        return texture.Get() != nullptr ? MorvaTest::ReadTexturePixels(*texture.Get()) : std::vector<uint8_t>();
    }

    MorvaTest::CMemoryHostView m_View{64, 64};
    std::optional<Context::CEngineContext> m_engine;
};

TEST(AreaColorTest, OneKindGivesItsColourAnythingElseCity)
{
    struct Case
    {
        EAreaType type;
        EAreaColor colour;
    };
    const Case cases[] = {
        {EAreaType{2}, EAreaColor::Green},      {EAreaType{8}, EAreaColor::Water},
        {EAreaType{16}, EAreaColor::Ocean},     {EAreaType{1} << 35, EAreaColor::Ice},
        {EAreaType{1}, EAreaColor::City},       {EAreaType{0}, EAreaColor::City},
        {EAreaType{6}, EAreaColor::City},       {EAreaType{1} << 36, EAreaColor::City},
        {EAreaType{1} << 63, EAreaColor::City},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Map::GetColor(c.type), c.colour);
    }
}

// Texel k of the area texture is the colour the skin file gives EAreaColor k, by day and, once the night skin is
// active, by night (the same texture baked again).
TEST_F(GLSkinColorTexturesTest, AreaTextureHoldsEachKindsSkinColour)
{
    OnEngine(
        [&]
        {
            ShipProjectSkins();
            for (const auto& [skin, file] : {std::pair{"default", "default.xml"}, std::pair{"night", "night.xml"}})
            {
                SCOPED_TRACE(skin);
                Start(skin);
                const std::map<std::string, Texel> shipped = ShippedColours(file, "EAreaColor");
                ASSERT_EQ(shipped.size(), kAreaNames.size());
                const Library::ResPtr<Library::CTexture> texture = Texture(new CAreaColorsTextureLoader);
                const std::vector<uint8_t> pixels = Pixels(texture);
                ASSERT_EQ(pixels.size(), 36u * 4);
                for (size_t k = 0; k < kAreaNames.size(); ++k)
                {
                    SCOPED_TRACE(kAreaNames[k]);
                    EXPECT_EQ(TexelAt(pixels, 36, static_cast<int>(k), 0), shipped.at(kAreaNames[k]));
                }
            }
            EXPECT_EQ(m_log.CountContaining("E "), 0u);
        });
}

// Columns 0 and 123 darken the building colour by 166 and 252; 124 and 127 lighten it by 224 and 32 against white.
TEST_F(GLSkinColorTexturesTest, CityTextureShadesEachTypesSkinColour)
{
    OnEngine(
        [&]
        {
            ShipProjectSkins();
            for (const auto& [skin, file] : {std::pair{"default", "default.xml"}, std::pair{"night", "night.xml"}})
            {
                SCOPED_TRACE(skin);
                Start(skin);
                const std::map<std::string, Texel> shipped = ShippedColours(file, "Map::E2DCityColor");
                ASSERT_EQ(shipped.size(), 22u);
                const std::vector<uint8_t> pixels = Pixels(Texture(new CCity2DColorsTextureLoader));
                ASSERT_EQ(pixels.size(), 128u * 22 * 4);
                struct Row
                {
                    const char* name;
                    int row;
                };
                for (const Row& row : {Row{"Building", 0}, Row{"Hotel", 9}, Row{"Tower", 21}})
                {
                    SCOPED_TRACE(row.name);
                    const Texel base = shipped.at(row.name);
                    EXPECT_EQ(TexelAt(pixels, 128, 0, row.row), Blend(base, 0, 166));
                    EXPECT_EQ(TexelAt(pixels, 128, 123, row.row), Blend(base, 0, 252));
                    EXPECT_EQ(TexelAt(pixels, 128, 124, row.row), Blend(base, 255, 224));
                    EXPECT_EQ(TexelAt(pixels, 128, 127, row.row), Blend(base, 255, 32));
                }
            }
        });
}

// A table of fewer colours fills the texels of its kinds, the others stay transparent (no colour moves to another
// kind's texel); a building type it lacks is shaded from transparent black.
TEST_F(GLSkinColorTexturesTest, MissingColoursStayTransparent)
{
    OnEngine(
        [&]
        {
            ShipSkin(R"(<skin><map><colors><object name="colors.area" type="Map::CAreaColors"><area_colors size="2">
        <data><key value="EAreaColor::Ocean"/><value><color value="0x10203040"/></value></data>
        <data><key value="EAreaColor::Green"/><value><color value="0x50607080"/></value></data>
      </area_colors></object></colors>
      <cityBuildings><object name="colors.city2d" type="Map::C2DCityColors"><city_2d_colors size="1">
        <data><key value="Map::E2DCityColor::Hotel"/><value><color value="0xc08040ff"/></value></data>
      </city_2d_colors></object></cityBuildings></map></skin>)");
            Start("default");
            const std::vector<uint8_t> area = Pixels(Texture(new CAreaColorsTextureLoader));
            ASSERT_EQ(area.size(), 36u * 4);
            for (int k = 0; k < 36; ++k)
            {
                const Texel expected = k == static_cast<int>(EAreaColor::Green)   ? Texel{0x50, 0x60, 0x70, 0x80}
                                       : k == static_cast<int>(EAreaColor::Ocean) ? Texel{0x10, 0x20, 0x30, 0x40}
                                                                                   : Texel{0, 0, 0, 0};
                EXPECT_EQ(TexelAt(area, 36, k, 0), expected) << k;
            }

            const std::vector<uint8_t> city = Pixels(Texture(new CCity2DColorsTextureLoader));
            ASSERT_EQ(city.size(), 128u * 22 * 4);
            EXPECT_EQ(TexelAt(city, 128, 0, 9), Blend(Texel{0xc0, 0x80, 0x40, 0xff}, 0, 166));
            EXPECT_EQ(TexelAt(city, 128, 0, 0), (Texel{0, 0, 0, 0}));
            EXPECT_EQ(TexelAt(city, 128, 123, 0), (Texel{0, 0, 0, 0}));
            EXPECT_EQ(TexelAt(city, 128, 124, 0), (Texel{30, 30, 30, 0}));
            EXPECT_EQ(TexelAt(city, 128, 127, 0), (Texel{222, 222, 222, 0}));
        });
}

// A table that names a kind no skin knows is refused by the skin loader; the texture is then all transparent.
TEST_F(GLSkinColorTexturesTest, BadTableIsRefusedWithTheSkinLoadersLine)
{
    OnEngine(
        [&]
        {
            ShipSkin(R"(<skin><map><colors><object name="colors.area" type="Map::CAreaColors"><area_colors size="1">
        <data><key value="EAreaColor::Lava"/><value><color value="0x10203040"/></value></data>
      </area_colors></object></colors></map></skin>)");
            Start("default");
            m_log.Take();
            const std::vector<uint8_t> area = Pixels(Texture(new CAreaColorsTextureLoader));
            EXPECT_GE(m_log.CountContaining("E Skin \"default\" failed to load object \"map/colors/colors.area\""), 1u);
            ASSERT_EQ(area.size(), 36u * 4);
            EXPECT_EQ(TexelAt(area, 36, 0, 0), (Texel{0, 0, 0, 0}));
        });
}

// A change of the table or of the skin drops the baked texture; its next use bakes it again. Neighbouring ids do
// not drop it.
TEST_F(GLSkinColorTexturesTest, TableOrSkinChangeDropsTheTexture)
{
    OnEngine(
        [&]
        {
            ShipProjectSkins();
            Start("default");
            const Library::ResPtr<Library::CTexture> area = Texture(new CAreaColorsTextureLoader);
            const Library::ResPtr<Library::CTexture> city = Texture(new CCity2DColorsTextureLoader);
            ASSERT_NE(area.Get(), nullptr);
            ASSERT_NE(city.Get(), nullptr);
            struct Case
            {
                const char* changed;
                bool areaDropped;
                bool cityDropped;
            };
            for (const Case& c :
                 {Case{"map/colors", false, false}, Case{"map/cityBuildings/colors.city2d", false, true},
                  Case{"map/colors/colors.area", true, false}})
            {
                SCOPED_TRACE(c.changed);
                ASSERT_NE(area.Get(), nullptr);
                ASSERT_NE(city.Get(), nullptr);
                m_skins->m_sigResourceChanged(Root::CString(c.changed));
                EXPECT_EQ(area.GetHolder()->GetResource() == nullptr, c.areaDropped);
                EXPECT_EQ(city.GetHolder()->GetResource() == nullptr, c.cityDropped);
            }
            ASSERT_NE(area.Get(), nullptr);
            ASSERT_TRUE(m_skins->SetActiveSkin({Root::CString("night")}, false));
            EXPECT_EQ(area.GetHolder()->GetResource(), nullptr);
            EXPECT_EQ(city.GetHolder()->GetResource(), nullptr);
            const std::vector<uint8_t> night = Pixels(area);
            ASSERT_EQ(night.size(), 36u * 4);
            EXPECT_EQ(TexelAt(night, 36, 3, 0), ShippedColours("night.xml", "EAreaColor").at("Water"));
        });
}
}  // namespace

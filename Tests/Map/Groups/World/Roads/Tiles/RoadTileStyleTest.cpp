/*
 * Checks how a road tile's style turns a skin's road settings, the tile's level and distance, and
 * the camera into visibility, colours, widths and mask textures. Most tests call Load to activate
 * a shipped skin, then StyleOf to build a style on the settings it left in m_settings, and query
 * that style with a value from Camera. The mask test instead ships a small skin of its own, and
 * brings up a renderer with a GL view before activating it. Loading has to come before StyleOf,
 * which dereferences the shared settings pointer.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadTypesSettings.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileStyle.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/GL/GLContext.h"
#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Map::CRoadType;

// Unpacks a colour written as 0xRRGGBBAA into four floats from 0 to 1, red in x and alpha in w.
// For 0xe892a2ff, x is 0xe8 / 255 = 232 / 255, about 0.910, and w is 1.
Library::Point4 Rgba(uint32_t value)
{
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return Library::Point4(channel(24), channel(16), channel(8), channel(0));
}

// The tolerance of 1e-3 absorbs float rounding but is finer than one 8-bit colour step (1 / 255,
// about 0.0039), so a channel that is off by a single step still fails.
void ExpectNear(const Library::Point4& actual, const Library::Point4& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
}

// The camera height is in kilometres, while the tile distances given to StyleOf are in metres.
// Tests name only what they vary; a device scale and mpp of 1 leave the widths unscaled by either.
Map::RoadStyleCamera Camera(float groundKm, float zoom = 15.0f, float deviceScale = 1.0f, float mpp = 1.0f)
{
    return Map::RoadStyleCamera{groundKm, zoom, deviceScale, mpp};
}

// The shipped skins' road settings, read through a skin manager as the roads layer reads them.
class RoadTileStyleTest : public MorvaTest::MapSkinFixture
{
protected:
    // Returns nothing because the fatal ASSERT macros compile only in void functions; the result
    // is left in m_settings. It may be called repeatedly in one test, each call replacing the
    // settings with those of the newly activated skin.
    void Load(const char* skin)
    {
        ShipProjectSkins();
        ASSERT_TRUE(Activate(skin));
        m_settings = Get<CRoadTypesSettings>("map/roads/settings");
        ASSERT_NE(m_settings.Get(), nullptr);
    }
    // Builds a style for one tile level and a distance in metres. The style is given the address
    // of the map inside m_settings, so build it after Load, and build a new one after each further
    // Load.
    Map::CRoadTileStyle StyleOf(int lod, float distance)
    {
        Map::CRoadTileStyle style{MapReader::Lod(lod)};
        style.SetApproxDistance(distance);
        style.SetCurrentSettings(&m_settings->m_mapSettings, *m_skins);
        return style;
    }

    // Keeps the settings object referenced while styles work from its map. The mask test has to
    // clear it early, before its renderer is destroyed.
    Library::ResPtr<CRoadTypesSettings> m_settings;
};

// Local streets in the default skin: drawn up to 15 km high, from tiles nearer than f(g) km, f(g) = 5 + (g − 1) ×
// 55 / 14 (5 km at 1 km high); names up to 1.5 km high within a tenth of that, signs up to 5 km high.
TEST_F(RoadTileStyleTest, TypesAndTheirLabelsShowByCameraHeightLevelAndTileDistance)
{
    Load("default");
    // Selects which of the three visibility queries a case exercises, so that one table can set
    // the rules for roads, names and signs side by side.
    enum class Test
    {
        Type,
        StreetNames,
        RoadSigns
    };
    struct Case
    {
        const char* name;
        Test test;
        int lod;
        // Kilometres, compared with the type's height limits and fed to f(g).
        float groundKm;
        // Metres, so f(1) = 5 km is met at 5000.
        float distance;
        bool visible;
    };
    // The two limits treat equality differently: a height equal to the limit still shows (15.0
    // passes, 15.01 fails), but a distance equal to the bound does not (4999 passes, 5000 fails).
    // Names use a tenth of the bound, 5000 × 0.1 = 500 m. Level 3 skips the distance bound for
    // roads and signs, hence 1e9 passes there, yet it keeps the height limit. Names are refused on
    // levels 1 and 3 even at distance 0.
    const std::vector<Case> cases = {
        {"a street tile within f(1) = 5 km", Test::Type, 0, 1.0f, 4999.0f, true},
        {"a street tile at exactly f(1)", Test::Type, 0, 1.0f, 5000.0f, false},
        {"a level 2 tile is bounded too", Test::Type, 2, 1.0f, 5001.0f, false},
        {"the coarsest level, however far", Test::Type, 3, 1.0f, 1e9f, true},
        {"at the type's ground distance", Test::Type, 3, 15.0f, 0.0f, true},
        {"just above it, whatever the level", Test::Type, 3, 15.01f, 0.0f, false},
        {"names within a tenth of f(1)", Test::StreetNames, 0, 1.0f, 499.0f, true},
        {"names at a tenth of f(1)", Test::StreetNames, 0, 1.0f, 500.0f, false},
        {"names above 1.5 km", Test::StreetNames, 0, 1.6f, 0.0f, false},
        {"no names off level 0", Test::StreetNames, 1, 1.0f, 0.0f, false},
        {"no names from the coarsest level", Test::StreetNames, 3, 1.0f, 0.0f, false},
        {"signs within f(1)", Test::RoadSigns, 0, 1.0f, 4999.0f, true},
        {"signs above 5 km", Test::RoadSigns, 0, 5.5f, 0.0f, false},
        {"signs from the coarsest level", Test::RoadSigns, 3, 4.0f, 1e9f, true},
    };
    // The two label queries take the settings entry itself, whereas the road query takes the
    // type's number and finds the entry through the style.
    const CRoadSettings& local = m_settings->m_mapSettings.at(CRoadType::RtLocal);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Map::CRoadTileStyle style = StyleOf(c.lod, c.distance);
        const Map::RoadStyleCamera camera = Camera(c.groundKm);
        switch (c.test)
        {
        case Test::Type:
            EXPECT_EQ(style.IsTypeVisible(CRoadType::RtLocal, camera), c.visible);
            break;
        case Test::StreetNames:
            EXPECT_EQ(style.IsCollectionTypeVisible(local, camera), c.visible);
            break;
        case Test::RoadSigns:
            EXPECT_EQ(style.IsRoadSignTypeVisible(local, camera), c.visible);
            break;
        }
    }
}

// Walks the type numbers from motorway to railway, asking a configured style and one without
// settings the same questions. A type added inside that range needs an entry in the default skin,
// or the first expectation fails.
TEST_F(RoadTileStyleTest, EveryShippedTypeIsDrawnNearTheGroundAndNoneBeforeTheSettingsCome)
{
    Load("default");
    // Never given settings, so it has to answer false for each type instead of dereferencing a
    // missing map.
    Map::CRoadTileStyle unset{MapReader::Lod(0)};
    const Map::CRoadTileStyle style = StyleOf(0, 0.0f);
    // One instance is reused for all the refused fills, so that a write by any of them would show
    // in the checks after the loop.
    Map::CPathInstance instance;
    for (size_t type = CRoadType::RtMotorway; type <= CRoadType::RtRailway; ++type)
    {
        SCOPED_TRACE(type);
        // The high zoom matters: a type can also be hidden for being too narrow on screen, as
        // local streets are at zoom 13.
        EXPECT_TRUE(style.IsTypeVisible(type, Camera(0.5f, /*zoom=*/19.0f)));
        EXPECT_FALSE(unset.IsTypeVisible(type, Camera(0.5f)));
        EXPECT_FALSE(unset.FillPathInstanceData(instance, type, Camera(0.5f)));
    }
    // One past the last type number has to be refused like a type without settings.
    EXPECT_FALSE(style.IsTypeVisible(CRoadType::RtRailway + 1, Camera(0.5f)));
    // A refused instance is left as it was.
    EXPECT_EQ(instance.mColor, Library::Point4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(instance.mWidthScales, Library::Point2(1.0f, 1.0f));
}

// Motorways: widths 7 at zoom 15 and 18 at zoom 18, borders 1.25 and 2, the far distance function f(g) = 20 + (g −
// 1) × 19980 / 4999; the night skin keeps the widths and dims the colours.
TEST_F(RoadTileStyleTest, AnInstanceCarriesTheTypesColoursWidthsAndDistance)
{
    struct Case
    {
        const char* skin;
        float zoom;
        float deviceScale;
        float mpp;
        uint32_t color;
        uint32_t border;
        // With w and b already multiplied by the device scale, x is (w + 2b) × mpp / 3 and y is b
        // alone. The mpp does not enter y: in the zoom 18 case it is 3, and y is still 2.
        Library::Point2 widthScales;
    };
    const std::vector<Case> cases = {
        // w = 7 × 2 = 14; b = 1.25 × 2 = 2.5; (14 + 5) × 0.5 / 3.
        {"default", 15.0f, 2.0f, 0.5f, 0xe892a2ff, 0xb85a6aff, Library::Point2(19.0f * 0.5f / 3.0f, 2.5f)},
        // w = 18; b = 2; (18 + 4) × 3 / 3.
        {"default", 18.0f, 1.0f, 3.0f, 0xe892a2ff, 0xb85a6aff, Library::Point2(22.0f, 2.0f)},
        {"night", 15.0f, 2.0f, 0.5f, 0x8c4a58ff, 0x4e2830ff, Library::Point2(19.0f * 0.5f / 3.0f, 2.5f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.skin << " at zoom " << c.zoom);
        // The skin differs between cases, so the settings are loaded again before the style that
        // points into them is built.
        Load(c.skin);
        const Map::CRoadTileStyle style = StyleOf(0, 0.0f);
        Map::CPathInstance instance;
        ASSERT_TRUE(style.FillPathInstanceData(instance, CRoadType::RtMotorway,
                                               Camera(2.0f, c.zoom, c.deviceScale, c.mpp)));
        ExpectNear(instance.mColor, Rgba(c.color));
        ExpectNear(instance.mBorderColor, Rgba(c.border));
        EXPECT_NEAR(instance.mWidthScales.x, c.widthScales.x, 1e-4f);
        EXPECT_NEAR(instance.mWidthScales.y, c.widthScales.y, 1e-4f);
        // The camera is 2 km high, so the bound is f(2) = 20 + 19980 / 4999, about 24.0. It is
        // carried in kilometres, unlike the metres of the tile's own distance.
        EXPECT_NEAR(instance.mMaxDistance, 20.0f + 19980.0f / 4999.0f, 1e-3f);
        EXPECT_EQ(instance.mMasksScales, Library::Point3(5.0f, 5.0f, 5.0f));
    }
}

// Local streets as the camera rises: 6 points across with their borders at zoom 17 in their own white, 2.05 at zoom
// 14.5 paler (0.4 + 0.6 × 0.55 of the way from the land's colour), none at zoom 13 under 1.5 points, where every
// street with a border of 1.5 points on each side used to cover the land.
TEST_F(RoadTileStyleTest, LocalStreetsThinAndFadeIntoTheLandAsTheCameraRises)
{
    struct Case
    {
        float zoom;
        bool visible;
        float share;  // of the street's own colour over the land's
    };
    // The middle share is 0.4 + 0.6 × 0.55 = 0.73, where 0.55 is how far 2.05 points lie above the
    // 1.5 point cut-off. The last share is never read, because a hidden type skips the colour
    // check.
    const Case cases[] = {{17.0f, true, 1.0f}, {14.5f, true, 0.4f + 0.6f * 0.55f}, {13.0f, false, 0.0f}};
    Load("default");
    const Map::CRoadTileStyle style = StyleOf(0, 0.0f);
    // Must agree with the land colour of the default skin, since the faded colour is measured from
    // it.
    const Library::Point4 land = Rgba(0xf2efe9ff);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.zoom);
        const Map::RoadStyleCamera camera = Camera(0.5f, c.zoom);
        EXPECT_EQ(style.IsTypeVisible(CRoadType::RtLocal, camera), c.visible);
        if (!c.visible)
            continue;
        Map::CPathInstance instance;
        ASSERT_TRUE(style.FillPathInstanceData(instance, CRoadType::RtLocal, camera));
        const Library::Point4 white = Rgba(0xffffffff);
        // The fade mixes colours and leaves alpha at 1, so a pale street stays opaque. At zoom
        // 14.5 the red channel is 0.949 + 0.051 × 0.73, about 0.986.
        ExpectNear(instance.mColor, Library::Point4(land.x + (white.x - land.x) * c.share,
                                                    land.y + (white.y - land.y) * c.share,
                                                    land.z + (white.z - land.z) * c.share, 1.0f));
    }
}

// The slot in the record is the type's number, not its position in the list passed: the two types
// land in slots 2 and 5, and slot 0 keeps its initial colour.
TEST_F(RoadTileStyleTest, AMultiPathRecordTakesEachTypeAtItsOwnSlot)
{
    Load("default");
    const Map::CRoadTileStyle style = StyleOf(0, 0.0f);
    Map::CMultiPathInstance multi;
    // Taken before the fill and compared with slots 0 and 3 afterwards, which relies on both
    // starting with the same colour.
    const Library::Point4 untouched = multi.mColor[3];
    style.FillMultiPathInstanceData(multi, {CRoadType::RtMajor, CRoadType::RtLocalHighImportance}, Camera(1.0f));
    ExpectNear(multi.mColor[2], Rgba(0xf9c98aff));
    ExpectNear(multi.mColor[5], Rgba(0xffffffff));
    ExpectNear(multi.mBorderColor[5], Rgba(0xc8c8c8ff));
    EXPECT_EQ(multi.mColor[3], untouched);
    EXPECT_EQ(multi.mColor[0], untouched);
}

// A skin with its own default masks, a type (main roads) naming a mask the skin lacks, one (local streets) that lays
// its own one-way arrows, none of them naming a distance function, and one (other roads) never drawn at all.
constexpr const char* kMaskSkin = R"(<skin><map><roads>
  <object name="function.distance" type="CLinearFunction"><parent type="CFunctionObject">
    <definition><x value="1"/><y value="5"/><z value="0"/><w value="10"/></definition></parent></object>
  <textures>
    <object name="mask_none" type="Library::CTexture"><texture_filepath value="textures/roads/mask_none.png"/></object>
    <object name="mask_oneway" type="Library::CTexture"><texture_filepath value="textures/roads/mask_oneway.png"/></object>
    <object name="mask_closed" type="Library::CTexture"><texture_filepath value="textures/roads/mask_closed.png"/></object>
    <object name="arrows" type="Library::CTexture"><texture_filepath value="textures/roads/mask_oneway.png"/></object>
  </textures>
  <object name="settings" type="CRoadTypesSettings"><type_settings size="4">
    <data><key value="Map::CRoadType::RtOther"/><value>
      <max_ground_distance value="0"/><max_sign_ground_distance value="0"/><scale value="1"/>
      <max_street_ground_distance value="3"/><max_street_radius value="1"/>
      <max_distance_by_ground_distance value="map/roads/function.distance"/></value></data>
    <data><key value="Map::CRoadType::RtMotorway"/><value>
      <max_ground_distance value="40"/><max_sign_ground_distance value="20"/><scale value="1"/>
      <max_street_ground_distance value="3"/><max_street_radius value="1"/>
      <max_distance_by_ground_distance value="map/roads/function.missing"/></value></data>
    <data><key value="Map::CRoadType::RtMain"/><value>
      <max_ground_distance value="40"/><max_sign_ground_distance value="20"/><scale value="1"/>
      <max_street_ground_distance value="3"/><max_street_radius value="1"/>
      <max_distance_by_ground_distance value="map/roads/function.missing"/>
      <mask value="map/roads/textures/missing"/></value></data>
    <data><key value="Map::CRoadType::RtLocal"/><value>
      <max_ground_distance value="40"/><max_sign_ground_distance value="20"/><scale value="1"/>
      <max_street_ground_distance value="3"/><max_street_radius value="1"/>
      <max_distance_by_ground_distance value="map/roads/function.missing"/>
      <mask_oneway value="map/roads/textures/arrows"/></value></data>
  </type_settings>
  <simple_roads_zoom_level value="12"/><sign_padding><x value="4"/><y value="2"/></sign_padding>
  <major_roads_collection_delimiter value="Map::CRoadType::RtMajor"/></object>
</roads></map></skin>)";

TEST_F(RoadTileStyleTest, MasksFallBackToTheSkinsDefaultsAndDecideWhichTypesShareADraw)
{
    // The skin's textures go to the GPU as they load.
    MorvaTest::CMemoryHostView view{64, 64};
    // The renderer and its view must exist before the skin is activated, because loading its
    // textures needs the GL context.
    ASSERT_TRUE(Renderer::CRenderer::Instantiate());
    // The textures go before the renderer.
    const struct RendererGone
    {
        // References, so that the destructor empties the fixture's own members and not copies of
        // them.
        Library::ResPtr<CRoadTypesSettings>& settings;
        Library::CSkinManager& skins;
        // Runs on every exit, including a failed ASSERT. Locals die in reverse order, so the
        // styles, masks and instance declared further down release their textures first, and the
        // view, declared earlier, outlives the renderer.
        ~RendererGone()
        {
            settings = {};
            skins.Destroy();
            Renderer::CRenderer::Destroy();
        }
    } gone{m_settings, *m_skins};
    ASSERT_TRUE(Renderer::CRenderer::ms_pRenderer->CreateView(&view)) << "no OpenGL ES context on this machine";
    ShipSkin(kMaskSkin);
    // The shipped masks, for the skin's textures to load.
    for (const char* mask : {"mask_none.png", "mask_oneway.png", "mask_closed.png"})
    {
        // Binary mode keeps the PNG bytes unchanged on platforms that translate line endings.
        std::ifstream in(MorvaTest::SourceFolder() / "Data/resources/res/textures/roads" / mask, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        m_roots.Folder().WriteFile(std::string("bundle/res/textures/roads/") + mask, content.str());
    }
    // Both the skin and its mask files have to be written by this point.
    ASSERT_TRUE(Activate());
    m_settings = Get<CRoadTypesSettings>("map/roads/settings");
    ASSERT_NE(m_settings.Get(), nullptr);
    const Map::CRoadTileStyle style = StyleOf(0, 0.0f);
    // Compares textures by identity, not by picture. This matters because "arrows" and
    // "mask_oneway" load the same PNG, so equal pixels could not tell the street's own mask from
    // the default.
    const auto holder = [this](const char* key) { return Get<Library::CTexture>(key).GetHolder(); };

    const Map::RoadMasks motorway = style.GetTextureMasks(CRoadType::RtMotorway);
    EXPECT_EQ(motorway.mask.GetHolder(), holder("map/roads/textures/mask_none"));
    EXPECT_EQ(motorway.oneway.GetHolder(), holder("map/roads/textures/mask_oneway"));
    EXPECT_EQ(motorway.closed.GetHolder(), holder("map/roads/textures/mask_closed"));
    // A mask the skin does not have is the default one.
    EXPECT_TRUE(style.GetTextureMasks(CRoadType::RtMain).SharedWith(motorway));
    // Each mask falls back on its own: naming a one-way mask leaves the street's other masks on
    // the defaults.
    const Map::RoadMasks local = style.GetTextureMasks(CRoadType::RtLocal);
    EXPECT_EQ(local.oneway.GetHolder(), holder("map/roads/textures/arrows"));
    EXPECT_EQ(local.mask.GetHolder(), motorway.mask.GetHolder());
    // A type without settings has no masks.
    const Map::RoadMasks ferry = style.GetTextureMasks(CRoadType::RtFerry);
    EXPECT_TRUE(ferry.mask.IsEmpty() && ferry.oneway.IsEmpty() && ferry.closed.IsEmpty());

    struct Case
    {
        const char* name;
        std::vector<size_t> run;
        size_t next;
        bool shares;
    };
    // A type may join a run when its masks match those of the run's last type. In the fourth case
    // the local street's arrows differ from the motorway's mask, but main roads come last and use
    // the defaults, so the motorway joins. Two types without settings match because all their
    // masks are empty.
    const std::vector<Case> cases = {
        {"an empty run", {}, CRoadType::RtLocal, true},
        {"both on the defaults", {CRoadType::RtMotorway}, CRoadType::RtMain, true},
        {"one with its own one-way mask", {CRoadType::RtMain}, CRoadType::RtLocal, false},
        {"judged by the run's last type", {CRoadType::RtLocal, CRoadType::RtMain}, CRoadType::RtMotorway, true},
        {"two types without settings", {CRoadType::RtFerry}, CRoadType::RtRailway, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(style.ContinueMultiPath(c.run, c.next), c.shares);
    }

    Map::CPathInstance instance;
    ASSERT_TRUE(style.FillPathInstanceData(instance, CRoadType::RtLocal, Camera(1.0f)));
    EXPECT_EQ(instance.mMaskOneway.GetHolder(), holder("map/roads/textures/arrows"));
    // Without a distance function nothing but the camera height bounds the type.
    EXPECT_EQ(instance.mMaxDistance, std::numeric_limits<float>::max());

    // A type of no ground distance shows neither its roads nor, however near, its street names.
    const CRoadSettings& other = m_settings->m_mapSettings.at(CRoadType::RtOther);
    EXPECT_FALSE(style.IsTypeVisible(CRoadType::RtOther, Camera(0.5f)));
    // The height of 0.5 km is within this type's own street name limit of 3 km and the tile
    // distance is 0, so the refusal can come only from the ground distance of 0.
    EXPECT_FALSE(style.IsCollectionTypeVisible(other, Camera(0.5f)));
}
}  // namespace

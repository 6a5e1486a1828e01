/*
 * Checks the free functions that derive a road type's visibility, widths and colours straight from
 * its settings entry, with no tile style in between. The fixture activates a two-type skin before
 * each test, and the tests fetch entries through Of. The motorway entry has working functions,
 * while the ferry entry lacks them and so exercises the fallbacks.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadTypesSettings.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadTypeStyle.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Map::CRoadType;

// Motorways bounded by f(g) = 1 + 0.4 g (km, clamped to 1..5), widened by a zoom function; ferries name a distance
// function the skin does not have and no width, border or colour function.
constexpr const char* kSkin = R"(<skin><map><roads>
  <object name="function.distance" type="CLinearFunction"><parent type="CFunctionObject">
    <definition><x value="1"/><y value="5"/><z value="0"/><w value="10"/></definition></parent></object>
  <object name="function.width" type="CLinearSeqmentsFunction"><definition value="10 ~ 2; 18 ~ 12"/></object>
  <object name="settings" type="CRoadTypesSettings"><type_settings size="2">
    <data><key value="Map::CRoadType::RtMotorway"/><value>
      <max_ground_distance value="40"/><max_sign_ground_distance value="20"/><scale value="2"/>
      <max_street_ground_distance value="3"/><max_street_radius value="1"/><border_scale value="0.5"/>
      <max_distance_by_ground_distance value="map/roads/function.distance"/>
      <width_by_zoom_level value="map/roads/function.width"/></value></data>
    <data><key value="Map::CRoadType::RtFerry"/><value>
      <max_ground_distance value="40"/><max_sign_ground_distance value="20"/><scale value="1"/>
      <max_street_ground_distance value="3"/><max_street_radius value="1"/>
      <max_distance_by_ground_distance value="map/roads/function.missing"/></value></data>
  </type_settings>
  <simple_roads_zoom_level value="12"/><sign_padding><x value="4"/><y value="2"/></sign_padding>
  <major_roads_collection_delimiter value="Map::CRoadType::RtMajor"/></object>
</roads></map></skin>)";

class RoadTypeStyleTest : public MorvaTest::MapSkinFixture
{
protected:
    // The skin has to be written before it is activated, and activated before its settings are
    // fetched. A fatal failure here keeps the test body from running, so the tests use m_settings
    // without checking it.
    void SetUp() override
    {
        ShipSkin(kSkin);
        ASSERT_TRUE(Activate());
        m_settings = Get<CRoadTypesSettings>("map/roads/settings");
        ASSERT_NE(m_settings.Get(), nullptr);
    }
    // Returns a reference into the map held by m_settings. Only motorways and ferries have entries
    // in this skin; at() throws for another type.
    const CRoadSettings& Of(CRoadType::EType type) const { return m_settings->m_mapSettings.at(type); }

    Library::ResPtr<CRoadTypesSettings> m_settings;
};

TEST_F(RoadTypeStyleTest, ATypeShowsBelowItsHeightAndWithinItsDistance)
{
    struct Case
    {
        const char* name;
        CRoadType::EType type;
        int lod;
        float groundKm;
        float distance;
        bool visible;
    };
    // At 40 km f gives 1 + 0.4 × 40 = 17, clamped to 5 km, so 4999 m still shows; at 5 km it gives
    // 3 km, and exactly 3000 m does not. Level 3 drops the distance bound but not the height
    // limit, as the 41 km case shows.
    const std::vector<Case> cases = {
        {"above its ground distance", CRoadType::RtMotorway, 3, 41.0f, 0.0f, false},
        {"at its ground distance", CRoadType::RtMotorway, 0, 40.0f, 4999.0f, true},
        {"the coarsest level, however far", CRoadType::RtMotorway, 3, 10.0f, 1e9f, true},
        {"nearer than f(5) = 3 km", CRoadType::RtMotorway, 0, 5.0f, 2999.0f, true},
        {"at f(5) = 3 km", CRoadType::RtMotorway, 2, 5.0f, 3000.0f, false},
        {"f clamped to 1 km on the ground", CRoadType::RtMotorway, 1, 0.0f, 1001.0f, false},
        {"no usable function: no distance bound", CRoadType::RtFerry, 0, 5.0f, 1e9f, true},
        {"no usable function, too high", CRoadType::RtFerry, 0, 50.0f, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CRoadSettings& settings = Of(c.type);
        // The last argument converts the function's kilometres to the metres of the tile distance:
        // f(5) = 3 becomes 3000.
        EXPECT_EQ(Map::IsTypeVisibleBase(MapReader::Lod(c.lod), c.groundKm, settings.m_fMaxGroundDistance,
                                         c.distance, settings.m_resMaxDistanceByGroundDistance, 1000.0f),
                  c.visible);
    }
}

TEST_F(RoadTypeStyleTest, WidthsAndColoursFollowTheirFunctionsOrTheirFallbacks)
{
    // Motorway: 2 × (2 + 10 × 4 / 8) at zoom 14; its border 0.5 × the fallback 2.
    EXPECT_FLOAT_EQ(Map::GetRoadWidth(14.0f, Of(CRoadType::RtMotorway)), 14.0f);
    // The type's scale of 2 widens only the road; applied to the border as well, it would give 2
    // here.
    EXPECT_FLOAT_EQ(Map::GetBorderWidth(14.0f, Of(CRoadType::RtMotorway)), 1.0f);
    // Ferry: the fallbacks 5 and 2, white on black.
    EXPECT_FLOAT_EQ(Map::GetRoadWidth(14.0f, Of(CRoadType::RtFerry)), 5.0f);
    // The ferry entry sets no border scale, so the fallback width comes through unchanged.
    EXPECT_FLOAT_EQ(Map::GetBorderWidth(14.0f, Of(CRoadType::RtFerry)), 2.0f);
    // The first colour is the road's own and the second its border's.
    const auto colors = Map::GetRoadColors(14.0f, Of(CRoadType::RtFerry));
    EXPECT_EQ(colors.m_first, Library::Point4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(colors.m_second, Library::Point4(0.0f, 0.0f, 0.0f, 1.0f));
}
}  // namespace

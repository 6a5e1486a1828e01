/*
 * Checks the map's settings objects as skins supply them: the view model, the position indicator,
 * the layers' visibility and the autozoom. Most tests ship a small skin written inline, activate
 * it, fetch an object by its "map/settings/..." key and compare its values with the XML. Objects
 * built directly in the tests show the defaults that hold without a skin. The last test activates
 * the project's "night" skin and expects its settings objects to load with nothing logged.
 */
#include "Map/Source/Map/Resources/AutozoomSettings.h"
#include "Map/Source/Map/Resources/C3DMapPositionIndicatorSettings.h"
#include "Map/Source/Map/Resources/C3DMapViewFpsControl.h"
#include "Map/Source/Map/Resources/C3DMapViewSettings.h"
#include "Map/Source/Map/Resources/CGroupsVisibility.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class MapSettingsTest : public MorvaTest::MapSkinFixture
{
protected:
    // A skin whose "map/settings/view" object is the given members.
    void ShipView(const std::string& members)
    {
        ShipSkin("<skin><map><settings><object name=\"view\" type=\"C3DMapViewSettings\">" + members +
                 "</object></settings></map></skin>");
        // A fatal failure here returns from ShipView alone, not from the test that called it, so
        // the caller goes on to its own checks.
        ASSERT_TRUE(Activate());
    }

    // Holds the view keys except lods, so that a case can append the list it wants to try. The
    // values differ from the defaults for the angle, the distances and the level 20 side, but the
    // power base and multiplier equal theirs.
    static constexpr const char* kCompleteView =
        R"(<camera_fovy_angle value="45"/><min_camera_distance value="30"/><max_camera_distance value="9000"/>
           <zoom_level20_side value="250"/><zoom_level_power_base value="2"/>
           <zoom_level_power_exp_multiplier value="1"/>)";
};

// The defaults of an object made empty, which a complete skin object overwrites.
TEST_F(MapSettingsTest, AnEmptyViewSettingsObjectHoldsTheDefaultModel)
{
    const C3DMapViewSettings settings;
    EXPECT_FLOAT_EQ(settings.GetCameraFovYAngle(), 60.0f);
    EXPECT_FLOAT_EQ(settings.GetMinCameraDistance(), 25.0f);
    EXPECT_FLOAT_EQ(settings.GetMaxCameraDistance(), 100.0f);
    EXPECT_FLOAT_EQ(settings.GetZoomLevel20Side(), 200.0f);
    EXPECT_FLOAT_EQ(settings.GetZoomLevelPowerBase(), 2.0f);
    EXPECT_FLOAT_EQ(settings.GetZoomLevelPowerExpMultiplier(), 1.0f);
    EXPECT_EQ(settings.GetLods(), (std::vector<float>{10.0f, 200.0f, 1000.0f, 99999.0f}));
    // The default range reaches one level below 0 and one above 20, the level that the view
    // settings use as their reference side.
    const CZoomLevelRange range;
    EXPECT_FLOAT_EQ(range.GetMin(), -1.0f);
    EXPECT_FLOAT_EQ(range.GetMax(), 21.0f);
}

// The "lods" list: its stated size must match what it holds (none stated: all taken); every other key is required,
// and a model that cannot be computed does not load.
TEST_F(MapSettingsTest, TheViewSettingsLoadOnlyWhenCompleteAndUsable)
{
    // The last three cases write out their keys instead of using kCompleteView, each with one
    // thing wrong and an empty lods list. A power base of 1 cannot tell zoom levels apart, since 1
    // to any power is 1. At 180 degrees the half angle is 90, whose tangent has no finite value.
    // In the wrong size case the list states 3 and holds 4, and this fails the whole object
    // instead of cutting the list.
    const struct
    {
        const char* name;
        std::string members;
        bool loads;
    } cases[] = {
        {"complete", std::string(kCompleteView) + R"(<lods size="2"><data value="5"/><data value="50"/></lods>)", true},
        {"lods without a size", std::string(kCompleteView) + R"(<lods><data value="5"/><data value="50"/></lods>)",
         true},
        {"lods of the wrong size",
         std::string(kCompleteView) +
             R"(<lods size="3"><data value="1"/><data value="2"/><data value="3"/><data value="4"/></lods>)",
         false},
        {"no zoom_level20_side",
         R"(<camera_fovy_angle value="45"/><min_camera_distance value="30"/><max_camera_distance value="9000"/>
            <zoom_level_power_base value="2"/><zoom_level_power_exp_multiplier value="1"/><lods/>)",
         false},
        {"a power base of 1",
         R"(<camera_fovy_angle value="45"/><min_camera_distance value="30"/><max_camera_distance value="9000"/>
            <zoom_level20_side value="250"/><zoom_level_power_base value="1"/>
            <zoom_level_power_exp_multiplier value="1"/><lods/>)",
         false},
        {"a field of view of 180 degrees",
         R"(<camera_fovy_angle value="180"/><min_camera_distance value="30"/><max_camera_distance value="9000"/>
            <zoom_level20_side value="250"/><zoom_level_power_base value="2"/>
            <zoom_level_power_exp_multiplier value="1"/><lods/>)",
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShipView(c.members);
        const Library::ResPtr<C3DMapViewSettings> settings = Get<C3DMapViewSettings>("map/settings/view");
        // This holds for the failing cases too, where Get() returns null. The truth value of a
        // ResPtr therefore does not tell whether the object loaded; only Get() does.
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings.Get() != nullptr, c.loads);
        // The values read here differ from the defaults of 60 degrees and four levels of detail,
        // so they can only come from the skin. The name is turned into a std::string to compare
        // the text and not the pointers.
        if (settings.Get() != nullptr && std::string(c.name) == "complete")
        {
            EXPECT_FLOAT_EQ(settings->GetCameraFovYAngle(), 45.0f);
            EXPECT_EQ(settings->GetLods(), (std::vector<float>{5.0f, 50.0f}));
        }
        // Comes after the last use of settings, and before the next case ships another skin with
        // an object under the same key.
        m_skins->Destroy();
    }
}

// The accuracy colour: the skin's until a run-time colour is set, and the skin's again once it is set back to 0;
// the enumerations read by their qualified names, an unknown one fails the object.
TEST_F(MapSettingsTest, ThePositionIndicator)
{
    // The two indicators differ only in indicator_type, so the unknown enumerator alone makes
    // "broken" fail. Its failure stays its own: Activate() still succeeds and vehicleIndicator, in
    // the same skin, still loads.
    ShipSkin(R"(<skin><map>
      <colors><object name="accuracy" type="Library::CColor"><color value="0x3c78dc40"/></object></colors>
      <settings>
        <object name="vehicleIndicator" type="C3DMapPositionIndicatorSettings">
          <accuracy_indicator_color value="map/colors/accuracy"/><accuracy_indicator_visible value="true"/>
          <indicator_type value="Map::EIndicatorType::RawGPS"/>
          <indicator_rotation value="Map::EIndicatorRotation::Attitude"/><indicator_visible value="true"/>
        </object>
        <object name="broken" type="C3DMapPositionIndicatorSettings">
          <accuracy_indicator_color value="map/colors/accuracy"/><accuracy_indicator_visible value="true"/>
          <indicator_type value="Map::EIndicatorType::Satellite"/>
          <indicator_rotation value="Map::EIndicatorRotation::Attitude"/><indicator_visible value="true"/>
        </object>
      </settings></map></skin>)");
    ASSERT_TRUE(Activate());
    const Library::ResPtr<C3DMapPositionIndicatorSettings> indicator =
        Get<C3DMapPositionIndicatorSettings>("map/settings/vehicleIndicator");
    ASSERT_NE(indicator.Get(), nullptr);
    EXPECT_EQ(indicator->GetIndicatorType(), Map::EIndicatorType::RawGPS);
    EXPECT_EQ(indicator->GetIndicatorRotation(), Map::EIndicatorRotation::Attitude);
    EXPECT_TRUE(indicator->GetVisible());
    // The skin writes the colour as red, green, blue, alpha, while the getter returns it packed
    // with alpha in the highest byte and red in the lowest. The bytes 3c 78 dc 40 thus come back
    // reversed, as 40 DC 78 3C.
    EXPECT_EQ(indicator->GetAccuracyIndicatorColor(), 0x40DC783Cu);
    indicator->SetAccuracyIndicatorColor(0xFF00FF00u);
    EXPECT_EQ(indicator->GetAccuracyIndicatorColor(), 0xFF00FF00u);
    // 0 means "no run-time colour", so fully transparent black cannot be set as an override: the
    // getter falls back to the skin's colour.
    indicator->SetAccuracyIndicatorColor(0);
    EXPECT_EQ(indicator->GetAccuracyIndicatorColor(), 0x40DC783Cu);
    EXPECT_EQ(Get<C3DMapPositionIndicatorSettings>("map/settings/broken").Get(), nullptr);

    // With neither a skin colour nor a run-time one the getter returns 0, so it can be called on
    // an object that was never loaded.
    C3DMapPositionIndicatorSettings withoutColour;
    EXPECT_EQ(withoutColour.GetAccuracyIndicatorColor(), 0u);
}

// Every record of the layers' visibility by name; the autozoom's keys left out keep their zeros, its steps scale by
// their distance factor within their durations.
TEST_F(MapSettingsTest, VisibilityAndAutozoom)
{
    // Unlike the view settings, the autozoom object loads with keys left out: autozoom_2D names
    // only panorama and near_junction here, and standard is read back as 0.
    ShipSkin(R"(<skin><map><settings>
      <object name="visibility" type="CGroupsVisibility"><visibility_data size="2">
        <data><key value="default"/><value><max_distance value="100"/><max_radius value="2"/></value></data>
        <data><key value="Map::CRoadsGroup"/><value><max_distance value="12"/><max_radius value="1.5"/></value></data>
      </visibility_data></object>
      <object name="autozoom" type="Map::AutozoomSettings">
        <autozoom_2D><panorama value="2600"/><near_junction value="600"/></autozoom_2D>
        <zoom_out><start_delta_time value="1000"/><min_duration value="300"/><max_duration value="2000"/></zoom_out>
        <vehicle_lock_animation_max_dist value="5000"/>
      </object>
    </settings></map></skin>)");
    ASSERT_TRUE(Activate());
    const Library::ResPtr<CGroupsVisibility> visibility = Get<CGroupsVisibility>("map/settings/visibility");
    ASSERT_NE(visibility.Get(), nullptr);
    // The pair is the distance, then the radius. The exact comparison works because 12 and 1.5
    // have exact float values.
    EXPECT_EQ(visibility->mVisibilities.at(Root::CString("Map::CRoadsGroup")), (CGroupsVisibility::Data{12.0f, 1.5f}));
    EXPECT_EQ(visibility->mVisibilities.at(Root::CString("default")), (CGroupsVisibility::Data{100.0f, 2.0f}));

    const Library::ResPtr<Map::AutozoomSettings> autozoom = Get<Map::AutozoomSettings>("map/settings/autozoom");
    ASSERT_NE(autozoom.Get(), nullptr);
    EXPECT_FLOAT_EQ(autozoom->zoomLevels2D.panorama, 2600.0f);
    EXPECT_FLOAT_EQ(autozoom->zoomLevels2D.standard, 0.0f);
    EXPECT_DOUBLE_EQ(autozoom->vehicleLockAnimationMaxDist, 5000.0);
    // The start time is 1000 times the factor and has no lower bound. The duration is the maximum
    // of 2000 times the factor, but at least the minimum of 300: 0.5 gives 1000, while 0.1 gives
    // 200 and is raised to 300. A factor of 0 starts at 0 and still lasts 300.
    const struct
    {
        float factor;
        int32_t start;
        uint32_t duration;
    } steps[] = {{0.5f, 500, 1000}, {0.1f, 100, 300}, {1.0f, 1000, 2000}, {0.0f, 0, 300}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.factor);
        // Each step scales a fresh copy, so the factors do not build on one another and the loaded
        // settings keep their values.
        Map::CameraActionProperties zoomOut = autozoom->zoomOut;
        zoomOut.SetDistanceFactor(step.factor);
        EXPECT_EQ(zoomOut.GetStartDeltaTime(), step.start);
        EXPECT_EQ(zoomOut.GetDuration(), step.duration);
    }
}

// The project's skins give a view model that loads, with the four levels of detail.
TEST_F(MapSettingsTest, TheShippedSkinsHoldTheMapSettings)
{
    ShipProjectSkins();
    ASSERT_TRUE(Activate("night"));
    const Library::ResPtr<C3DMapViewSettings> view = Get<C3DMapViewSettings>("map/settings/view");
    ASSERT_NE(view.Get(), nullptr);
    EXPECT_EQ(view->GetLods().size(), 4u);
    // These are fetched without a type, as only their presence matters; the key is printed to name
    // the one that is missing.
    for (const char* key : {"map/settings/zoomLevelRange", "map/settings/autozoom", "map/settings/visibility",
                            "map/settings/vehicleIndicator", "map/settings/fpscontrol"})
        EXPECT_NE(m_skins->Get(Root::CString(key)).Get(), nullptr) << key;
    const Library::ResPtr<C3DMapViewFpsControl> fps = Get<C3DMapViewFpsControl>("map/settings/fpscontrol");
    ASSERT_NE(fps.Get(), nullptr);
    EXPECT_GT(fps->GetMinCameraSpeedForUnlimitedDynamicFps(1000.0f), 0.0f);
    // Stricter than a search for errors: a warning from activating the skin or fetching its
    // objects fails the test as well.
    EXPECT_TRUE(m_log.Lines().empty());
}
}  // namespace

// The style of 3D marks read from the skin: the linear scale rule with its bounds, the scaling curve, and how a
// mark takes the settings' height and rotation.
#include "Map/Source/Map/Objects/Marks/C3DMapMarkObject.h"
#include "Map/Source/Map/Objects/Marks/C3DMapMarkSettings.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
class MapMarkSettingsTest : public MorvaTest::MapSkinFixture
{
protected:
    // Clearing the variable here rather than at the end of a test means it happens even when an
    // ASSERT returns early, so a screen scale of 2 cannot leak into later tests.
    ~MapMarkSettingsTest() override { unsetenv("GDK_SCALE"); }

    // The skin object "map/models/marks" of the given keys, beside a curve "map/models/curve" of constant 2.
    Library::ResPtr<C3DMapMarkSettings> Settings(const std::string& keys)
    {
        ShipSkin(R"(<skin><map><models>
                      <object name="curve" type="CLinearSeqmentsFunction"><definition value="0 ~ 2; 100000 ~ 2"/></object>
                      <object name="marks" type="C3DMapMarkSettings">)" +
                 keys + "</object></models></map></skin>");
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that has a result. Callers check the pointer instead.
        EXPECT_TRUE(Activate());
        return Get<C3DMapMarkSettings>("map/models/marks");
    }
};

TEST_F(MapMarkSettingsTest, LinearScaleFollowsTheDistanceWithinItsBounds)
{
    // Scale times distance, held between two bounds. By default the factor and the minimum are 1
    // and the upper bound is 5771932. That bound grows with max_globe_scale: 0.001 gives 5771.932.
    // A factor of 0.002 at 100 makes 0.2, which a minimum of 1 lifts to 1. A bound of -1 is
    // switched off, so 0.2 and even 0 pass through.
    const struct
    {
        const char* keys;
        float distance;
        float scale;
    } cases[] = {
        {"", 0.0f, 1.0f},
        {"", 100.0f, 100.0f},
        {"", 1.0e7f, 5771932.0f},
        {R"(<scale value="0.002"/><min_scale value="1"/><max_globe_scale value="-1"/>)", 100.0f, 1.0f},
        {R"(<scale value="0.002"/><min_scale value="1"/><max_globe_scale value="-1"/>)", 10000.0f, 20.0f},
        {R"(<scale value="0.002"/><min_scale value="-1"/><max_globe_scale value="-1"/>)", 0.0f, 0.0f},
        {R"(<scale value="0.002"/><min_scale value="-1"/><max_globe_scale value="-1"/>)", 100.0f, 0.2f},
        {R"(<max_globe_scale value="0.001"/>)", 1.0e6f, 5771.932f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.keys << " at " << c.distance);
        const Library::ResPtr<C3DMapMarkSettings> settings = Settings(c.keys);
        ASSERT_NE(settings.Get(), nullptr);
        EXPECT_FLOAT_EQ(settings.Get()->GetScale(c.distance), c.scale);
    }
}

// Before the renderer has a viewport the curve stands as written for the screen scale, never negative.
TEST_F(MapMarkSettingsTest, ScalingCurveReplacesTheBoundsAtTheScreenScale)
{
    setenv("GDK_SCALE", "2", 1);
    const Library::ResPtr<C3DMapMarkSettings> settings =
        Settings(R"(<min_scale value="100"/><max_globe_scale value="0"/><scaling_curve value="map/models/curve"/>)");
    ASSERT_NE(settings.Get(), nullptr);
    // The curve's 2 times the screen scale of 2 gives 4. A minimum of 100 or an upper bound of 0
    // would show if either still applied.
    EXPECT_FLOAT_EQ(settings.Get()->GetScale(50.0f), 4.0f);
}

TEST_F(MapMarkSettingsTest, MarkTakesHeightAndRotationOfItsSettings)
{
    C3DMapMarkObject mark;
    mark.SetTransformation(Library::Point3d(742000.0, 4373000.0, 5.0), Library::Point2(0.0f, 45.0f));
    EXPECT_EQ(mark.GetPosition().z, 5.0);
    EXPECT_EQ(mark.GetMarkRotation().y, 45.0f);
    // Without settings the scale is 1 at whatever distance is asked, and position and rotation
    // stay as given.
    EXPECT_EQ(mark.GetCurrentModelScale(5000.0f), 1.0f);

    mark.SetSettings(
        Settings(R"(<height_above_ground value="3"/><rotation><x value="10"/><y value="20"/></rotation>)"));
    // The transformation is given again now that the settings are in place. Their values add to
    // the ones passed in: height 5 + 3 = 8, rotation 0 + 10 and 45 + 20.
    mark.SetTransformation(Library::Point3d(742000.0, 4373000.0, 5.0), Library::Point2(0.0f, 45.0f));
    EXPECT_EQ(mark.GetPosition().x, 742000.0);
    EXPECT_EQ(mark.GetPosition().y, 4373000.0);
    EXPECT_EQ(mark.GetPosition().z, 8.0);
    EXPECT_EQ(mark.GetMarkRotation().x, 10.0f);
    EXPECT_EQ(mark.GetMarkRotation().y, 65.0f);
    // These settings name no scale, so the default factor of 1 makes the scale equal the distance.
    EXPECT_FLOAT_EQ(mark.GetCurrentModelScale(5000.0f), 5000.0f);
}
}  // namespace

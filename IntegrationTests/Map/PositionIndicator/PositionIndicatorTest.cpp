// The position indicator of a Monaco view as the public interface sets it, and what the view then reports as the
// vehicle's position and heading.
#include "Map/Source/PositionIndicator/CSDKPositionIndicator.h"

#include "Map/Source/Map/Views/Camera/CCameraPositionValues.h"

#include "Support/MapView/AlbertPremierFixes.h"
#include "Support/MapView/MapViewFixture.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

namespace
{
class PositionIndicatorTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_pIndicator = std::make_unique<CSDKPositionIndicator>(&View());
        for (int k = 0; k < MorvaTest::kAlbertPremierFixes; ++k)
        {
            Feed(MorvaTest::AlbertPremierFix(k));
            Frames(1, std::chrono::milliseconds(1000));
        }
    }
    void TearDown() override
    {
        m_pIndicator.reset();
        MapViewFixture::TearDown();
    }

    // What the view reports after a frame: its vehicle position and heading, and the last location's positions.
    struct CShown
    {
        Library::DOUBLEPOSITION vehicle;
        float heading = -1.0f;
        Library::DOUBLEPOSITION raw;
        Library::DOUBLEPOSITION snapped;
        float snappedCourse = -1.0f;
    };
    CShown Shown()
    {
        Frames(1);
        CShown shown;
        OnEngine(
            [&]
            {
                shown.vehicle = View().GetVehiclePosition();
                shown.heading = View().GetVehicleRotation().Get();
                const Position::CLocationBundle& location = View().GetLastLocation();
                shown.raw = location.m_raw.m_position;
                shown.snapped = location.m_snapped.m_position;
                shown.snappedCourse = location.m_snapped.m_course.Get();
            });
        return shown;
    }
    void OnIndicator(const std::function<void(CSDKPositionIndicator&)>& work)
    {
        OnEngine([&] { work(*m_pIndicator); });
    }

    std::unique_ptr<CSDKPositionIndicator> m_pIndicator;
};

void ExpectAt(const Library::DOUBLEPOSITION& expected, const Library::DOUBLEPOSITION& actual)
{
    EXPECT_DOUBLE_EQ(expected.lX, actual.lX);
    EXPECT_DOUBLE_EQ(expected.lY, actual.lY);
}
}  // namespace

// The skin's colour until one is set; 0 returns to it.
TEST_F(PositionIndicatorTest, AccuracyColourFallsBackToTheSkins)
{
    uint32_t skin = 0;
    uint32_t set = 0;
    uint32_t reset = 0;
    OnIndicator(
        [&](CSDKPositionIndicator& indicator)
        {
            skin = indicator.GetAccuracyIndicatorColor();
            indicator.SetAccuracyIndicatorColor(0x11223344u);
            set = indicator.GetAccuracyIndicatorColor();
            indicator.SetAccuracyIndicatorColor(0);
            reset = indicator.GetAccuracyIndicatorColor();
        });
    EXPECT_NE(0u, skin);
    EXPECT_EQ(0x11223344u, set);
    EXPECT_EQ(skin, reset);
}

// Map-matched the vehicle stands on the road; raw it stands at the fix, though a snapped position exists.
TEST_F(PositionIndicatorTest, IndicatorTypeChoosesThePosition)
{
    const CShown matched = Shown();
    ASSERT_FALSE(Map::IsNoPosition(matched.snapped)) << "the fixes were not snapped to the road";
    ASSERT_GT(std::abs(matched.snapped.lX - matched.raw.lX) + std::abs(matched.snapped.lY - matched.raw.lY), 0.01);
    ExpectAt(matched.snapped, matched.vehicle);

    OnIndicator([](CSDKPositionIndicator& indicator) { indicator.SetIndicatorType(Map::EIndicatorType::RawGPS); });
    const CShown raw = Shown();
    ExpectAt(raw.raw, raw.vehicle);
    OnIndicator([](CSDKPositionIndicator& indicator)
                { EXPECT_EQ(Map::EIndicatorType::RawGPS, indicator.GetIndicatorType()); });
}

// Hidden, the view reports no vehicle position and north.
TEST_F(PositionIndicatorTest, HiddenIndicatorHasNoPosition)
{
    bool visible = true;
    OnIndicator(
        [&](CSDKPositionIndicator& indicator)
        {
            indicator.SetVisible(false);
            visible = indicator.GetVisible();
        });
    EXPECT_FALSE(visible);
    const CShown hidden = Shown();
    EXPECT_TRUE(Map::IsNoPosition(hidden.vehicle));
    EXPECT_FLOAT_EQ(0.0f, hidden.heading);
}

// Without attitude data the attitude rotation shows the map-matched heading.
TEST_F(PositionIndicatorTest, AttitudeWithoutDataShowsTheMatchedHeading)
{
    OnIndicator([](CSDKPositionIndicator& indicator)
                { indicator.SetIndicatorRotation(Map::EIndicatorRotation::Attitude); });
    const CShown shown = Shown();
    ASSERT_GE(shown.snappedCourse, 0.0f);
    EXPECT_FLOAT_EQ(shown.snappedCourse, shown.heading);
}

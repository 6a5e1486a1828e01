// The public map view over the engine's map view: its creation with the initial camera, a view the engine cannot
// make, its screen and geographic conversions on every extract against PROJ's Web Mercator, and its settings and
// data reports as the engine view keeps and sends them.
#include "Interface/Core/Map/PublicMapViewFixture.h"
#include "Map/Views/ProjScreen.h"

#include "Support/EngineMapView/ExtractViews.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
using Morva::Map::Camera;
using Morva::Map::MapView;
using Morva::Point2;
using Morva::Position::GeoCoordinates;

using InterfaceTest::kMonaco;
using InterfaceTest::StraightDown;

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Straight down and north up with the target in the middle of the view, so that PROJ's flat screen applies.
class PublicMapViewTest : public InterfaceTest::PublicMapViewFixture
{
protected:
    PublicMapViewTest() : PublicMapViewFixture(StraightDown(kMonaco, 16.0f)) {}
};

// The view starts where its values put it.
TEST_F(PublicMapViewTest, StartsWithItsInitialCamera)
{
    const GeoCoordinates position = Camera().GetPosition();
    EXPECT_NEAR(position.latitude, kMonaco.latitude, 1e-5);
    EXPECT_NEAR(position.longitude, kMonaco.longitude, 1e-5);
    EXPECT_NEAR(Camera().GetZoomLevel(), 16.0f, 1e-3f);
    EXPECT_NEAR(Camera().GetTilt(), 0.0f, 1e-3f);
    float x = 0.0f;
    float y = 0.0f;
    Camera().GetScreenCenter(x, y);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);

}

// A second view on a host view that has one already is one the engine cannot make: ViewCreated says so, and the view
// has no camera, answers with empty values and is destroyed safely; null is destroyed as nothing.
TEST_F(PublicMapViewTest, AViewTheEngineCannotMakeIsEmptyButSafe)
{
    InterfaceTest::CViewCreated heard;
    MapView* failed = MapView::CreateViewInstance(&m_HostView, {}, {});
    failed->ViewCreated.connect(&heard, &InterfaceTest::CViewCreated::Created);
    ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return heard.bCreated.has_value(); }, std::chrono::seconds(20)));
    EXPECT_FALSE(*heard.bCreated);
    EXPECT_EQ(failed->GetCamera(), nullptr);
    EXPECT_EQ(failed->GetPositionIndicator(), nullptr);
    failed->Enable(false);
    failed->Enable(true);
    EXPECT_TRUE(failed->GeoCoordinatesFromScreenPoints({{10, 10}}).empty());
    EXPECT_EQ(failed->GetNativeView(), nullptr);
    EXPECT_EQ(failed->GetFpsLimit(), 0.0f);
    MapView::DestroyViewInstance(failed);
    MapView::DestroyViewInstance(nullptr);
    EXPECT_EQ(m_pView->GetNativeView(), &m_HostView);
}

// On every extract, straight down over its data at seeded random zoom levels: a random pixel's coordinate lies where
// PROJ's Web Mercator puts it on the flat screen, and back on the screen within a pixel; a coordinate that is not
// one, and the empty list, give what they should.
TEST_F(PublicMapViewTest, ScreenAndGeographicPointsAgreeWithProj)
{
    const MapTest::ProjReference proj;
    std::mt19937 random(20240502);
    std::uniform_real_distribution<float> zoom(14.0f, 18.0f);   // the flat map, not the globe
    std::uniform_int_distribution<int> x(0, m_HostView.m_nWidth - 1);
    std::uniform_int_distribution<int> y(0, m_HostView.m_nHeight - 1);
    const Library::CSize size{m_HostView.m_nWidth, m_HostView.m_nHeight};
    for (const MorvaTest::ExtractView& extract : MorvaTest::kExtractViews)
    {
        SCOPED_TRACE(extract.extract.name);
        if (std::string(extract.extract.code) != "mco")
            LoadExtractMap(extract.extract);
        const GeoCoordinates centre(extract.centre.lY * 1e-5, extract.centre.lX * 1e-5);
        const float level = zoom(random);
        SCOPED_TRACE(level);
        Camera().SetPosition(centre, {});
        Camera().SetZoomLevel(level, {});
        Advance(kFrameStep);
        // The ground diagonal of the view is 200 scene units at level 20, twice as long a level less.
        const double diagonal = 200.0 * std::pow(2.0, 20.0 - level);
        const double distance = diagonal * size.cy / (2.0 * std::tan(30.0 * kDegree) * std::hypot(size.cx, size.cy));
        const MapTest::ProjScreen screen(proj, size, centre.longitude, centre.latitude, distance);

        std::vector<Point2<int>> pixels;
        for (int point = 0; point < 16; ++point)
            pixels.push_back({x(random), y(random)});
        const std::vector<GeoCoordinates> coordinates = m_pView->GeoCoordinatesFromScreenPoints(pixels);
        ASSERT_EQ(coordinates.size(), pixels.size());
        const std::vector<Point2<int>> back = m_pView->ScreenPointsFromGeoCoordinates(coordinates);
        ASSERT_EQ(back.size(), pixels.size());
        for (size_t point = 0; point < pixels.size(); ++point)
        {
            SCOPED_TRACE(std::to_string(pixels[point].x) + ", " + std::to_string(pixels[point].y));
            ASSERT_TRUE(coordinates[point].IsValidGeo());
            const Library::Point2 expected = screen(Library::LONGPOSITION(
                static_cast<int32_t>(std::lround(coordinates[point].longitude * 1e5)),
                static_cast<int32_t>(std::lround(coordinates[point].latitude * 1e5))));
            EXPECT_NEAR(expected.x, pixels[point].x, 1.0);
            EXPECT_NEAR(expected.y, pixels[point].y, 1.0);
            EXPECT_LE(std::abs(back[point].x - pixels[point].x), 1);
            EXPECT_LE(std::abs(back[point].y - pixels[point].y), 1);
        }
    }
    EXPECT_TRUE(m_pView->GeoCoordinatesFromScreenPoints({}).empty());
    EXPECT_TRUE(m_pView->ScreenPointsFromGeoCoordinates({}).empty());
    EXPECT_EQ(m_pView->ScreenPointsFromGeoCoordinates({GeoCoordinates()}),
              std::vector<Point2<int>>{MapView::kNoScreenPoint});
}

// Settings go to the engine view and read back; a layer or a unit outside its table goes as 0, which the engine
// takes without harm; skins come by name; and once the frames have loaded Monaco, the engine view's data reports
// have reached the main thread.
TEST_F(PublicMapViewTest, SettingsAndDataReportsPassThrough)
{
    struct CReports : Morva::Sigslot::has_slots<>
    {
        void State(Morva::Map::EGeometryGroup group, Morva::Map::EDataState state) { last[group] = state; }
        void Ready() { ++ready; }
        std::map<Morva::Map::EGeometryGroup, Morva::Map::EDataState> last;
        int ready = 0;
    } reports;
    m_pView->MapDataStateChanged.connect(&reports, &CReports::State);
    m_pView->MapReady.connect(&reports, &CReports::Ready);

    m_pView->SetFpsLimit(25.0f);
    EXPECT_FLOAT_EQ(m_pView->GetFpsLimit(), 25.0f);
    m_pView->SetDebugViewVisible(true);
    EXPECT_TRUE(m_pView->GetDebugViewVisible());
    m_pView->SetDebugViewVisible(false);
    m_pView->SetUnits(static_cast<Morva::Map::EUnits>(7));
    m_pView->ToggleGeometryGroup(static_cast<Morva::Map::EGeometryGroup>(21), false);
    EXPECT_EQ(m_pView->EnumerateSkins(), (std::vector<std::string>{"day", "default", "night"}));
    EXPECT_EQ(m_pView->GetActiveSkin().front(), "day");
    Advance(std::chrono::milliseconds(2000));

    EXPECT_GE(reports.ready, 1);
    ASSERT_FALSE(reports.last.empty());
    for (const auto& [group, state] : reports.last)
    {
        SCOPED_TRACE(static_cast<int>(group));
        EXPECT_GE(static_cast<int>(group), 1);
        EXPECT_LE(static_cast<int>(group), 20);
        EXPECT_NE(state, Morva::Map::EDataState::NoData);
    }
    EXPECT_FLOAT_EQ(m_pView->GetMapLoadStatus(), 1.0f);
    EXPECT_FALSE(m_HostView.m_vecFrames.empty());
    m_pView->SetActiveSkin({"night"});
    EXPECT_EQ(m_pView->GetActiveSkin().front(), "night");
}
}  // namespace

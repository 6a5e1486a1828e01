// The engine map view's frames on its render timer, on the engine's virtual clock: how many frames each FPS limit
// draws, and how the dynamic rate follows the camera.
#include "Map/Source/MapView/CSDKMapView.h"

#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"
#include "Map/Source/Map/Groups/World/SpeedCams/CSpeedCamsGroup.h"

#include "Map/Source/MapViewCaches/MapViewCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/GL/GLContext.h"
#include "Support/MapView/MapViewRig.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CVirtualClock.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Renderer/Source/3D/Resources/CImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

using std::chrono::milliseconds;

namespace
{
// An engine map view over the built Monaco, drawn by the view registry when its render timer fires, on a 64 x 48
// target; the clock moves only when the engine is idle, event by event.
class EngineMapViewTest : public MorvaTest::MonacoEngineFixture
{
protected:
    EngineMapViewTest()
        : MonacoEngineFixture({.modules = {Context::EModule::Position, Context::EModule::Renderer},
                               .virtualClock = &m_clock,
                               .renderer = {.view = &m_HostView}})
    {
    }

    void SetUp() override
    {
        MorvaTest::WriteShippedMapResources(m_roots);
        MonacoEngineFixture::SetUp();
        if (HasFatalFailure())
            return;
        OnEngine(
            [&]
            {
                Position::CSDKPosition& position = m_engine->Position();
                m_pCaches = std::make_unique<Map::MapViewCaches>(
                    Map::MapViewEngine{m_engine->MapReader(), m_engine->MapSignals(), m_engine->Pools(),
                                       m_engine->CommonPool(), position, position.Trajectories(), m_engine->Timer(),
                                       m_engine->Dispatcher()});
            });
        MakeView([](CSDKMapView&) {});
    }
    void TearDown() override
    {
        if (m_engine)
        {
            OnEngine(
                [&]
                {
                    CSDKMapViewManager::msViews.clear();
                    m_pCaches.reset();
                });
        }
        MonacoEngineFixture::TearDown();
    }

    // A new view in place of the one before, set up by the work before its timer can fire.
    void MakeView(const std::function<void(CSDKMapView&)>& setUp)
    {
        OnEngine(
            [&]
            {
                CSDKMapViewManager::msViews.clear();
                auto view = std::make_unique<CSDKMapView>(m_pCaches->Services(m_engine->RenderEngine()),
                                                          &m_HostView, std::vector<Root::CString>{});
                setUp(*view);
                m_pView = view.get();
                CSDKMapViewManager::msViews.push_back(std::move(view));
            });
    }
    void OnEngine(const std::function<void()>& work) const
    {
        m_engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create("EngineMapViewTest", work));
    }
    void Advance(milliseconds step)
    {
        ASSERT_TRUE(m_engine->Idle().Advance(m_clock, step)) << m_engine->Idle().Describe();
    }
    size_t Frames() const { return m_HostView.m_vecFrames.size(); }
    int32_t Period(uint32_t timer) const { return m_engine->Timer().GetDelta(timer); }
    int32_t RenderPeriod() const { return Period(m_pView->GetRenderTimerId()); }

    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(1)};
    MorvaTest::CMemoryHostView m_HostView{64, 48};
    std::unique_ptr<Map::MapViewCaches> m_pCaches;
    CSDKMapView* m_pView = nullptr;
};
}  // namespace

// A fixed limit within the skin's 15 to 60 frames a second, clamped to them; no limit draws at the highest rate; a
// disabled view draws nothing. Frames are counted over a second after the first 100 ms.
TEST_F(EngineMapViewTest, EachLimitDrawsItsFramesOnTheClock)
{
    struct Case
    {
        float limit;
        bool enabled;
        int32_t period;
        size_t framesASecond;
    };
    const Case cases[] = {
        {30.0f, true, 33, 30}, {500.0f, true, 16, 62}, {5.0f, true, 66, 15}, {0.0f, true, 16, 62}, {30.0f, false, 100000, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "limit " << test.limit << (test.enabled ? "" : ", disabled"));
        MakeView(
            [&](CSDKMapView& view)
            {
                view.Enable(test.enabled);
                view.SetFpsLimit(test.limit);
            });
        EXPECT_EQ(test.period, RenderPeriod());
        EXPECT_EQ(0u, m_pView->GetDynamicFpsTimerId());
        Advance(milliseconds(100));
        const size_t before = Frames();
        Advance(milliseconds(1000));
        EXPECT_EQ(test.framesASecond, Frames() - before);
    }
}

// The dynamic rate draws a new view at the highest rate for the skin's 2 s, then, the map at rest, at the limit's
// magnitude (within the skin's 15 to 60 frames a second), checking at twice that period; a fixed limit ends the checks.
TEST_F(EngineMapViewTest, DynamicRateSlowsDownOnceTheMapRests)
{
    struct Case
    {
        float limit;
        int32_t stillPeriod;
    };
    for (const Case& test : {Case{-10.0f, 66}, Case{-30.0f, 33}})
    {
        SCOPED_TRACE(test.limit);
        int32_t first = 0;
        OnEngine(
            [&]
            {
                m_pView->SetFpsLimit(test.limit);
                // Before the camera check, which is due at once.
                first = RenderPeriod();
            });
        EXPECT_EQ(16, first);
        ASSERT_NE(0u, m_pView->GetDynamicFpsTimerId());
        Advance(milliseconds(2500));
        EXPECT_EQ(test.stillPeriod, RenderPeriod());
        EXPECT_EQ(2 * test.stillPeriod, Period(m_pView->GetDynamicFpsTimerId()));
        EXPECT_FLOAT_EQ(2.0f * static_cast<float>(test.stillPeriod), m_pView->GetCameraSpeedWindow());
        const size_t before = Frames();
        Advance(milliseconds(660));
        EXPECT_EQ(static_cast<size_t>(660 / test.stillPeriod), Frames() - before);
        OnEngine([&] { m_pView->SetFpsLimit(30.0f); });
        EXPECT_EQ(0u, m_pView->GetDynamicFpsTimerId());
        EXPECT_FLOAT_EQ(200.0f, m_pView->GetCameraSpeedWindow());
    }
}

// A camera that starts moving over a resting map is found by the next check: the highest rate again, and the next
// check only after the skin's 2 s.
TEST_F(EngineMapViewTest, MovingCameraBringsBackTheHighestRate)
{
    Advance(milliseconds(2500));
    ASSERT_EQ(66, RenderPeriod());
    OnEngine(
        [&]
        {
            const Library::DOUBLEPOSITION east(742600.0, 4373800.0);
            m_pView->MapView().GetViewCamera().SetPosition(
                east, Map::AnimationProperties(Map::AnimationProperties::Curve::Linear, 3000));
        });
    Advance(milliseconds(300));
    EXPECT_EQ(16, RenderPeriod());
    EXPECT_EQ(2000, Period(m_pView->GetDynamicFpsTimerId()));
}

// Once the view is destroyed neither of its timers fires again.
TEST_F(EngineMapViewTest, DestroyedViewDrawsNoMore)
{
    Advance(milliseconds(100));
    const uint32_t render = m_pView->GetRenderTimerId();
    const uint32_t check = m_pView->GetDynamicFpsTimerId();
    OnEngine([&] { CSDKMapViewManager::msViews.clear(); });
    const size_t before = Frames();
    Advance(milliseconds(300));
    EXPECT_EQ(before, Frames());
    EXPECT_EQ(-1, Period(render));
    EXPECT_EQ(-1, Period(check));
}

// A screen point near the middle of the view converts to the position under it and back to the same pixel.
TEST_F(EngineMapViewTest, ConversionsRoundTripThroughTheScreen)
{
    Advance(milliseconds(100));
    OnEngine(
        [&]
        {
            const struct
            {
                int x;
                int y;
            } points[] = {{32, 24}, {40, 30}, {24, 20}};
            for (const auto& point : points)
            {
                SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
                Library::LONGPOSITION position;
                m_pView->GeoCoordinatesFromPoint(position, point.x, point.y);
                ASSERT_NE(Library::LONGPOSITION::Invalid.lX, position.lX);
                int x = -1;
                int y = -1;
                ASSERT_TRUE(m_pView->PointFromGeoCoordinates(x, y, position));
                EXPECT_NEAR(point.x, x, 1);
                EXPECT_NEAR(point.y, y, 1);
            }
        });
}

// The application's taps and speed-camera images reach the view through the facade: a single tap selects the debug
// mark under it, a double tap and a long press change nothing, and the images of a radar type replace the style's
// glyph in the speed-camera layer.
TEST_F(EngineMapViewTest, TapsAndTheApplicationsCameraImagesReachTheView)
{
    Advance(milliseconds(100));
    OnEngine(
        [&]
        {
            C3DMapView& view = m_pView->MapView();
            auto* debug = dynamic_cast<Map::CDebugGroup*>(view.GetGeometryGroupByClass(&Map::CDebugGroup::m_ClassInfo));
            auto* speedCams =
                dynamic_cast<Map::CSpeedCamsGroup*>(view.GetGeometryGroupByClass(&Map::CSpeedCamsGroup::m_ClassInfo));
            ASSERT_NE(debug, nullptr);
            ASSERT_NE(speedCams, nullptr);

            Library::LONGPOSITION under;
            m_pView->GeoCoordinatesFromPoint(under, 32, 24);
            ASSERT_NE(under.lX, Library::LONGPOSITION::Invalid.lX);
            Map::DebugMark mark;
            mark.m_position = Library::DOUBLEPOSITION(under.lX, under.lY);
            mark.m_fSize = 20.0f;
            mark.m_strDescription = Root::CString("under the tap");
            debug->AddDebugMarks({mark});
            m_pView->DoubleTap(32.0f, 24.0f);
            m_pView->LongPress(32.0f, 24.0f);
            EXPECT_TRUE(debug->GetSelectedMarks().empty());
            m_pView->SingleTap(32.0f, 24.0f);
            ASSERT_EQ(debug->GetSelectedMarks().size(), 1u);
            EXPECT_STREQ(debug->GetSelectedMarks()[0].m_strDescription.GetBuffer(), "under the tap");

            const auto staticSpeed = static_cast<MapReader::CSpeedCamera::ERadarType>(1);
            EXPECT_EQ(speedCams->GetSettings(staticSpeed)->mSource, Map::SpeedCamSettings::SourceGlyph);
            Map::RadarWarningSettings images;
            images.mImages[Map::ERadarType::RadarStaticSpeed] = std::make_shared<Library::CImage>();
            ASSERT_TRUE(images.mImages[Map::ERadarType::RadarStaticSpeed]->Create(Library::C3DTypes::PfRGBA8888, 20,
                                                                                   10, nullptr, 1, true));
            m_pView->SetWarningSettings(images);
            EXPECT_EQ(speedCams->GetSettings(staticSpeed)->mSource, Map::SpeedCamSettings::SourceImage);
        });
}


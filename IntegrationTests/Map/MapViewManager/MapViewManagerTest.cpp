// The map view manager of the engine: views of different sizes on their host views at once, refusals, destruction
// out of frames, and the graphics engine torn down and made again; on the engine's virtual clock.
#include "Map/Source/MapViewManager/CMapViewManager.h"

#include "Map/Source/LaneAssistView/CLaneAssistView.h"
#include "Map/Source/LaneAssistView/ILaneAssistView.h"
#include "Map/Source/MapView/ISDKMapView.h"
#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/GL/GLContext.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapView/MapViewRig.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CVirtualClock.h"
#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using std::chrono::milliseconds;

namespace
{
class MapViewManagerTest : public MorvaTest::MonacoEngineFixture
{
protected:
    explicit MapViewManagerTest(std::vector<Context::EModule> modules = {Context::EModule::MapViews})
        : MonacoEngineFixture({.modules = std::move(modules), .virtualClock = &m_clock})
    {
    }

    void SetUp() override
    {
        MorvaTest::WriteShippedMapResources(m_roots);
        MonacoEngineFixture::SetUp();
    }

    void OnEngine(const std::function<void()>& work) const
    {
        m_engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create("MapViewManagerTest", work));
    }
    void Advance(milliseconds step)
    {
        ASSERT_TRUE(m_engine->Idle().Advance(m_clock, step)) << m_engine->Idle().Describe();
    }
    Map::ISDKMapViewManager& Manager() const { return m_engine->MapViews(); }
    // A map view on the host view at 30 frames a second; null when refused.
    Map::ISDKMapView* Create(MorvaTest::CMemoryHostView& host)
    {
        Map::ISDKMapView* view = nullptr;
        OnEngine(
            [&]
            {
                view = Manager().CreateView(&host, {});
                if (view != nullptr)
                    view->SetFpsLimit(30.0f);
            });
        return view;
    }
    size_t Listed() const
    {
        size_t count = 0;
        OnEngine([&] { count = CSDKMapViewManager::msViews.size(); });
        return count;
    }

    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(1)};
    CLogCapture m_log;
    MorvaTest::CMemoryHostView m_Wide{96, 32};
    MorvaTest::CMemoryHostView m_Tall{40, 72};
};

// Every frame a host view was given has the host's size.
void ExpectFramesOfSize(const MorvaTest::CMemoryHostView& host, size_t atLeast)
{
    EXPECT_GE(host.m_vecFrames.size(), atLeast);
    for (const PAL::Graphics::TPresentedImage& frame : host.m_vecFrames)
    {
        EXPECT_EQ(host.m_nWidth, frame.nWidth);
        EXPECT_EQ(host.m_nHeight, frame.nHeight);
    }
}
}  // namespace

// Two views of different sizes at once, each drawn on its own host view; a destroyed one gets no frame more while the
// other goes on.
TEST_F(MapViewManagerTest, TwoViewsOfDifferentSizesDrawOnTheirOwnTargets)
{
    Map::ISDKMapView* wide = Create(m_Wide);
    ASSERT_NE(nullptr, Create(m_Tall));
    ASSERT_NE(nullptr, wide);
    EXPECT_EQ(2u, Listed());
    Advance(milliseconds(300));
    ExpectFramesOfSize(m_Wide, 9);
    ExpectFramesOfSize(m_Tall, 9);

    OnEngine([&] { Manager().DestroyView(wide); });
    EXPECT_EQ(1u, Listed());
    const size_t wideFrames = m_Wide.m_vecFrames.size();
    const size_t tallFrames = m_Tall.m_vecFrames.size();
    Advance(milliseconds(300));
    EXPECT_EQ(wideFrames, m_Wide.m_vecFrames.size());
    EXPECT_GT(m_Tall.m_vecFrames.size(), tallFrames);
}

// A second view on a host view that has one is refused with the reason; a pointer that is no live view is ignored.
TEST_F(MapViewManagerTest, RefusalsLeaveTheListAsItWas)
{
    ASSERT_NE(nullptr, Create(m_Wide));
    EXPECT_EQ(nullptr, Create(m_Wide));
    EXPECT_EQ(1u, m_log.CountContaining("E Renderer initialization failed"));
    MorvaTest::CMemoryHostView elsewhere{8, 8};
    OnEngine([&] { Manager().DestroyView(reinterpret_cast<Map::IBasicView*>(&elsewhere)); });
    EXPECT_EQ(1u, Listed());
}

// After the tear-down the next view makes the renderer and the engine again, and draws.
TEST_F(MapViewManagerTest, DeinitializeThenCreateViewMakesTheGraphicsAgain)
{
    Map::ISDKMapView* wide = Create(m_Wide);
    ASSERT_NE(nullptr, wide);
    Advance(milliseconds(100));
    OnEngine(
        [&]
        {
            Manager().DestroyView(wide);
            Manager().Deinitialize();
            EXPECT_EQ(nullptr, Renderer::CRenderer::ms_pRenderer);
            EXPECT_EQ(nullptr, Renderer::CEngine::ms_pEngine);
        });
    ASSERT_NE(nullptr, Create(m_Tall));
    OnEngine(
        [&]
        {
            EXPECT_NE(nullptr, Renderer::CRenderer::ms_pRenderer);
            EXPECT_NE(nullptr, Renderer::CEngine::ms_pEngine);
        });
    Advance(milliseconds(200));
    ExpectFramesOfSize(m_Tall, 6);
}

namespace
{
// A view whose frame asks the manager to destroy it and to make another view, as a slot of a signal emitted in the
// frame might: it records whether it was destroyed inside its own frame.
class CSelfDestroyingView : public Map::IBasicView
{
public:
    CSelfDestroyingView(Map::ISDKMapViewManager& manager, Library::CTimer& timer, PAL::Graphics::IHostView& other,
                        bool& destroyedInFrame)
        : m_Manager(manager), m_Timer(timer), m_Other(other), m_bDestroyedInFrame(destroyedInFrame)
    {
        m_nTimerId = m_Timer.ScheduleEx(
            nullptr, 20, [](const Library::CTimerArgs& args) { CSDKMapViewManager::Render(args); }, true);
    }
    ~CSelfDestroyingView() override
    {
        m_Timer.Cancel(m_nTimerId);
        m_bDestroyedInFrame = m_bInFrame;
    }

    PAL::Graphics::IHostView* GetNativeView() const override { return nullptr; }
    const uint32_t& GetRenderTimerId() const override { return m_nTimerId; }
    void Resize(int, int) override {}
    void Enable(bool) override {}
    void Render(float) override
    {
        m_bInFrame = true;
        m_Manager.DestroyView(this);
        m_pMadeInFrame = m_Manager.CreateView(&m_Other, {});
        m_bInFrame = false;
    }

    Map::ISDKMapView* m_pMadeInFrame = nullptr;

private:
    Map::ISDKMapViewManager& m_Manager;
    Library::CTimer& m_Timer;
    PAL::Graphics::IHostView& m_Other;
    bool& m_bDestroyedInFrame;
    uint32_t m_nTimerId = 0;
    bool m_bInFrame = false;
};
}  // namespace

// Destroyed in its own frame, a view goes once the frame has ended; no view is made while a frame is drawn.
TEST_F(MapViewManagerTest, ViewsAreDestroyedAndMadeOutOfFrames)
{
    ASSERT_NE(nullptr, Create(m_Wide));
    bool destroyedInFrame = true;
    OnEngine(
        [&]
        {
            CSDKMapViewManager::msViews.push_back(
                std::make_unique<CSelfDestroyingView>(Manager(), m_engine->Timer(), m_Tall, destroyedInFrame));
        });
    ASSERT_EQ(2u, Listed());
    Advance(milliseconds(40));
    EXPECT_EQ(1u, Listed());
    EXPECT_FALSE(destroyedInFrame);
    EXPECT_EQ(1u, m_log.CountContaining("E A view cannot be created while a frame is drawn"));
    EXPECT_TRUE(m_Tall.m_vecFrames.empty());
}

namespace
{
// Lane-assist views need navigation's lanes.
class LaneAssistViewTest : public MapViewManagerTest
{
protected:
    LaneAssistViewTest() : MapViewManagerTest({Context::EModule::MapViews, Context::EModule::Navigation}) {}
};
}  // namespace

// A lane-assist view is one of the engine's views: drawn every 32 ms on its host view over a transparent background,
// with the map views' clear colour kept; disabled it draws one empty frame and then no more.
TEST_F(LaneAssistViewTest, DrawsEvery32MsOverATransparentBackground)
{
    Map::ILaneAssistView* lanes = nullptr;
    OnEngine(
        [&]
        {
            lanes = Manager().CreateLaneAssistViewImpl(&m_Wide, Map::LatSimple);
            ASSERT_NE(nullptr, lanes);
            Renderer::CEngine::ms_pEngine->m_dwClearColor = 0xFF336699u;
        });
    EXPECT_EQ(1u, Listed());
    Advance(milliseconds(320));
    ExpectFramesOfSize(m_Wide, 10);
    EXPECT_EQ(10u, m_Wide.m_vecFrames.size());
    const std::vector<uint8_t>& pixels = m_Wide.m_vecFrames.back().vecPixels;
    for (size_t k = 3; k < pixels.size(); k += 4)
        ASSERT_EQ(0, pixels[k]) << "pixel " << k / 4;
    OnEngine([&] { EXPECT_EQ(0xFF336699u, Renderer::CEngine::ms_pEngine->m_dwClearColor); });

    OnEngine([&] { lanes->Enable(false); });
    EXPECT_EQ(11u, m_Wide.m_vecFrames.size());
    Advance(milliseconds(320));
    EXPECT_EQ(11u, m_Wide.m_vecFrames.size());
    OnEngine([&] { Manager().DestroyView(lanes); });
    EXPECT_EQ(0u, Listed());
}

// The view's developer GUI has the tuning window: one stored as open is made as the view registers it.
TEST_F(LaneAssistViewTest, ItsGuiHasTheTuningWindow)
{
    Library::CSettings& settings = Root::CSingleton<Library::CSettings>::ref();
    const Root::CString views(settings[Library::MapGuiViews]);
    settings[Library::MapGuiViews] = Root::CString("Lane Assist Gui Control");
    Map::ILaneAssistView* lanes = nullptr;
    OnEngine([&] { lanes = Manager().CreateLaneAssistViewImpl(&m_Wide, Map::LatOld); });
    settings[Library::MapGuiViews] = views;
    ASSERT_NE(nullptr, lanes);
    OnEngine(
        [&]
        {
            Renderer::CGui* gui = static_cast<Map::CLaneAssistView*>(lanes)->Window().GetGui();
            ASSERT_NE(nullptr, gui);
            EXPECT_TRUE(gui->IsWindowOpen(Root::CString("Lane Assist Gui Control")));
            Manager().DestroyView(lanes);
        });
}

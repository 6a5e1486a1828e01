#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"

#include "Support/GL/GLContext.h"
#include "Support/Library/VirtualTime.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CLowSystem.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

using std::chrono::milliseconds;

namespace
{
// A view that keeps the delta time of every frame it was asked to draw.
class CRecordingView : public Map::IBasicView
{
public:
    PAL::Graphics::IHostView* GetNativeView() const override { return nullptr; }
    const uint32_t& GetRenderTimerId() const override { return m_nRenderTimerId; }
    void Resize(int, int) override {}
    void Enable(bool) override {}
    void Render(float deltaSeconds) override { m_vecFrames.push_back(deltaSeconds); }

    uint32_t m_nRenderTimerId = 0;
    std::vector<float> m_vecFrames;
};

// The delta times of the frames, to the float's precision.
void ExpectFrames(const std::vector<float>& frames, const std::vector<float>& expected)
{
    ASSERT_EQ(expected.size(), frames.size());
    for (size_t k = 0; k < frames.size(); ++k)
        EXPECT_FLOAT_EQ(expected[k], frames[k]) << "frame " << k;
}

// Views in the list of live views, each on a repeating render timer of a timer of the test's own, on the virtual
// clock; the renderer made and initialised on Mesa's context unless a test says otherwise.
class ViewRegistryTest : public MorvaTest::CVirtualTimeTest
{
protected:
    enum class ERenderer
    {
        None,
        Made,
        Initialised,
    };

    void SetUp() override
    {
        CVirtualTimeTest::SetUp();
        UseRenderer(ERenderer::Initialised);
    }
    void TearDown() override
    {
        m_timer.Terminate();
        OnDispatcher([] { CSDKMapViewManager::msViews.clear(); });
        Renderer::CRenderer::Destroy();
        CLowSystem::SysSetRunningBackground(false);
        CVirtualTimeTest::TearDown();
    }

    void UseRenderer(ERenderer renderer)
    {
        Renderer::CRenderer::Destroy();
        if (renderer == ERenderer::None)
            return;
        ASSERT_TRUE(Renderer::CRenderer::Instantiate());
        if (renderer == ERenderer::Initialised)
            ASSERT_TRUE(Renderer::CRenderer::ms_pRenderer->CreateView(&m_HostView)) << "no OpenGL ES context";
    }

    // A new live view drawn every period milliseconds of the clock.
    const CRecordingView& AddView(int32_t period)
    {
        auto view = std::make_unique<CRecordingView>();
        CRecordingView& added = *view;
        OnDispatcher(
            [&]
            {
                added.m_nRenderTimerId = m_timer.ScheduleEx(
                    nullptr, period, [](const Library::CTimerArgs& args) { CSDKMapViewManager::Render(args); },
                    /*repeat=*/true);
                CSDKMapViewManager::msViews.push_back(std::move(view));
            });
        return added;
    }

    MorvaTest::CMemoryHostView m_HostView{64, 64};
    Library::CTimer m_timer;
};
}  // namespace

// Two views at 33 and 50 ms: each firing draws the view of its timer alone, the first frame with no time passed.
TEST_F(ViewRegistryTest, EachFiringDrawsTheViewOfItsTimer)
{
    const CRecordingView& fast = AddView(33);
    const CRecordingView& slow = AddView(50);
    ASSERT_TRUE(m_time.Advance(milliseconds(110)));
    ExpectFrames(fast.m_vecFrames, {0.0f, 0.033f, 0.033f});
    ExpectFrames(slow.m_vecFrames, {0.0f, 0.05f});
}

// In the background the timers keep firing and nothing is drawn; back in front the next firing draws again, with the
// time since the firing before it.
TEST_F(ViewRegistryTest, NothingIsDrawnInTheBackground)
{
    const CRecordingView& view = AddView(33);
    ASSERT_TRUE(m_time.Advance(milliseconds(40)));
    CLowSystem::SysSetRunningBackground(true);
    ASSERT_TRUE(m_time.Advance(milliseconds(100)));
    ExpectFrames(view.m_vecFrames, {0.0f});
    CLowSystem::SysSetRunningBackground(false);
    ASSERT_TRUE(m_time.Advance(milliseconds(33)));
    ExpectFrames(view.m_vecFrames, {0.0f, 0.033f});
}

// Without a renderer, or with one on which no view was made yet, the timers fire and nothing is drawn.
TEST_F(ViewRegistryTest, NothingIsDrawnBeforeTheRendererIsInitialised)
{
    for (ERenderer renderer : {ERenderer::None, ERenderer::Made})
    {
        SCOPED_TRACE(static_cast<int>(renderer));
        UseRenderer(renderer);
        const CRecordingView& view = AddView(33);
        ASSERT_TRUE(m_time.Advance(milliseconds(100)));
        EXPECT_TRUE(view.m_vecFrames.empty());
    }
}

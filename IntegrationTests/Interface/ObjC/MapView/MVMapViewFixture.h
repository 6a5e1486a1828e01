#pragma once

#import "Interface/ObjC/MapView/MonacoMapViewEngine.h"
#import "ObjC/MapView/Internal/MVMapViewInternal.h"
#import "ObjC/MapView/MVMapView.h"

#include "ObjCRuntime/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace InterfaceTest
{
// Map views as an application makes them, over the engine with Monaco loaded on a virtual clock: each view ready (its
// camera made) when MakeView returns, drawn on its render timer while the clock moves on, released after the test.
class MVMapViewFixture : public testing::Test
{
protected:
    explicit MVMapViewFixture(bool withNavigation = false) : m_engine(withNavigation) {}

    void SetUp() override;
    void TearDown() override;

    // Owned by the fixture; ready, or the test has failed.
    MVMapView* MakeView(MVMapView* allocated);
    // Released now, before the test ends.
    void ReleaseView(MVMapView* view);
    void Advance(std::chrono::milliseconds time) { ASSERT_TRUE(m_engine.Advance(time)); }
    // What the engine queued for the main thread is left on the main queue.
    void AdvanceEngine(std::chrono::milliseconds time) { ASSERT_TRUE(m_engine.AdvanceEngine(time)); }
    static bool RunMainQueueUntil(const std::function<bool()>& done);
    // The last frame the view's layer presented; empty before the first.
    static MorvaTest::CPicture PresentedFrame(MVMapView* view) { return PresentedFrame([view eaglLayer]); }
    static MorvaTest::CPicture PresentedFrame(CAEAGLLayer* layer);

    // The framework's bundle as the framework finds it (by its identifier), with the warning pictures but the police
    // camera's, each a square of its own size: made on the first call, for the process. A view made after it reads
    // its warning pictures from it.
    static void UseFrameworkBundle();
    // The pictures the views share, once they have been read; null when no view has them.
    static std::shared_ptr<const MVWarningIcons> LoadedWarningIcons();

    static constexpr std::chrono::milliseconds kFrameStep = MonacoMapViewEngine::kFrameStep;
    static constexpr CGRect kFrame{{0, 0}, {320, 240}};

    MonacoMapViewEngine m_engine;

private:
    // Drained before the engine stops: what the test autoreleased may hold a view.
    std::optional<ObjCRuntime::AutoreleasePool> m_pool;
    std::vector<MVMapView*> m_views;
};
}  // namespace InterfaceTest

/*
 * Runs an engine with Monaco's maps on a virtual clock and lets tests reach it through types free
 * of engine headers. The outer class forwards to Rig, a test fixture used as a plain object: Start
 * has to come before the calls that use the engine, and Stop ends it. Time moves only when a
 * caller advances it, and work for the main thread waits until the main queue is run. Calls that
 * read or signal engine state do so on the engine thread.
 */
#include "Interface/ObjC/MapView/MonacoMapViewEngine.h"

#include "Core/Map/View/MapView.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/GL/GLContext.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/MapView/MapViewRig.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Dispatch/MainQueueLoop.h"
#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "Map/Source/Map/MapModel/ISDKMapModel.h"
#include "Map/Source/MapView/ISDKMapView.h"
#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "PAL/System/CVirtualClock.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace InterfaceTest
{
struct MonacoMapViewEngine::Rig : MorvaTest::MonacoEngineFixture
{
    // The base gets the address of clock before that member is constructed, so its constructor may
    // keep the pointer but not read through it.
    explicit Rig(bool withNavigation)
        : MonacoEngineFixture({.modules = withNavigation
                                              ? std::vector<Context::EModule>{Context::EModule::MapViews,
                                                                              Context::EModule::Navigation}
                                              : std::vector<Context::EModule>{Context::EModule::MapViews},
                               .virtualClock = &clock})
    {
    }

    void Start()
    {
        // Written before SetUp, so the resources are in place when the engine starts.
        MorvaTest::WriteShippedMapResources(m_roots);
        SetUp();
        if (!HasFatalFailure())
            dispatcher.emplace();
    }
    void Stop()
    {
        // A failed start may leave no engine to wait for. The dispatcher is dropped only after the
        // wait, since unfinished work can still queue for the main thread.
        if (m_engine)
            EXPECT_TRUE(WaitForIdle());
        dispatcher.reset();
        TearDown();
    }
    testing::AssertionResult WaitForIdle()
    {
        // No engine counts as idle, so callers need no check of their own after a failed start.
        if (!m_engine || m_engine->Idle().WaitForIdle())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << m_engine->Idle().Describe();
    }
    testing::AssertionResult AdvanceEngine(std::chrono::milliseconds time)
    {
        // The last step is cut to what remains: 100 ms goes as 40, 40 and 20. The first step that
        // does not reach idleness ends the loop with a description of what the engine was at.
        for (std::chrono::milliseconds done{0}; done < time; done += kFrameStep)
            if (!m_engine->Idle().Advance(clock, std::min(kFrameStep, time - done)))
                return testing::AssertionFailure() << m_engine->Idle().Describe();
        return testing::AssertionSuccess();
    }
    testing::AssertionResult Advance(std::chrono::milliseconds time)
    {
        testing::AssertionResult advanced = AdvanceEngine(time);
        // Delivery comes once, after all the steps, and not at all when one failed. The condition
        // never holds and the timeout is zero, so the call does not wait for later work.
        if (advanced)
            Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
        return advanced;
    }
    void TestBody() override {}
    Context::CEngineContext& Engine() const { return *m_engine; }

    // This member is destroyed before the base fixture, so Stop has to end the engine before the
    // Rig goes.
    PAL::CVirtualClock clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(1)};
    std::optional<ProvidedUIThreadDispatcher> dispatcher;
};

MonacoMapViewEngine::MonacoMapViewEngine(bool withNavigation) : m_rig(std::make_unique<Rig>(withNavigation)) {}
MonacoMapViewEngine::~MonacoMapViewEngine() = default;

void MonacoMapViewEngine::Start()
{
    m_rig->Start();
}

void MonacoMapViewEngine::Stop()
{
    m_rig->Stop();
}

testing::AssertionResult MonacoMapViewEngine::WaitForIdle()
{
    return m_rig->WaitForIdle();
}

testing::AssertionResult MonacoMapViewEngine::Advance(std::chrono::milliseconds time)
{
    return m_rig->Advance(time);
}

testing::AssertionResult MonacoMapViewEngine::AdvanceEngine(std::chrono::milliseconds time)
{
    return m_rig->AdvanceEngine(time);
}

void MonacoMapViewEngine::PublishSpeedLimit(double metresPerSecond, double latitude, double longitude)
{
    ::Navigation::CSpeedLimitInfo info;
    info.m_nextLimit = Library::SpeedT<double>(metresPerSecond);
    // Positions are whole 1/100000 degrees, longitude first: latitude 43.75 and longitude 7.5
    // become (750000, 4375000). The cast drops any further fraction instead of rounding.
    info.m_nextLimitPosition = Library::LONGPOSITION(static_cast<int32_t>(longitude * 100000.0),
                                                     static_cast<int32_t>(latitude * 100000.0));
    // The handler captures info by reference, which relies on OnEngine returning only after it has
    // run.
    m_rig->Engine().OnEngine([&] { m_rig->Engine().Navigation().m_speedLimitChanged.emit(info); });
}

std::vector<std::string> MonacoMapViewEngine::MarkerTexts()
{
    std::vector<std::string> texts;
    m_rig->Engine().OnEngine(
        [&]
        {
            for (const std::unique_ptr<Map::IBasicView>& view : CSDKMapViewManager::msViews)
            {
                // The registry holds views of the basic type; those that are no map view have no
                // map model and are skipped.
                auto* const map = dynamic_cast<Map::ISDKMapView*>(view.get());
                if (map == nullptr)
                    continue;
                Map::ISDKMapModel& model = map->MapModel();
                // Held while the markers are walked; each text is copied into its own string
                // before the lock goes.
                const std::lock_guard lock(model.m_lock);
                for (const Map::CMapMarker& marker : model.GetObjects(Map::CMapMarker::Tag{}))
                    if (!marker.m_removed)
                        texts.emplace_back(marker.m_styledText.m_text.GetText().GetBuffer());
            }
        });
    return texts;
}

MorvaTest::CPicture MonacoMapViewEngine::DrawMorvaView(const Morva::Map::Camera::Values& values, int width,
                                                       int height, std::chrono::milliseconds time)
{
    // Declared before the view is made, so the surface outlives the view that draws on it.
    MorvaTest::CMemoryHostView surface(width, height);
    Morva::Map::MapView* const view = Morva::Map::MapView::CreateViewInstance(&surface, values, {});
    MorvaTest::CPicture picture;
    // The camera is made while the main queue runs. If it does not come within 20 seconds, the
    // picture stays empty.
    if (Dispatch::RunMainQueueUntil([&] { return view->GetCamera() != nullptr; }, std::chrono::seconds(20)))
    {
        view->Enable(true);
        EXPECT_TRUE(Advance(time));
        if (!surface.m_vecFrames.empty())
        {
            const PAL::Graphics::TPresentedImage& frame = surface.m_vecFrames.back();
            picture = {frame.nWidth, frame.nHeight, frame.vecPixels};
        }
    }
    // Waited for even when no camera came: a load under way has to end before its view is
    // destroyed.
    EXPECT_TRUE(WaitForIdle());
    Morva::Map::MapView::DestroyViewInstance(view);
    return picture;
}
}  // namespace InterfaceTest

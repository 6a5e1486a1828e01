#pragma once

#include "Core/Map/View/MapView.h"
#include "Core/Values/Color.h"
#include "Core/Values/Image.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/GL/GLContext.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Interface/Square.h"
#include "Support/MapView/MapViewRig.h"
#include "Support/Pictures/Picture.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Dispatch/MainQueueLoop.h"
#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "Map/Source/Map/MapModel/ISDKMapModel.h"
#include "Map/Source/MapView/ISDKMapView.h"
#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"
#include "PAL/System/CVirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace InterfaceTest
{
inline constexpr Morva::Position::GeoCoordinates kMonaco{43.7384, 7.4246};

// Straight down and north up with the target in the middle of the view.
inline Morva::Map::Camera::Values StraightDown(const Morva::Position::GeoCoordinates& center = kMonaco,
                                               float zoomLevel = 16.0f)
{
    Morva::Map::Camera::Values values;
    values.center = center;
    values.zoomLevel = zoomLevel;
    values.tilt = 0.0f;
    values.screenCenterSettings = {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}};
    return values;
}

// What a public map view's ViewCreated said.
struct CViewCreated : Morva::Sigslot::has_slots<>
{
    void Created(Morva::Map::MapView* const view, const bool created)
    {
        pView = view;
        bCreated = created;
    }

    Morva::Map::MapView* pView = nullptr;
    std::optional<bool> bCreated;
};

// A view on the host view once ViewCreated has come; null when it did not come or said the engine made none (the view
// is then destroyed).
inline Morva::Map::MapView* CreateMapView(MorvaTest::CMemoryHostView& hostView,
                                          const Morva::Map::Camera::Values& values)
{
    CViewCreated heard;
    Morva::Map::MapView* view = Morva::Map::MapView::CreateViewInstance(&hostView, values, {});
    view->ViewCreated.connect(&heard, &CViewCreated::Created);
    const bool came = Dispatch::RunMainQueueUntil([&] { return heard.bCreated.has_value(); }, std::chrono::seconds(20));
    EXPECT_TRUE(came) << "no ViewCreated";
    EXPECT_EQ(heard.pView, view);
    if (came && *heard.bCreated)
        return view;
    Morva::Map::MapView::DestroyViewInstance(view);
    return nullptr;
}

// A public map view as an application makes one, on a host view in memory, over the engine with Monaco loaded on a
// virtual clock (with the map views and the modules a test adds): the main thread's dispatcher provided, the view
// created and ready before each test, drawn on its render timer while the clock moves on with the engine idle, and
// destroyed after.
class PublicMapViewFixture : public MorvaTest::MonacoEngineFixture
{
protected:
    explicit PublicMapViewFixture(Morva::Map::Camera::Values values = {}, std::vector<Context::EModule> modules = {})
        : MonacoEngineFixture({.modules = WithMapViews(std::move(modules)), .virtualClock = &m_clock}),
          m_values(values)
    {
    }

    void SetUp() override
    {
        MorvaTest::WriteShippedMapResources(m_roots);
        MonacoEngineFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_dispatcher.emplace();
        m_pView = Create(m_HostView, m_values);
        ASSERT_NE(m_pView, nullptr);
        ASSERT_NE(m_pView->GetCamera(), nullptr);
        ASSERT_NE(m_pView->GetPositionIndicator(), nullptr);
    }

    void TearDown() override
    {
        // The engine idle first: its tile caches do not yet outlive a view destroyed under a load in flight.
        if (m_engine)
            EXPECT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        Morva::Map::MapView::DestroyViewInstance(m_pView);
        m_pView = nullptr;
        m_dispatcher.reset();
        MonacoEngineFixture::TearDown();
    }

    Morva::Map::MapView* Create(MorvaTest::CMemoryHostView& hostView, const Morva::Map::Camera::Values& values)
    {
        return CreateMapView(hostView, values);
    }

    // The clock moved on with the engine idle, a frame step at a time; then what the engine queued for the main
    // thread is delivered.
    void Advance(std::chrono::milliseconds time)
    {
        for (std::chrono::milliseconds done{0}; done < time; done += kFrameStep)
            ASSERT_TRUE(m_engine->Idle().Advance(m_clock, std::min(kFrameStep, time - done)))
                << m_engine->Idle().Describe();
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    }

    MorvaTest::CPicture LastFrame() const
    {
        if (m_HostView.m_vecFrames.empty())
            return MorvaTest::CPicture{};
        const PAL::Graphics::TPresentedImage& frame = m_HostView.m_vecFrames.back();
        return MorvaTest::CPicture{frame.nWidth, frame.nHeight, frame.vecPixels};
    }

    Morva::Map::Camera& Camera() const { return *m_pView->GetCamera(); }

    // The engine view's own model, found by the host view it draws on; null without one.
    Map::ISDKMapModel* EngineModel() const
    {
        Map::ISDKMapModel* model = nullptr;
        m_engine->OnEngine(
            [&]
            {
                for (const std::unique_ptr<Map::IBasicView>& view : CSDKMapViewManager::msViews)
                    if (auto* map = dynamic_cast<Map::ISDKMapView*>(view.get());
                        map != nullptr && view->GetNativeView() == &m_HostView)
                        model = &map->MapModel();
            });
        return model;
    }

    static constexpr std::chrono::milliseconds kFrameStep{40};

    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(1)};
    MorvaTest::CMemoryHostView m_HostView{320, 240};
    std::optional<ProvidedUIThreadDispatcher> m_dispatcher;
    Morva::Map::MapView* m_pView = nullptr;

private:
    static std::vector<Context::EModule> WithMapViews(std::vector<Context::EModule> modules)
    {
        modules.insert(modules.begin(), Context::EModule::MapViews);
        return modules;
    }

    const Morva::Map::Camera::Values m_values;
};
}  // namespace InterfaceTest

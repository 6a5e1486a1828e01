#pragma once

#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssist3D.h"

#include "Map/Utils/LaneAssist/LaneAssistMonacoLanes.h"
#include "Support/GL/GLContext.h"
#include "Support/MapView/MapViewRig.h"
#include "Support/Pictures/Picture.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"
#include "Renderer/Source/3D/Engine/CEngine.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "PAL/System/CVirtualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace MorvaTest
{
// The lanes of exit 56 of the A8 with an engine that draws them as an application does: routing, the position
// module fed by the test (no location until the first fix) and the renderer on Mesa's context, on a virtual clock;
// the project's shaders, skins and lane texture in the bundle. The test makes the view on the engine's thread and
// sends it lanes through its own navigation signals; teardown destroys the view there.
class LaneAssist3DMonacoFixture : public LaneAssistMonacoLanes
{
protected:
    LaneAssist3DMonacoFixture()
        : LaneAssistMonacoLanes(
              {.modules = {Context::EModule::Routing, Context::EModule::Position, Context::EModule::Renderer},
               .virtualClock = &m_clock,
               .renderer = {.view = &m_HostView}})
    {
    }

    void SetUp() override
    {
        // Before the engine starts its renderer.
        WriteShippedMapResources(m_roots);
        LaneAssistMonacoLanes::SetUp();
        if (HasFatalFailure())
            return;
        m_pSource = std::make_shared<Position::CPositionDataSourceCustom>();
        OnEngine(
            [&]
            {
                m_engine->Position().SetPositionDataSource(m_pSource);
                m_engine->Position().StartUpdating();
            });
    }
    void TearDown() override
    {
        if (m_engine)
        {
            OnEngine(
                [&]
                {
                    m_pView.reset();
                    m_engine->Position().StopUpdating();
                });
        }
        LaneAssistMonacoLanes::TearDown();
    }

    void OnEngine(const std::function<void()>& work) const
    {
        m_engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create("LaneAssist3DMonacoFixture", work));
    }
    // The vehicle at the position heading along the course, handed over once the engine is idle.
    void Drive(const Library::LONGPOSITION& at, float course)
    {
        m_pSource->UpdateLocation(
            Position::CLocation(Library::DOUBLEPOSITION(at.lX, at.lY), units::length::meter_t(0),
                                units::length::meter_t(5), Library::Heading(course), Library::SpeedT<double>(25.0),
                                Library::Timestamp::Runtime_t::Now(), Library::Timestamp::MorvaUtc_t::Now()));
        ASSERT_TRUE(m_engine->Idle().Advance(m_clock, std::chrono::milliseconds(40))) << m_engine->Idle().Describe();
    }
    // The vehicle at the start of the last segment of the first road, looking along it.
    void DriveIntoJunction(const std::vector<Navigation::CRouteRoadData>& roads)
    {
        const std::vector<Library::LONGPOSITION>& into = roads.front().m_geometry;
        ASSERT_GE(into.size(), 2u);
        const Library::LONGPOSITION from = into[into.size() - 2];
        Drive(from, Library::Heading::FromPoints(from.lX, from.lY, into.back().lX, into.back().lY));
    }
    void MakeView(Map::ELaneAssistType type)
    {
        OnEngine(
            [&]
            {
                m_pView = std::make_shared<Map::CLaneAssist3D>(type, m_engine->RenderEngine(), m_engine->Position(),
                                                               m_Navigation);
            });
    }
    // What navigation publishes, on the engine's thread.
    void Report(const std::vector<Navigation::CRouteRoadData>& roads, bool shown)
    {
        OnEngine([&] { m_Navigation.m_lanesChanged(Navigation::CLanesInfo(roads, units::length::meter_t(0), shown)); });
    }
    // One frame of the view, as its window draws it.
    CPicture Frame()
    {
        const size_t presented = m_HostView.m_vecFrames.size();
        OnEngine(
            [&]
            {
                Renderer::CEngine& engine = m_engine->RenderEngine();
                engine.StartFrame({}, nullptr);
                m_pView->Update(1.0f / 30.0f);
                engine.FinishFrame(nullptr);
            });
        if (m_HostView.m_vecFrames.size() == presented)
            return CPicture{};
        const PAL::Graphics::TPresentedImage& frame = m_HostView.m_vecFrames.back();
        return CPicture{frame.nWidth, frame.nHeight, frame.vecPixels};
    }

    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(1)};
    CMemoryHostView m_HostView{192, 128};
    std::shared_ptr<Position::CPositionDataSourceCustom> m_pSource;
    Navigation::INavigationSignals m_Navigation;
    std::shared_ptr<Map::CLaneAssist3D> m_pView;
};

}  // namespace MorvaTest

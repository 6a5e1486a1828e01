/*
 * Runs a real map view on the test's virtual clock. SetUp makes the view on the engine's thread,
 * where later view work also goes through OnEngine. Advance moves the clock in frame steps, so the
 * view's own timer does the drawing, and the host view collects the frames that LastFrame reads.
 * TearDown gives the view back before the engine goes.
 */
#include "Support/EngineMapView/EngineMapViewFixture.h"

#include "Support/MapView/MapViewRig.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/MapView/CSDKMapView.h"
#include "Map/Source/MapViewManager/CMapViewManager.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "Root/Source/Base/CRTTI.h"

#include <algorithm>

namespace MorvaTest
{
namespace
{
constexpr std::chrono::milliseconds kFrameStep{40};
constexpr std::chrono::milliseconds kSettling{2000};
}  // namespace

// The base is constructed before m_clock, so the options may take only the clock's address here;
// the engine that uses it is made later, in SetUp.
EngineMapViewFixture::EngineMapViewFixture(Library::CSize size, std::string skin)
    : MonacoEngineFixture({.modules = {Context::EModule::MapViews}, .virtualClock = &m_clock}),
      m_HostView(size.cx, size.cy), m_skin(std::move(skin))
{
}

void EngineMapViewFixture::SetUp()
{
    // Before the engine starts its renderer.
    WriteShippedMapResources(m_roots);
    // The layers the map view makes by their class that the tests draw beyond the roads; a program names the
    // classes it links (as the host does) for them to register.
    Root::CRTTI::RegisterManually(&Map::CAreaGroup::m_ClassInfo);
    MonacoEngineFixture::SetUp();
    // A failed ASSERT in the base's SetUp leaves only that function, so the failure has to be
    // asked for before the engine is used.
    if (HasFatalFailure())
        return;
    // Filled in by the work on the engine's thread and asserted after it, since an ASSERT inside
    // the lambda would leave only the lambda.
    std::string failure;
    OnEngine(
        [&]
        {
            m_pView = m_engine->MapViews().CreateMapView(&m_HostView, {Root::CString(m_skin.c_str())});
            if (m_pView == nullptr)
            {
                failure = "the map view manager made no view";
                return;
            }
            // One frame per clock step: 1000 / 40 gives a limit of 25 frames a second.
            m_pView->SetFpsLimit(1000.0f / static_cast<float>(kFrameStep.count()));
            const Library::ResPtr<Library::CColor> land(
                m_pView->SkinManager()->Get(Root::CString("map/colors/background")));
            if (land.Get() == nullptr)
                failure = "the skin has no colour map/colors/background";
            else
                Renderer::CEngine::ms_pEngine->m_dwClearColor = land->ColorRef();
        });
    ASSERT_TRUE(failure.empty()) << failure;
}

void EngineMapViewFixture::TearDown()
{
    // Runs after a failed SetUp too, when there may be no engine or no view. The view is destroyed
    // while its manager still exists, before the base resets the engine.
    if (m_engine && m_pView != nullptr)
        OnEngine([&] { m_engine->MapViews().DestroyView(m_pView); });
    m_pView = nullptr;
    MonacoEngineFixture::TearDown();
}

void EngineMapViewFixture::OnEngine(const std::function<void()>& work) const
{
    m_engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create("EngineMapViewFixture", work));
}

void EngineMapViewFixture::Advance(std::chrono::milliseconds time)
{
    // The last step is cut to what is left: 100 ms goes as 40, 40 and 20.
    for (std::chrono::milliseconds done{0}; done < time; done += kFrameStep)
        ASSERT_TRUE(m_engine->Idle().Advance(m_clock, std::min(kFrameStep, time - done)))
            << m_engine->Idle().Describe();
}

void EngineMapViewFixture::LookDown(const Library::DOUBLEPOSITION& position, float distance) const
{
    OnEngine([&] { LookStraightDown(View(), position, distance); });
}

void EngineMapViewFixture::Draw()
{
    Advance(kSettling);
}

void EngineMapViewFixture::ShowOnly(std::initializer_list<Map::EGeometryGroup> kinds) const
{
    OnEngine(
        [&]
        {
            // Kinds count from 1 up to and including kLayerKindCount. An empty list turns them all
            // off.
            for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
            {
                const auto group = static_cast<Map::EGeometryGroup>(kind);
                View().ToggleGeometryGroup(group, std::find(kinds.begin(), kinds.end(), group) != kinds.end());
            }
        });
}

CPicture EngineMapViewFixture::LastFrame() const
{
    if (m_HostView.m_vecFrames.empty())
        return CPicture{};
    const PAL::Graphics::TPresentedImage& frame = m_HostView.m_vecFrames.back();
    return CPicture{frame.nWidth, frame.nHeight, frame.vecPixels};
}

C3DMapView& EngineMapViewFixture::View() const
{
    return m_pView->MapView();
}
}  // namespace MorvaTest

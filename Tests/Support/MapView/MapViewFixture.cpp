#include "Support/MapView/MapViewFixture.h"

#include "Support/GL/SceneRendererTest.h"
#include "Support/MapView/MapSkinFixture.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Renderer/Source/Terrain/CHeightmapManager.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "PAL/Graphics/GL/CLowGL.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace MorvaTest
{
MapViewFixture::MapViewFixture(Library::CSize size)
    : MonacoEngineFixture({.modules = {Context::EModule::Position}, .virtualClock = &m_clock}), m_Size(size),
      m_HostView(size.cx, size.cy)
{
}

MapViewFixture::~MapViewFixture() = default;

void MapViewFixture::SetUp()
{
    MonacoEngineFixture::SetUp();
    if (HasFatalFailure())
        return;
    WriteShippedShaders(m_roots);
    const std::filesystem::path skins = SourceFolder() / "Data/resources/res/skin";
    for (const auto& entry : std::filesystem::directory_iterator(skins))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        WriteFile("res/skin/" + entry.path().filename().string(), content.str());
    }
    m_pSource = std::make_shared<Position::CPositionDataSourceCustom>();
    bool ready = false;
    OnEngine(
        [&]
        {
            RegisterStyleClasses();
            if (!Renderer::CRenderer::Instantiate() || !Renderer::CRenderer::ms_pRenderer->CreateView(&m_HostView))
                return;
            Renderer::CEngine::Create();
            m_pSkins = std::make_shared<Library::CSkinManager>();
            if (!m_pSkins->Init(Root::CFilePath("res/skin/skin_config.xml")) ||
                !m_pSkins->SetActiveSkin({Root::CString("default")}, false))
                return;
            Position::CSDKPosition& position = m_engine->Position();
            position.SetPositionDataSource(m_pSource);
            position.StartUpdating();
            m_pCells = std::make_unique<CHeightmapManager>();
            m_pHeightmap = std::make_unique<C3DMapHeightmap>(*m_pCells, Facade(), m_manager->m_signals);
            m_pWindow = std::make_unique<C3DWindow>(*Renderer::CEngine::ms_pEngine, /*withGui=*/false);
            const Map::MapViewServices services{
                *Renderer::CEngine::ms_pEngine, m_pSkins, *m_pHeightmap,           Facade(),
                m_manager->m_signals,           position, position.Trajectories(), m_engine->Timer(),
                m_engine->Dispatcher()};
            m_pView = std::make_shared<C3DMapView>(services, m_Size, Renderer::CView::HaStretch,
                                                   Renderer::CView::VaStretch, Library::TMargin<float>{});
            m_pWindow->SetMainView(m_Size, m_pView);
            ready = true;
        });
    ASSERT_TRUE(ready) << "no OpenGL ES context, or the shipped skins do not load";
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
}

void MapViewFixture::TearDown()
{
    if (m_engine)
    {
        OnEngine(
            [&]
            {
                m_pView.reset();
                m_pWindow.reset();
                m_pHeightmap.reset();
                m_pCells.reset();
                if (m_pSkins)
                    m_pSkins->Destroy();
                m_pSkins.reset();
                m_engine->Position().StopUpdating();
                Renderer::CEngine::Destroy();
                Root::CDeletableBaseObjectSingletonBase::DeleteAll();
                Renderer::CRenderer::Destroy();
            });
    }
    MonacoEngineFixture::TearDown();
}

void MapViewFixture::OnEngine(const std::function<void()>& work) const
{
    m_engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create("MapViewFixture", work));
}

void MapViewFixture::Advance(std::chrono::milliseconds step)
{
    ASSERT_TRUE(m_engine->Idle().Advance(m_clock, step)) << m_engine->Idle().Describe();
}

void MapViewFixture::Frames(int count, std::chrono::milliseconds step)
{
    const float seconds = static_cast<float>(step.count()) / 1000.0f;
    for (int frame = 0; frame < count; ++frame)
    {
        Advance(step);
        OnEngine([&] { m_pWindow->Update(seconds); });
    }
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
}

CPicture MapViewFixture::LastFrame() const
{
    if (m_HostView.m_vecFrames.empty())
        return CPicture{};
    const PAL::Graphics::TPresentedImage& frame = m_HostView.m_vecFrames.back();
    return CPicture{frame.nWidth, frame.nHeight, frame.vecPixels};
}

void MapViewFixture::Feed(const Position::CLocation& location)
{
    m_pSource->UpdateLocation(location);
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
}

bool MapViewFixture::IsES3() const
{
    return CLowGL::m_iVersionMajor >= 3;
}
}  // namespace MorvaTest

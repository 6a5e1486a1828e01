/*
 * Stages a map view over the built Monaco. The constructor fills the scoped roots, starts the
 * engine over them and builds the rig through OnEngine; the destructor takes these down in
 * reverse.
 */
#include "MonacoMapView.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include "Support/Environment/BuildPaths.h"

#include "Root/Source/FileSystem/Filesystem.h"

#include <filesystem>
#include <stdexcept>

namespace
{
constexpr Library::DOUBLEPOSITION kHarbour{742460.0, 4373840.0};
}  // namespace

MonacoMapView::MonacoMapView(Library::CSize size) : m_host("", size.cx, size.cy)
{
    Library::Filesystem::FileInitialize("res", "app");
    // The maps must be in the writable root before LoadOfflineMaps looks for them below.
    std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                          std::filesystem::copy_options::recursive);
    MorvaTest::WriteShippedMapResources(m_roots);
    m_pEngine = std::make_unique<Context::CEngineContext>(Context::EngineOptions{
        .modules = {Context::EModule::Position, Context::EModule::Renderer}, .renderer = {.view = &m_host}});
    if (!m_pEngine->Maps().LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}))
        throw std::runtime_error("the built Monaco does not load");
    // Capturing the local size by reference holds because OnEngine returns only once the work ran.
    OnEngine(
        [&]
        {
            m_pRig = std::make_unique<MorvaTest::MapViewRig>(*m_pEngine, size);
            Map::CViewCamera& camera = m_pRig->view->GetViewCamera();
            camera.SetPosition(kHarbour, {});
            camera.SetDistance(2000.0f, {});
            // Minus a quarter turn in radians (-pi/2).
            camera.SetTilt(-1.5707963f, {});
            // One frame runs here, so a caller's first Update is already the window's second.
            m_pRig->window->Update(1.0f / 30.0f);
        });
}

MonacoMapView::~MonacoMapView()
{
    // The rig was built from the engine and on its thread, so it goes first, while that thread
    // still runs.
    OnEngine([&] { m_pRig.reset(); });
    m_pEngine.reset();
    Library::Filesystem::FileInitialize("", "");
}

void MonacoMapView::OnEngine(const std::function<void()>& work) const
{
    m_pEngine->OnEngine(work);
}

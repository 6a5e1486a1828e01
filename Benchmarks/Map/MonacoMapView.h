#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Map/Source/Map/MapModel/CSDKMapModel.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/MapView/MapViewRig.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "Root/Source/FileSystem/Filesystem.h"

#include "PAL/Graphics/GL/CPngHostView.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// A map view over the built Monaco for one benchmark run, as an application has one: the engine made through its
// context (maps, position and the renderer on Mesa's context), and on the engine's thread the project's shaders and
// skins ("default" active), the terrain over the maps, a window without developer GUI and the view in it, its camera
// straight down on the harbour at 2000 units. The view makes the layers whose classes the program links in: those its
// benchmarks refer to (map objects and roads in the map benchmarks, the point layers in the label benchmarks).
// Other built extracts may be loaded beside Monaco, and more modules made. Header-only, so that the benchmarks of another area can borrow it.
//
//   MonacoMapView map(Library::CSize{256, 192});
//   map.OnEngine([&] { for (auto _ : state) map.Window().Update(1.0f / 30.0f); });
//   MonacoMapView both(Library::CSize{256, 192}, {{"andorra", "and"}});   // Andorra's map loaded too
class MonacoMapView
{
public:
    explicit MonacoMapView(Library::CSize size, const std::vector<MorvaTest::BuiltExtract>& besides = {},
                           const std::vector<Context::EModule>& moreModules = {})
        : m_host("", size.cx, size.cy)
    {
        Library::Filesystem::FileInitialize("res", "app");
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        std::vector<Library::CIso> codes{Library::CIso("mco")};
        for (const MorvaTest::BuiltExtract& extract : besides)
        {
            MorvaTest::CopyBuiltMaps(extract, m_roots.Writable("maps"));
            codes.emplace_back(extract.code);
        }
        MorvaTest::WriteShippedMapResources(m_roots);
        std::vector<Context::EModule> modules{Context::EModule::Position, Context::EModule::Renderer};
        modules.insert(modules.end(), moreModules.begin(), moreModules.end());
        m_pEngine = std::make_unique<Context::CEngineContext>(
            Context::EngineOptions{.modules = modules, .renderer = {.view = &m_host}});
        if (!m_pEngine->Maps().LoadOfflineMaps(Root::CFilePath(), codes))
            throw std::runtime_error("the built maps do not load");
        OnEngine(
            [&]
            {
                m_pRig = std::make_unique<MorvaTest::MapViewRig>(*m_pEngine, size);
                Map::CViewCamera& camera = m_pRig->view->GetViewCamera();
                camera.SetPosition(Library::DOUBLEPOSITION{742460.0, 4373840.0}, {});  // the harbour
                camera.SetDistance(2000.0f, {});
                camera.SetTilt(-1.5707963f, {});
                m_pRig->window->Update(1.0f / 30.0f);
            });
    }
    ~MonacoMapView()
    {
        OnEngine([&] { m_pRig.reset(); });
        m_pEngine.reset();
        Library::Filesystem::FileInitialize("", "");
    }
    MonacoMapView(const MonacoMapView&) = delete;
    MonacoMapView& operator=(const MonacoMapView&) = delete;

    // Runs the work on the engine's thread and returns once it ran.
    void OnEngine(const std::function<void()>& work) const { m_pEngine->OnEngine(work); }
    C3DMapView& View() const { return *m_pRig->view; }
    C3DWindow& Window() const { return *m_pRig->window; }
    Map::CSDKMapModel& Model() const { return *m_pRig->model; }
    // The engine's map reader, for reads of the maps outside the view.
    MapReader::CSDKMapReader& Reader() const { return m_pEngine->MapReader(); }
    Context::CEngineContext& Engine() const { return *m_pEngine; }

private:
    MorvaTest::ScopedMorvaRoots m_roots;
    PAL::Graphics::CPngHostView m_host;
    std::unique_ptr<Context::CEngineContext> m_pEngine;
    std::unique_ptr<MorvaTest::MapViewRig> m_pRig;
};

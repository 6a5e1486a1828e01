/*
 * Builds a complete map view over a running engine and takes it down again. Skins come first, then
 * the caches, the map model and the window, because the view is created last from services that
 * point to all of them. Undo is the one way down, for the destructor and for a constructor that
 * fails on the skins. The resources must already be in the bundle when a rig is made.
 */
#include "Support/MapView/MapViewRig.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/GL/SceneRendererTest.h"
#include "Support/MapView/MapSkinFixture.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Map/Source/Map/MapModel/CSDKMapModel.h"
#include "Map/Source/MapViewCaches/MapViewCaches.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/Base/CSingleton.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace MorvaTest
{
void WriteShippedMapResources(const ScopedMorvaRoots& roots)
{
    WriteShippedShaders(roots);
    std::filesystem::create_directories(roots.Bundle("res/skin"));
    // Overwriting lets the call be repeated on the same roots; without it an existing file would
    // make the copy throw.
    std::filesystem::copy(SourceFolder() / "Data/resources/res/skin", roots.Bundle("res/skin"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    for (const char* folder : {"res/textures", "res/models"})
    {
        std::filesystem::create_directories(roots.Bundle(folder));
        std::filesystem::copy(SourceFolder() / "Data/resources" / folder, roots.Bundle(folder),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
}

void LookStraightDown(C3DMapView& view, const Library::DOUBLEPOSITION& position, float distance)
{
    // Minus half pi in radians, which is 90 degrees down from the horizon.
    constexpr float kStraightDown = -1.5707963f;
    view.GetViewCamera().SetPosition(position, {});
    view.GetViewCamera().SetDistance(distance, {});
    view.GetViewCamera().SetTilt(kStraightDown, {});
}

namespace
{
std::unique_ptr<C3DWindow> MakeWindow(Renderer::CEngine& engine, const MapViewGui& gui)
{
    if (!gui.shown)
        return std::make_unique<C3DWindow>(engine, /*withGui=*/false);
    // The window gets its GUI state from the stored settings, so they are changed just while it is
    // constructed and put back afterwards. Without a GUI they are not touched.
    Library::CSettings& settings = Root::CSingleton<Library::CSettings>::ref();
    const Root::CString shown(settings[Library::MapGuiVisible]);
    const Root::CString open(settings[Library::MapGuiViews]);
    std::string names;
    // One name a line, with no newline at the end: "A" and "B" become A, newline, B. An empty list
    // gives an empty string.
    for (const std::string& name : gui.openWindows)
        names += (names.empty() ? "" : "\n") + name;
    settings[Library::MapGuiVisible] = Root::CString("1");
    settings[Library::MapGuiViews] = Root::CString(names.c_str());
    auto window = std::make_unique<C3DWindow>(engine, /*withGui=*/true);
    settings[Library::MapGuiVisible] = shown;
    settings[Library::MapGuiViews] = open;
    return window;
}
}  // namespace

MapViewRig::MapViewRig(Context::CEngineContext& engine, Library::CSize size, const MapViewGui& gui,
                       Navigation::INavigationSignals* navigation)
{
    // Skins create their style classes by name, so the classes must be registered before Init
    // reads the skins.
    RegisterStyleClasses();
    Renderer::CEngine& renderEngine = engine.RenderEngine();
    skins = std::make_shared<Library::CSkinManager>();
    if (!skins->Init(Root::CFilePath("res/skin/skin_config.xml")) ||
        !skins->SetActiveSkin({Root::CString("default")}, false))
    {
        // The destructor does not run for an object whose constructor throws, and the members' own
        // destructors would not call Destroy on the skin manager. The members not made yet are
        // null, and resetting them does nothing.
        Undo();
        throw std::runtime_error("the skins in res/skin do not load");
    }
    Position::CSDKPosition& position = engine.Position();
    caches = std::make_unique<Map::MapViewCaches>(
        Map::MapViewEngine{engine.MapReader(), engine.MapSignals(), engine.Pools(), engine.CommonPool(), position,
                           position.Trajectories(), engine.Timer(), engine.Dispatcher()});
    model = std::make_unique<Map::CSDKMapModel>();
    window = MakeWindow(renderEngine, gui);
    // The caches fill in their part of the services and the rest is added here. The model and the
    // GUI go in as plain pointers, so the rig must keep the model and the window alive for as long
    // as the view.
    Map::MapViewServices services = caches->Services(renderEngine);
    services.skins = skins;
    services.model = model.get();
    services.gui = window->GetGui();
    services.reverseGeocoder = engine.Search().GetReverseGeocoder();
    services.maps = engine.MapServices();
    services.navigation = navigation;
    services.traffic = engine.ViewTraffic();
    view = std::make_shared<C3DMapView>(services, size, Renderer::CView::HaStretch, Renderer::CView::VaStretch,
                                        Library::TMargin<float>{});
    window->SetMainView(size, view);
}

MapViewRig::~MapViewRig()
{
    Undo();
}

void MapViewRig::Undo()
{
    // The view is released before the window, model and caches its services came from; a change to
    // what the constructor makes needs its counterpart here. Running this twice does no harm,
    // since each pointer is null after the first time.
    view.reset();
    window.reset();
    model.reset();
    caches.reset();
    // Destroy is called explicitly because the view's services shared this pointer, so dropping
    // the rig's reference need not be the last one.
    if (skins)
        skins->Destroy();
    skins.reset();
}
}  // namespace MorvaTest

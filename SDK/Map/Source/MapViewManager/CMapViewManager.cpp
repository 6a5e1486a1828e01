/*
 * Creates map and lane-assist views and tears them down together with the graphics engine. Both
 * kinds pass through one template, which refuses to work during a frame, secures the renderer, the
 * host view's surface and the engine in that order, and only then constructs and lists the view.
 * The list, renderer and engine are process-wide statics, while the caches belong to the manager
 * and must outlast the views built on them.
 */
#include "Map/Source/MapViewManager/CMapViewManager.h"

#include "Map/Source/LaneAssistView/CLaneAssistView.h"
#include "Map/Source/MapView/CSDKMapView.h"
#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/Resources/CGlobalManager.h"

#include "PAL/System/CLowSystem.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map
{
CMapViewManager::CMapViewManager(const MapViewEngine& engine, Navigation::INavigationSignals* navigation)
    : m_Engine(engine), m_pNavigation(navigation), m_Caches(engine)
{
    CLowSystem::ms_backgroundStateChanged.connect(this, &CMapViewManager::BackgroundStateChanged);
    // A failure here is only logged, because CreateViewTempl tries again when the first view is
    // requested.
    if (Renderer::CRenderer::ms_pRenderer == nullptr && !Renderer::CRenderer::Instantiate())
        MORVA_LOG(Error) << "Creating renderer class instance failed";
}

CMapViewManager::~CMapViewManager()
{
    // The has_slots base would disconnect only after the members are gone, so a background notice
    // is cut off here before teardown starts.
    disconnect_all();
    // Each pass looks up the last view and erases it, so the list shrinks until the loop ends. The
    // views go before the engine and the caches they use.
    while (!CSDKMapViewManager::msViews.empty())
        DestroyListedView(CSDKMapViewManager::msViews.back().get());
    Renderer::CEngine::Destroy();
    m_Caches.ReleaseGpuObjects();
}

template <class View>
View* CMapViewManager::CreateViewTempl(PAL::Graphics::IHostView* nativeView,
                                       const std::function<std::unique_ptr<View>()>& construct)
{
    // Another view's frame is drawn into the renderer's current surface.
    if (CSDKMapViewManager::IsRendering())
    {
        MORVA_LOG(Error) << "A view cannot be created while a frame is drawn";
        return nullptr;
    }
    if (Renderer::CRenderer::ms_pRenderer == nullptr)
        Renderer::CRenderer::Instantiate();
    Renderer::CRenderer* renderer = Renderer::CRenderer::ms_pRenderer;
    if (renderer == nullptr)
    {
        MORVA_LOG(Error) << "Creating renderer failed";
        return nullptr;
    }
    if (!renderer->CreateView(nativeView))
    {
        MORVA_LOG(Error) << "Renderer initialization failed";
        return nullptr;
    }
    // The engine comes after the surface, so a failed surface returns without creating one. It
    // must exist before construct runs, since both construct steps dereference ms_pEngine.
    if (Renderer::CEngine::ms_pEngine == nullptr)
        Renderer::CEngine::Create();
    std::unique_ptr<View> view = construct();
    // The plain pointer is taken before ownership moves to the list. It stays valid when the list
    // grows, because only the unique_ptr moves, and ends when the view is erased.
    View* made = view.get();
    CSDKMapViewManager::msViews.push_back(std::move(view));
    return made;
}

ISDKMapView* CMapViewManager::CreateView(PAL::Graphics::IHostView* nativeView, const std::vector<Root::CString>& skins)
{
    return CreateMapView(nativeView, skins);
}

CSDKMapView* CMapViewManager::CreateMapView(PAL::Graphics::IHostView* nativeView,
                                            const std::vector<Root::CString>& skins)
{
    return CreateViewTempl<CSDKMapView>(nativeView,
                                        [&]
                                        {
                                            MapViewServices services =
                                                m_Caches.Services(*Renderer::CEngine::ms_pEngine);
                                            // The caches leave navigation unset, so it is added
                                            // here; it may be null for a map view.
                                            services.navigation = m_pNavigation;
                                            return std::make_unique<CSDKMapView>(services, nativeView, skins);
                                        });
}

ILaneAssistView* CMapViewManager::CreateLaneAssistViewImpl(PAL::Graphics::IHostView* nativeView, ELaneAssistType type)
{
    // Tested before the template runs, so a refused view leaves no surface or engine behind, and
    // the step below can dereference m_pNavigation.
    if (m_pNavigation == nullptr)
    {
        MORVA_LOG(Error) << "A lane-assist view needs navigation, which this engine has not";
        return nullptr;
    }
    return CreateViewTempl<CLaneAssistView>(
        nativeView,
        [&]
        {
            const LaneAssistViewServices services{*Renderer::CEngine::ms_pEngine, m_Engine.position, *m_pNavigation,
                                                  m_Engine.timer};
            return std::make_unique<CLaneAssistView>(services, nativeView, type);
        });
}

void CMapViewManager::DestroyView(IBasicView* view)
{
    // Erasing a view inside its own frame would free the object whose Render is still running,
    // hence AfterFrame.
    CSDKMapViewManager::AfterFrame([this, view] { DestroyListedView(view); });
}

void CMapViewManager::DestroyListedView(IBasicView* view)
{
    auto& views = CSDKMapViewManager::msViews;
    // The pointer is only compared until it is found, so a null or unlisted view is ignored
    // without being dereferenced.
    const auto found = std::find_if(views.begin(), views.end(),
                                    [view](const std::unique_ptr<IBasicView>& listed) { return listed.get() == view; });
    if (found == views.end())
        return;
    // The surface goes first because its key, the host view, is read from the view, which erase
    // then frees.
    Renderer::CRenderer::Current().DeleteView(view->GetNativeView());
    views.erase(found);
}

void CMapViewManager::Deinitialize()
{
    Renderer::CEngine::Destroy();
    m_Caches.ReleaseGpuObjects();
    Library::CGlobalManager::ref().ClearMemTargetHolders(Library::CResource::MtVideoMem);
    // The renderer goes last, after the engine, the caches' GPU objects and the video memory
    // resources have been let go.
    Renderer::CRenderer::Destroy();
}

void CMapViewManager::BackgroundStateChanged(bool inBackground)
{
    if (!inBackground)
        return;
    // Nothing is made here: without a view there is no renderer to release (and a program may link none).
    if (Renderer::CEngine::ms_pEngine != nullptr)
    {
        // The present target may be null even when the engine exists. The holders below are
        // cleared in either case.
        if (Renderer::CRenderTarget* target = Renderer::CEngine::ms_pEngine->GetPresentTarget())
            target->DetachAllBuffers();
    }
    Library::CGlobalManager::ref().ClearAllHolders();
}
}  // namespace Map

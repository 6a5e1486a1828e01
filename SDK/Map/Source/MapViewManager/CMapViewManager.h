#pragma once

#include "Map/Source/MapViewManager/ISDKMapViewManager.h"

#include "Map/Source/MapViewCaches/MapViewCaches.h"

#include "PAL/System/Sigslot.h"

#include <functional>
#include <memory>

class CSDKMapView;

namespace Navigation
{
class INavigationSignals;
}  // namespace Navigation

namespace Map
{
// The engine's map view manager: it makes map views and lane-assist views on host views (the renderer, made on the
// first and given a surface for each, and the engine that draws their frames made when missing), keeps them in the
// view registry's list, which owns and draws them, destroys them out of frames, and tears the graphics engine down.
// In the background it lets go of the GPU's buffers and the cached resources. The engine context makes it over the
// engine's maps, position module and timer (and navigation's lanes, for lane-assist views).
//
//   Map::CMapViewManager manager(engineOfViews, &navigation);
//   Map::ISDKMapView* view = manager.CreateView(&hostView, {Root::CString("night")});
//
// Destroying it destroys every live view and the engine. Engine thread only.
class CMapViewManager : public ISDKMapViewManager, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // Without navigation no lane-assist view can be made.
    CMapViewManager(const MapViewEngine& engine, Navigation::INavigationSignals* navigation);
    ~CMapViewManager() override;
    CMapViewManager(const CMapViewManager&) = delete;
    CMapViewManager& operator=(const CMapViewManager&) = delete;

    ISDKMapView* CreateView(PAL::Graphics::IHostView* nativeView, const std::vector<Root::CString>& skins) override;
    // The same, as the engine map view it is, for the engine's own hosts and tests.
    CSDKMapView* CreateMapView(PAL::Graphics::IHostView* nativeView, const std::vector<Root::CString>& skins);
    void DestroyView(IBasicView* view) override;
    void Deinitialize() override;
    ILaneAssistView* CreateLaneAssistViewImpl(PAL::Graphics::IHostView* nativeView, ELaneAssistType type) override;

    void BackgroundStateChanged(bool inBackground);
    // The navigation the manager was made with, whose results the views may show; null without one.
    Navigation::INavigationSignals* NavigationSignals() const { return m_pNavigation; }

private:
    // The renderer, its surface for the target and the engine, then the view made by the step and listed.
    template <class View>
    View* CreateViewTempl(PAL::Graphics::IHostView* nativeView, const std::function<std::unique_ptr<View>()>& construct);
    void DestroyListedView(IBasicView* view);

    MapViewEngine m_Engine;
    Navigation::INavigationSignals* m_pNavigation;
    MapViewCaches m_Caches;
};
}  // namespace Map

#pragma once

#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssist3D.h"

#include "Root/Source/String/CString.h"

#include <vector>

namespace PAL::Graphics
{
class IHostView;
}  // namespace PAL::Graphics

namespace Map
{
class IBasicView;
class ILaneAssistView;
class ISDKMapView;

// The one entry through which the public map view makes and destroys engine views on the host's drawing targets, and
// tears the graphics engine down once the last view is gone.
//
//   Map::ISDKMapViewManager& manager = Map::ISDKMapViewManager::SharedInstance();
//   Map::ISDKMapView* view = manager.CreateView(&hostView, {});   // drawn on its render timer from now on
//   manager.DestroyView(view);
//   manager.Deinitialize();
//
// Engine thread only.
class ISDKMapViewManager
{
public:
    virtual ~ISDKMapViewManager() = default;

    // The manager of the engine context that runs; throws std::logic_error while none runs or it has none.
    static ISDKMapViewManager& SharedInstance();

    // Null, with the reason logged, when the renderer cannot draw on the target (one that has a view already among
    // them) or while a frame is drawn.
    virtual ISDKMapView* CreateView(PAL::Graphics::IHostView* nativeView, const std::vector<Root::CString>& skins) = 0;
    // Nothing for a view that is not one of the live views; during a frame, once it has ended.
    virtual void DestroyView(IBasicView* view) = 0;
    // The engine, the views' GPU objects and the renderer released; the next view makes them again.
    virtual void Deinitialize() = 0;
    virtual ILaneAssistView* CreateLaneAssistViewImpl(PAL::Graphics::IHostView* nativeView, ELaneAssistType type) = 0;
};
}  // namespace Map

#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadStyleCamera.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "PAL/Device/CLowDevice.h"

namespace Map
{
RoadStyleCamera RoadStyleCameraOf(const C3DMapView& view)
{
    RoadStyleCamera result;
    // The flat camera answers its height above the terrain under it.
    result.groundKm = view.GetFlatCamera().GetGroundDistance() / 1000.0f;
    result.zoom = view.GetZoomLevel();
    result.deviceScale = CLowDevice::DeviceGetScaleFactor();
    result.unitsPerPixel = view.GetCamera().m_FOV.m_fDistanceToRealMpp * view.GetViewCamera().GetDistance();
    return result;
}
}  // namespace Map

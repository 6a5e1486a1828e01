#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadStyleCamera.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "PAL/Device/CLowDevice.h"

#include <limits>

namespace Map
{
RoadStyleCamera RoadStyleCameraOf(const C3DMapView& view)
{
    const Renderer::CCamera& camera = view.GetCamera();
    const float terrain = view.GetCameraTerrainHeight();
    const float height = terrain == std::numeric_limits<float>::lowest() ? 0.0f : terrain;
    RoadStyleCamera result;
    result.groundKm = (camera.GetGroundDistance() - height) / 1000.0f;
    result.zoom = view.GetZoomLevel();
    result.deviceScale = CLowDevice::DeviceGetScaleFactor();
    result.unitsPerPixel = camera.GetFOV().m_fDistanceToRealMpp * view.GetViewCamera().GetDistance();
    return result;
}
}  // namespace Map

/*
 * Subtracts terrain height from the flat camera's ground distance and scales the result by 1/1000.
 */
#include "Map/Source/Map/Groups/World/City/CameraHeight.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include <limits>

namespace Map
{
float CameraHeightKm(const C3DMapView& view)
{
    const float terrain = view.GetCameraTerrainHeight();
    // The lowest float marks unknown terrain; subtracting it would give an enormous height.
    const float ground = terrain == std::numeric_limits<float>::lowest() ? 0.0f : terrain;
    return (view.GetFlatCamera().GetGroundDistance() - ground) / 1000.0f;
}
}  // namespace Map

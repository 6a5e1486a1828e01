#pragma once

class C3DMapView;

namespace Map
{
// The height of the view's flat-map camera above the terrain under it, in kilometres (the ground distance less the
// terrain height, which counts as 0 while the view knows none): what the city styles' ground distances compare with.
float CameraHeightKm(const C3DMapView& view);
}  // namespace Map

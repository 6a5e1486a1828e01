#pragma once

class C3DMapView;

namespace Map
{
// What the road styles read of the camera when a tile is drawn: the camera height above the terrain (thousands of
// scene units, the km of the skins' road settings), the zoom level, the device scale, and the scene units (1e-5
// degree of latitude, as ribbons are built) one pixel spans on the ground at the view camera's distance.
struct RoadStyleCamera
{
    float groundKm = 0.0f;
    float zoom = 0.0f;
    float deviceScale = 1.0f;
    float unitsPerPixel = 0.0f;
};

// The view's camera now; a terrain height not read yet counts as 0.
RoadStyleCamera RoadStyleCameraOf(const C3DMapView& view);
}  // namespace Map

#pragma once

namespace Map
{
// The layers a map view makes by their class beyond the roads and the route (country, place and POI names, house
// numbers, speed cameras, the areas, the buildings, the landmarks, the borders, the terrain, the application's markers,
// circles and polylines, the traffic, the vehicle, the globe, the sky, the debug layer): naming their classes links
// them into the program (the host, the public map view), where they register themselves.
void LinkMapLayers();
}  // namespace Map

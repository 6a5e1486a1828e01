#pragma once

namespace Context
{
// The layers a map view makes by their class beyond the roads and the route (country, place and POI names, house
// numbers, speed cameras, the areas, the buildings, the landmarks, the borders, the terrain, the application's markers,
// circles and polylines, the traffic, the vehicle, the globe, the sky, the debug layer) registered, so that every
// view has them whatever the application's linker kept.
void RegisterMapLayerClasses();
}  // namespace Context

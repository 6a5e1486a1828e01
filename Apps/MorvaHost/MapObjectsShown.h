#pragma once

#include "MorvaHost/Words/MapObjectArguments.h"

namespace Map
{
class ISDKMapModel;
}  // namespace Map

namespace MorvaHost
{
// The objects into a view's map model, which its map objects layer draws: markers as red pins standing on their
// point with their text right of them, circles as a blue disc with a ring, polylines as blue lines about 5 pixels
// wide with a dark border. Engine thread.
void ShowMapObjects(Map::ISDKMapModel& model, const MapObjectList& objects);
// "objects shown: 2 markers, 1 circle, 0 polylines"; nothing without objects.
void PrintMapObjects(const MapObjectList& objects);
}  // namespace MorvaHost

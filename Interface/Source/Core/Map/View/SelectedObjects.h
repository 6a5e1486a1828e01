#pragma once

// What an engine view found under a point, as the public objects a map view reports: the application's routes,
// markers and smart labels as new copies of what the view's model holds for them (with their identifiers, so that
// the application finds its own), and the touched point of the map itself. Engine thread.
//
//   const auto objects = Morva::Map::ConvertSelectedObjects(view.ObjectsAtPoint(x, y), view.MapModel());

#include "Core/Map/ViewObject/ViewObject.h"

#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"

#include <memory>
#include <vector>

namespace Map
{
class ISDKMapModel;
}  // namespace Map

namespace Morva::Map
{
// In the engine's order. An object the model no longer holds, or has marked removed, is left out, and so is an item
// of the map's own content (a POI, a city, a speed camera); a label of a kind the engine does not name is logged
// and left out.
std::vector<std::shared_ptr<ViewObject>> ConvertSelectedObjects(const std::vector<::Map::CScreenLabel>& labels,
                                                                ::Map::ISDKMapModel& model);
}  // namespace Morva::Map

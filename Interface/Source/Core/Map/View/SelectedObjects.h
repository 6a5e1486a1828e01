#pragma once

// What an engine view found under a point, as the public objects a map view reports: the application's routes,
// markers and smart labels as new copies of what the view's model holds for them (with their identifiers, so that
// the application finds its own), the items of the map's own content (a speed camera with its id and kind in the
// camera data, a POI or a city label with its map id, by which the places load the whole item), and the touched
// point of the map itself. Engine thread.
//
//   const auto objects = Morva::Map::ConvertSelectedObjects(view.ObjectsAtPoint(x, y), view.MapModel(), reader);

#include "Core/Map/ViewObject/ViewObject.h"

#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"

#include <memory>
#include <vector>

namespace Map
{
class ISDKMapModel;
}  // namespace Map

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Morva::Map
{
// In the engine's order. An object the model no longer holds, or has marked removed, is left out, and so is a speed
// camera the camera data no longer has and a POI or city whose map id is none; a label of a kind the engine does
// not name is logged and left out.
std::vector<std::shared_ptr<ViewObject>> ConvertSelectedObjects(const std::vector<::Map::CScreenLabel>& labels,
                                                                ::Map::ISDKMapModel& model,
                                                                MapReader::ISDKMapReader& reader);
}  // namespace Morva::Map

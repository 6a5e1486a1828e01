#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

namespace Root
{
class JSONObject;
}  // namespace Root

namespace MapReader
{
class IMapServices;

// The JSON form of a graph element that routing avoids write: its map with the map's parse date, so that the form
// of an element differs across a map update, and the fields that identify and place it. Scalars are written as the
// JSON text of their numbers; offsets as signed numbers (0xFFFFFFFF as -1).
//
//   Root::JSONObject json;
//   if (MapReader::SerializeGraphElement(element, json, maps)) Store(json.ToCString());

// False, writing nothing, for an element without a map or whose map is not loaded.
bool SerializeGraphElement(const CGraphElement& element, Root::JSONObject& json, IMapServices& maps);
}  // namespace MapReader

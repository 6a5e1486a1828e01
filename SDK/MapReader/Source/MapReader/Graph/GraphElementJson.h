#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

namespace Root
{
class JSONObject;
}  // namespace Root

namespace MapReader
{
class IMapServices;

// The JSON form of a graph element that routing avoids store: its map with the map's parse date, so that an element
// kept across a map update is refused, and the fields that identify and place it. Scalars are written as the JSON
// text of their numbers; offsets as signed numbers (0xFFFFFFFF as -1).
//
//   Root::JSONObject json;
//   if (MapReader::SerializeGraphElement(element, json, maps)) Store(json.ToCString());

// False, writing nothing, for an element without a map or whose map is not loaded.
bool SerializeGraphElement(const CGraphElement& element, Root::JSONObject& json, IMapServices& maps);
// False, changing nothing, when the form names no parse date or the map of its code is not loaded with that parse
// date. Throws std::invalid_argument for a code that is no country code. Keys the form lacks read as 0.
bool DeserializeGraphElement(CGraphElement& element, const Root::JSONObject& json, IMapServices& maps);
}  // namespace MapReader

#pragma once

#include "MapReader/Source/MapReader/Poi/Poi.h"
#include "Root/Source/Containers/CAliasingEnumerator.h"

#include <vector>

namespace MapReader
{
// The POIs of one tile read, in one vector, handed out as pointers that each keep the whole list: the tile's
// enumerator, which the name reader walks without a pointer per POI.
using CPoiListEnumerator = Root::CAliasingEnumerator<std::vector<CPoi>, IPoi>;
}  // namespace MapReader

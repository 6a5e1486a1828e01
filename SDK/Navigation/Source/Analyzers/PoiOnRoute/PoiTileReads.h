#pragma once

#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "Root/Source/Containers/IEnumerator.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <vector>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Navigation
{
using PoiRead = Library::CFuture<Root::Enumerator<MapReader::IPoi::Ptr>>;

// The POIs of every category of each finest-level POI tile meeting rect, one read per tile in tile order, started
// on executor once the tiles are known; a failed tile query fails the result, a failed tile read only its entry.
Library::CFuture<std::vector<PoiRead>> ReadPoiTiles(MapReader::ISDKMapReader& reader, const Library::LONGRECT& rect,
                                                    Library::IExecutor& executor);

// The text of a POI's name or brand name once it is read, converted on pool.
Library::CFuture<Root::CString> NameText(Library::CFuture<MapReader::IName::Ptr> name, Library::IExecutor& pool);
}  // namespace Navigation

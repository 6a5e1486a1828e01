#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"

#include <functional>
#include <vector>

namespace MapReader
{
class IMapServices;
}  // namespace MapReader

namespace MapReader::LevelRectReader
{
using RectangleFilter = std::function<bool(const MapRectangle&)>;

// The road rectangles of a level of detail that meet query, over every map loaded in the services, with their
// headers: map by map in the order of IMapServices::GetLoadedMaps, each map's rectangles in file order. Maps whose
// bounding box misses the query are not read; a map without header is skipped with an Error line; a map whose level
// index cannot be read fails the whole result with its error. world selects the world map's level numbering for the
// header reads. keep, when given, picks the rectangles whose headers are read. Returns at once; the services must
// outlive the result.
//
//   MapReader::LevelRectReader::GetLevelRectangles(services, MapReader::Lod(0), false, box)
//       .Then([](auto tiles) { for (const MapRectangleHandle& tile : tiles.GetValue()) ... },
//             Library::InlineExecutor());
Library::CFuture<std::vector<MapRectangleHandle>> GetLevelRectangles(IMapServices& services, const Lod& lod, bool world,
                                                                     const Library::LONGRECT& query,
                                                                     RectangleFilter keep = {});
}  // namespace MapReader::LevelRectReader

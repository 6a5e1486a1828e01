#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"

#include <vector>

namespace MapReader
{
class IMapServices;
}  // namespace MapReader

// The area cells that meet a query at a level of detail (AreaVisibility.h), over the country maps loaded in the
// services (world false: the world map and maps with united rectangles take no part) or over the world map "wcl"
// alone (world true, at its own level numbering), each with its rectangle header: map by map in the order of
// IMapServices::GetLoadedMaps, within a map columns west to east and rows south to north. Maps whose box misses
// the query are not read; a map without header is skipped with an Error line; a map whose area grid cannot be
// read fails the whole result with its error. Returns at once; the services must outlive the result.
//
//   MapReader::AreaRectReader::GetAreaRectangles(services, MapReader::Lod(0), false, box)
//       .Then([](auto cells) { for (const MapRectangleHandle& cell : cells.GetValue()) ... },
//             Library::InlineExecutor());
namespace MapReader::AreaRectReader
{
Library::CFuture<std::vector<MapRectangleHandle>> GetAreaRectangles(IMapServices& services, const Lod& lod, bool world,
                                                                    const Library::LONGRECT& query);
// The selection before the headers are read.
Library::CFuture<std::vector<MapRectangle>> ReadAreaVisibilityInfo(IMapServices& services, const Lod& lod, bool world,
                                                                   const Library::LONGRECT& query);
}  // namespace MapReader::AreaRectReader

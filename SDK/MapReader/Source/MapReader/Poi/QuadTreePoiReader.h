#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/MapReader/Poi/PoiRootRectangle.h"
#include "MapReader/Source/MapReader/Poi/QuadTreePoiHeader.h"

#include <cstdint>
#include <memory>
#include <vector>

// The POIs of maps whose POI tree file is of the older, quad-tree format (its chunk header is not "POIR" version
// "10"): a grid of root cells, each the root of a quad tree whose leaves list POI blocks. Nothing is kept between
// calls; the futures carry every failure and no call throws. The continuations run on the map reader's pool and
// hold the file, not the map; streamed maps are not served.
//
//   MapReader::PoiReader::Deprecated::GetPois(services, providerId, Library::CIso("deu"), rect, Lod::FromNew(0))
//       .Then([](auto tiles) { for (auto& tile : tiles.GetValue()) tile->GetData({MapReader::EPoiType::Unknown}); },
//       Library::InlineExecutor());
namespace MapReader::PoiReader::Deprecated
{
// The leaf tiles (Deprecated::CPoiRectangle) of every root cell the rectangle meets, of the map found through the
// services, cell rows from the south, each
// row from the west, each cell's leaves depth first NW, NE, SW, SE; level of detail 0 reads the root table at
// "offset", the higher levels the one at "globalOffset". Fails with MapReader::no_file_handle (map or POI tree
// file missing), MapReader::no_map (no longer loaded, or streamed) and Library::CFile::read_error (a header
// that cannot be used, a tree that does not lie in the file, or a failed read); any failed root cell fails all.
Library::CFuture<std::vector<IPoiTile::Ptr>> GetPois(const MapServicesPtr& services, short providerId,
                                                     const Library::CIso& iso, const Library::LONGRECT& rect,
                                                     const Lod& lod);
// The id of the POI record at offset, of the maps' own POI provider; ready at once, without reading.
Library::CFuture<CObjectId> MakePoiId(const Library::CIso& iso, unsigned int offset);
}  // namespace MapReader::PoiReader::Deprecated

namespace MapReader::PoiReader::Deprecated::Detail
{
class CQuadTreeBudget;

struct TPoiFileHeader
{
    MapReader::Deprecated::POIHEADER header;
    uint32_t fileLength = 0;
};

// The validated header (ParsePoiHeader) and the length of the file it was validated against.
Library::CFuture<TPoiFileHeader> ReadPoiHeader(IMapServices& services, const Library::CIso& iso);
// The leaves of one root cell; useGlobal picks the root table of the levels of detail above 0. The root cells of
// one request share the budget.
Library::CFuture<std::vector<IPoiTile::Ptr>> ReadPoiQTree(const MapServicesPtr& services, short providerId,
                                                          const MapReader::Deprecated::CPoiRootRectangle& root,
                                                          bool useGlobal, std::shared_ptr<CQuadTreeBudget> budget);
}  // namespace MapReader::PoiReader::Deprecated::Detail

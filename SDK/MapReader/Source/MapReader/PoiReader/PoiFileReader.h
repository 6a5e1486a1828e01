#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Map/MapChunkHeader.h"
#include "MapReader/Source/MapReader/Map/PoiTrees.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"

#include <memory>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
class CMMFMap;
}  // namespace MapReader

// The POI tree file of a map (PoiFileHeader.h). A caller that does not know the file's format reads its chunk
// header first and asks GetPois only for the current one:
//
//   PoiReader::Helper::ReadPoiChunk(services, iso).Then([=](auto chunk) {
//       const CHUNK_HEADER header = chunk.GetValue();
//       if (PoiReader::IsCurrentFormat(header))
//           return PoiReader::GetPois(services, providerId, iso, rect, lod,
//           PoiReader::EntryPointAsMainPosition(header));
//       ...
//   });
namespace MapReader::PoiReader
{
using MapContentProviderIdType = short;

namespace Helper
{
// The POI tree file of the map loaded in the services; null, after an Info line, without the map or the file.
std::shared_ptr<Library::CFile> GetPoiFileHandle(IMapServices& services, const Library::CIso& iso);
// The first 8 bytes of the POI tree file, whatever they hold. Fails with MapReader::no_file_handle without the
// map or the file, and with Library::CFile::read_error for a file shorter than 8 bytes.
Library::CFuture<CHUNK_HEADER> ReadPoiChunk(IMapServices& services, const Library::CIso& iso);
// The trees of the map's current-format POI tree file, file: those its file table keeps, read there once.
Library::CFuture<PoiTreesPtr> GetPoiTrees(const CMMFMap& map, std::shared_ptr<Library::CFile> file);
}  // namespace Helper

// "POIR" with the version characters '1' and '0'; the feature byte and the check byte are not looked at.
bool IsCurrentFormat(const CHUNK_HEADER& header);
// Feature bit 1: the records' stored points are their entry points.
bool EntryPointAsMainPosition(const CHUNK_HEADER& header);

// The tiles of the kd-tree of lod (level 0: the local tree, 1 to 3: the global tree) whose leaves meet rect, left to
// right, of the map found through the services; each tile gets the services, providerId and entryPointAsMainPosition.
// The trees are read once per map. Fails with MapReader::no_map for a map not loaded or the world map,
// MapReader::no_file_handle without the POI tree file, and Library::CFile::read_error when a read fails, the tree's
// rectangle is inverted, or the tree's extent does not lie in the file, holds no whole words or an even number of them.
Library::CFuture<std::vector<IPoiTile::Ptr>> GetPois(const MapServicesPtr& services,
                                                     MapContentProviderIdType providerId, const Library::CIso& iso,
                                                     const Library::LONGRECT& rect, const Lod& lod,
                                                     bool entryPointAsMainPosition);
}  // namespace MapReader::PoiReader

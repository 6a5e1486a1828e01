#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapFileType.h"

#include <exception>
#include <memory>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
class IMapServices;
}  // namespace MapReader

// The area files of a map, one per level of detail: ".ne0" (level 0 of a country map), ".ne1" (level 1, and
// level 0 of the world map), ".ne2" (level 2) and ".ne9" (level 3 and above). Each holds a kd-tree of area tiles;
// a tile is a table of area rectangles, each owning a geometry block (AreaGeometryReader.h).
namespace MapReader::AreaReader::Helper
{
EMapFileType GetAreaFileType(const Lod& lod, bool isWcl);
// Null, with an Info line "Area reader: no map: [iso=...]" when the map is not loaded in the services, or when the
// map has no such file.
std::shared_ptr<Library::CFile> GetAreaFileHandle(IMapServices& services, const Library::CIso& iso, const Lod& lod);
// Why GetAreaFileHandle gives null: IMapManager::no_map, or no_file_handle naming the file and why it was refused.
std::exception_ptr NoAreaFile(IMapServices& services, const Library::CIso& iso, const Lod& lod);
// Area files store top edges above 90 and right edges above 180 degrees; they count as those limits.
Library::LONGRECT ClampToWorld(const Library::LONGRECT& rect);
}  // namespace MapReader::AreaReader::Helper

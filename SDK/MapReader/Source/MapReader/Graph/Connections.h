#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/Map/GraphHeaderLoader.h"

#include <memory>
#include <utility>
#include <vector>

namespace MapReader
{
class IMapServices;

// The junctions at one border position in the other loaded maps: (map, junction offset in that map), in the
// order of the loaded maps.
struct Connections
{
    std::vector<std::pair<Library::CIso, int32_t>> junctions;
};
using ConnectionsPtr = std::shared_ptr<Connections>;

// Loads the connection table of the level into the header, once a block with records is found: the header when
// its table is loaded, else null (no usable graph, no block, a block without records). Records past the block's
// bytes are not read, whatever count it claims.
Library::CFuture<GraphHeaderPtr> LoadConnections(IMapServices& maps, GraphHeaderPtr header, unsigned char level);

// The junction offset at the position of the level, -1 when there is none; from the loaded table, else by a scan of
// the block that leaves the table empty.
Library::CFuture<std::pair<GraphHeaderPtr, int>> GetConnection(IMapServices& maps, GraphHeaderPtr header,
                                                               unsigned char level,
                                                               const Library::LONGPOSITION_XYZ& position);

// The junctions at the position in the loaded maps other than iso (and the world map) whose rectangles hold it;
// null when there is none. A failed header or block read of any map fails the answer.
Library::CFuture<ConnectionsPtr> GetConnections(IMapServices& maps, Library::LONGPOSITION_XYZ position,
                                                const Library::CIso& iso, unsigned char level);
}  // namespace MapReader

#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <memory>

// The area tiles of every loaded map and the world map "wcl" whose leaves meet a rectangle at a level of detail,
// read from the head of each map's area file (little-endian):
//
//    8  i32 left, top, right, bottom   the file's rectangle; top above 90 and right above 180 degrees count as those
//   32  u32 split step                 of the area tree (KdTreeNodeWrapper.h), from the rectangle's south-west corner
//   36  u32 node table position
//   40  i32 node word count
//
// Tiles of one map come together in the tree's leaf order; maps come in no promised order. A failed or short read,
// or a node table that does not fit its file, fails the whole answer with Library::CFile::read_error.
namespace MapReader::AreaQuery
{
Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaTile>>> GetAreas(const Library::LONGRECT& query,
                                                                          const Lod& lod);
}  // namespace MapReader::AreaQuery

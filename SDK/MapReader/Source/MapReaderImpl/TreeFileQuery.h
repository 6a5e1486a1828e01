#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Map/KdTree.h"
#include "MapReader/Source/MapReader/MapFileType.h"

#include <cstdint>
#include <vector>

// The leaves that meet a rectangle in the tree files of the loaded country maps (the ".2dc" and ".lma" files; the
// world map takes no part), little-endian:
//
//    8  i32 left, top, right, bottom   the rectangle of the file's data
//   24  i32 record table position, 28  i32 record count
//   record, 24 bytes: i32 left, top, right, bottom of its region, i32 node array position, i32 node array size
//   node array: size / 4 words of a plain kd-tree (KdTreeNodeWrapper.h) whose leaves hold tile block positions
//
// A map is read only where its box, its file's rectangle and a record's region meet the rectangle. A listed map
// that cannot be found fails the answer with MapReader::no_map; a failed or short read, or a table or node
// array that does not fit its file, with Library::CFile::read_error. A map unloaded meanwhile gives no leaves.
namespace MapReader::TreeFileQuery
{
struct Leaf
{
    KdTree::Tile tile;
    uint32_t mapVersion = 0;
};

// Map by map (in no promised order), record by record, leaf by leaf.
Library::CFuture<std::vector<Leaf>> GetLeaves(const Library::LONGRECT& query, EMapFileType type);
}  // namespace MapReader::TreeFileQuery

#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Map/PoiFileHeader.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader::PoiReader
{
// Both kd-trees of a POI tree file of the current format and the tiles their leaves name, read once per map and
// kept by the map's file table (CMapFileInfo::GetPoiTrees), so that box queries and id lookups read only tiles.
// A tree whose extent the header gives wrongly keeps why, and the queries that need that tree fail with it.
//
//   info->GetPoiTrees().Then([](auto trees) { const TTreeWords& local = trees.GetValue()->Tree(/*global=*/false); },
//   Library::InlineExecutor());
struct TTreeWords
{
    Library::LONGRECT rect;
    std::vector<uint32_t> words;
    std::exception_ptr refused;  // Library::CFile::read_error when the extent does not lie in the file
};

class CPoiTrees
{
public:
    CPoiTrees(TTreeWords local, TTreeWords global);

    // Throws what refused the tree.
    const TTreeWords& Tree(bool global) const;
    // The greatest tile offset not above offset among the leaves of both trees. Throws what refused a tree, and
    // std::invalid_argument "POI offset is out of range" when no tile lies at or below offset.
    uint32_t TileAt(uint32_t offset) const;

private:
    TTreeWords m_local;
    TTreeWords m_global;
    std::vector<uint32_t> m_tiles;  // ascending
};
using PoiTreesPtr = std::shared_ptr<const CPoiTrees>;

// Reads the file header and the words of each tree whose extent lies in the file. Fails with Library::CFile::read_error
// when a read fails or comes short; a tree's refused extent is kept, not failed.
Library::CFuture<PoiTreesPtr> LoadPoiTrees(std::shared_ptr<Library::CFile> file);
}  // namespace MapReader::PoiReader

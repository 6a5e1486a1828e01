#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/MapReader/Poi/PoiRootRectangle.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader::PoiReader::Deprecated::Detail
{
// The most levels below a root cell: each level halves the rectangle, and 32 halve any 32-bit extent to nothing.
constexpr int kMaxQuadTreeDepth = 32;

// The nodes the trees of one request may visit together, shared by its root cells: no more than the file has words,
// since each node of a sound file is a word of a root table or of a record. Child words that lead back to a
// record already read (a cycle, or records shared between nodes) exhaust it.
class CQuadTreeBudget
{
public:
    explicit CQuadTreeBudget(uint32_t fileLength) : m_nNodesLeft(fileLength / 4) {}
    // False once the budget is spent.
    bool Take();

private:
    std::atomic<uint32_t> m_nNodesLeft;
};

// The leaves of the quad tree whose root word is rootWord, depth first NW, NE, SW, SE, as CPoiRectangle tiles made
// with the services:
// an empty node (0xFFFFFFFF) without block references, a word without a record as its one reference, a leaf
// record with its references. Quadrants outside the root cell are left out. Reads synchronously on the calling
// thread. Throws Library::CFile::read_error for a node or record outside the file, a failed or short read, a
// tree deeper than kMaxQuadTreeDepth and a node beyond the budget.
std::vector<IPoiTile::Ptr> ReadQuadTreeLeaves(const MapServicesPtr& services, short providerId,
                                              const MapReader::Deprecated::CPoiRootRectangle& root, uint32_t rootWord,
                                              Library::CFile& file, CQuadTreeBudget& budget);
}  // namespace MapReader::PoiReader::Deprecated::Detail

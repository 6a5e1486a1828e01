#pragma once

#include "Library/Source/Geo/LongRect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

// One node of a public-transport quad-tree. On disk, little-endian, nodes depth first, a node before its children:
//
//   0   int32 x 4  rectangle: left, top, right, bottom (1e-5 degree)
//   16  u8         child flags: bits 0-3 tell that child 0-3 follows (with all its descendants), in that order
//   17  u8         only when the flags are 0: the number of ids n
//   18  u32 x n    only when the flags are 0: the ids
//
// A node with flags other than 0 has no ids, also when none of bits 0-3 is set.
class CQuadtreeRectangle
{
public:
    // The smallest node on disk: rectangle and flags.
    static constexpr uint32_t kMinNodeSize = 17;
    // Deeper cells would be narrower than one unit of the world's longitudes (2^26 > 36000000).
    static constexpr int kMaxDepth = 28;

    // What a tree may still take: nodes, bounded by the bytes of the file behind the root.
    struct Budget
    {
        uint32_t nodes;
    };

    // Reads the node at the file's position and its descendants; false on a short or failed read, a tree deeper
    // than kMaxDepth or more nodes than the budget allows.
    bool Parse(Library::CFile& file, Budget& budget, int depth);
    // Appends the ids of the leaves below this node that the children's rectangles lead to; a node without
    // children gives all its ids, whatever its own rectangle.
    void Lookup(const Library::LONGRECT& rect, std::vector<uint32_t>& ids) const;

private:
    Library::LONGRECT m_rect;
    std::array<std::unique_ptr<CQuadtreeRectangle>, 4> m_children;
    std::vector<uint32_t> m_ids;
};

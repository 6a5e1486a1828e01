#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Tree/KdTreeNodeWrapper.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader::KdTree
{
// One leaf of a kd-tree that met a query.
struct Tile
{
    bool operator==(const Tile& other) const = default;

    Library::CIso m_iso;
    Library::LONGRECT m_rect;
    uint32_t m_dwData = 0;  // the leaf's 31-bit payload
};

// Appends to out, depth first (every left subtree before its right sibling), each leaf below node whose rectangle
// meets query (touching edges meet; longitudes are arcs across the 180-degree meridian). A subtree whose
// rectangle misses the query is not visited. An absent node, or an array of an even or zero word count, gives
// nothing.
void IntersectLeafs(const Library::CIso& iso, const std::shared_ptr<IKdTreeNodeWrapper>& node,
                    const Library::LONGRECT& query, std::vector<Tile>& out);
}  // namespace MapReader::KdTree

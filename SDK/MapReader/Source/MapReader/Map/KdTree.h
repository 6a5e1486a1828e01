#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Map/KdTreeNodeWrapper.h"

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

// Visits every node below node depth first, children before their parent (left subtree, right subtree, then the
// node), as visit(node, depth) with node at depth; no rectangle is tested. An absent node, or an array of an even or
// zero word count, visits nothing.
template <class Visit> void DFS(const std::shared_ptr<IKdTreeNodeWrapper>& node, int depth, Visit&& visit)
{
    if (!node || !node->IsWellFormed())
        return;
    if (!node->IsLeaf())
    {
        DFS(node->GetLeft(), depth + 1, visit);
        DFS(node->GetRight(), depth + 1, visit);
    }
    visit(*node, depth);
}
}  // namespace MapReader::KdTree

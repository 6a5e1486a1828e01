/*
 * Builds a small quad-tree POI file and writes it in two forms. The nodes refer to the file's
 * blocks by index, so the blocks and the trees must be changed together. The second form reuses
 * the whole file and replaces only its first root.
 */
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Poi/QuadTreePoiFile.h"

namespace MorvaFuzz
{
namespace
{
using MapWriter::QuadTreePoiNode;
using EKind = MapWriter::QuadTreePoiNode::EKind;

// The index must be that of an entry in the file's blocks, here 0 or 1.
QuadTreePoiNode Leaf(size_t block, bool indirect)
{
    return {EKind::Leaf, {{block, indirect}}, {}, false};
}
}  // namespace

// A 2 x 2 grid around (0, 0) with a tree of every kind of node, and the same with prefixed records.
void WriteQuadTreePoiSeeds(const CSeedFolder& seeds)
{
    MapWriter::QuadTreePoiFile file;
    file.xCount = 2;
    file.yCount = 2;
    file.cellWidth = 1000;
    file.cellHeight = 1000;
    // Two cells of 1000 from -1000 reach to 1000 on each axis, so the museum at (500, 500) lies in
    // the cell right of and above the centre.
    file.gridLeft = -1000;
    file.gridBottom = -1000;
    file.lastLevelCardinality = 2;
    MapWriter::QuadTreePoiRecord museum;
    museum.category = 3;
    museum.nameOffset = MapWriter::kQuadTreePoiNameIndex | 1;
    museum.x = 500;
    museum.y = 500;
    museum.dx = -5;
    MapWriter::QuadTreePoiRecord inn = museum;
    inn.category = 203;
    inn.nameOffset = 12;
    inn.detailOffset = 0;
    file.blocks = {{{1, 2}, {museum, inn}, std::nullopt}, {{}, {inn}, std::nullopt}};
    QuadTreePoiNode inner{EKind::Inner, {}, {Leaf(0, false), QuadTreePoiNode(), Leaf(1, true), Leaf(0, true)}, false};
    file.roots = {inner, {EKind::Single, {{1, false}}, {}, false}, QuadTreePoiNode(), Leaf(1, false)};
    file.globalRoots = {Leaf(0, false), inner, Leaf(1, true), QuadTreePoiNode()};
    seeds.Add("QuadTreePoiFuzzer", "grid", MapWriter::EncodeQuadTreePoiFile(file).content);
    for (QuadTreePoiNode& child : inner.children)
        child.prefixed = true;
    // The file holds copies of this node, so the change takes effect only through the assignment
    // to roots[0]; the copy in globalRoots stays without prefixes.
    inner.prefixed = true;
    file.roots[0] = inner;
    seeds.Add("QuadTreePoiFuzzer", "prefixed", MapWriter::EncodeQuadTreePoiFile(file).content);
}
}  // namespace MorvaFuzz

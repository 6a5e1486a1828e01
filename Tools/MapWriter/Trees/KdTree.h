#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// An implicit kd-tree as the POI, area, 2D-city and landmark blocks store it: u32 words in heap order (node i has
// its children at 2i + 1 and 2i + 2), the leaves at the indexes from count / 2 on. An inner node's word:
//
//   bit 31     split axis: 0 longitude, 1 latitude
//   bits 1-30  magnitude
//   bit 0      plain tree: the split value is negative; area tree: the children overlap by one grid step
//
// A leaf's word is its 31-bit payload; bit 31 is not read.
namespace MapWriter
{
struct KdNode
{
    // A leaf.
    static KdNode Leaf(uint32_t payload, bool topBit = false);
    // An inner node over two children.
    static KdNode Split(bool latitude, uint32_t magnitude, bool flag, KdNode left, KdNode right);

    bool latitude = false;
    uint32_t magnitude = 0;
    bool flag = false;
    uint32_t payload = 0;
    bool topBit = false;
    std::vector<KdNode> children;  // none for a leaf, else two
};

// The words of the tree; wordCount, when given, cuts the array or pads it with zero words (an even or zero count).
// Throws std::invalid_argument for a tree whose leaves do not all fall at indexes from count / 2 on.
std::vector<uint32_t> EncodeKdTree(const KdNode& root, std::optional<size_t> wordCount = std::nullopt);
// The tree with each leaf's payload p replaced by payloads[p] (leaves written as indexes into a list of blocks).
KdNode WithLeafPayloads(KdNode node, const std::vector<uint32_t>& payloads);
// The words as the file stores them, little-endian.
Bytes KdTreeBytes(const std::vector<uint32_t>& words);
}  // namespace MapWriter

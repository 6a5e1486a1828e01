#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// The decoded content of a public-transport file "*.pt" (the file itself is block-compressed: wrap the content
// with MapFileWriter). All values little-endian, rectangles as i32 left, top, right, bottom in 1e-5 degree:
//
//    0  magic       u32  0x50425431 (the bytes "1TBP")
//    4  rectangle   i32 × 4
//   20  rootOffset  u32  where the root node of the quad-tree lies
//
// A node: its rectangle (16 bytes), a u8 of child flags (bit i: child i is present; the present children
// follow right here in that order, each with all its descendants), then only when the flags are 0 a u8 id
// count n and n u32 ids. Nodes follow one another depth first, a node before its children.
namespace MapWriter
{
struct PublicTransportLayout
{
    static constexpr uint32_t kMagic = 0x50425431;
    static constexpr size_t kHeaderSize = 24;
};

struct PtRectangle
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct PublicTransportNode
{
    PtRectangle rectangle;
    // Children 0, 1, ... in order; a node with children has no ids.
    std::vector<PublicTransportNode> children;
    std::vector<uint32_t> ids;
    // Written instead of the flags of the children (children in other slots, or flags that promise nodes the
    // file does not hold).
    std::optional<uint8_t> childFlags;
    // Written instead of the number of ids.
    std::optional<uint8_t> idCount;
    // Written above the node: this many nodes with its rectangle, each holding only child 0, the node last. A
    // tree as deep as a file of its length can be, without a model as deep.
    size_t chainAbove = 0;
};

struct PublicTransportFile
{
    PtRectangle rectangle;
    PublicTransportNode root;
    std::optional<uint32_t> magic;       // written instead of the magic
    std::optional<uint32_t> rootOffset;  // written instead of the root's position, right behind the header
};

// Throws std::invalid_argument for a leaf with more than 255 ids.
Bytes EncodePublicTransportFile(const PublicTransportFile& file);
}  // namespace MapWriter

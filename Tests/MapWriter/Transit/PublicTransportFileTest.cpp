/*
 * Encodes public-transport trees and checks the bytes of the header and of the nodes behind it. A
 * node is a 16-byte rectangle and a byte of child flags; only when the flags are 0 do a count byte
 * and four-byte ids follow. The tests build trees from Leaf and walk the output by these sizes,
 * and the last one overrides values so that the file contradicts its own content.
 */
#include "MapWriter/Transit/PublicTransportFile.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

namespace
{
using MapWriter::Bytes;
using MapWriter::PublicTransportFile;
using MapWriter::PublicTransportNode;
using MorvaTest::Slice;

// Each edge becomes a four-byte little-endian number, in the order left, top, right, bottom.
Bytes RectangleBytes(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom)
{
    return {left, 0, 0, 0, top, 0, 0, 0, right, 0, 0, 0, bottom, 0, 0, 0};
}

PublicTransportNode Leaf(uint8_t edge, std::vector<uint32_t> ids)
{
    PublicTransportNode node;
    node.rectangle = {edge, edge + 1, edge + 1, edge};
    node.ids = std::move(ids);
    return node;
}

TEST(PublicTransportFileTest, HeaderThenARootLeafWithItsIds)
{
    PublicTransportFile file;
    file.rectangle = {5, 20, 10, 15};
    file.root = Leaf(5, {7, 8, 0x01020304});
    const Bytes bytes = MapWriter::EncodePublicTransportFile(file);

    EXPECT_EQ(Slice(bytes, 0, 4), (Bytes{'1', 'T', 'B', 'P'}));
    EXPECT_EQ(Slice(bytes, 4, 16), RectangleBytes(5, 20, 10, 15));
    EXPECT_EQ(Slice(bytes, 20, 4), (Bytes{24, 0, 0, 0}));
    EXPECT_EQ(Slice(bytes, 24, 16), RectangleBytes(5, 6, 6, 5));
    // Flags 0 mark a leaf, 3 is its id count, and the ids follow, ending the file at 24 + 17 + 1 +
    // 3 × 4 = 54.
    EXPECT_EQ(Slice(bytes, 40, 14), (Bytes{0, 3, 7, 0, 0, 0, 8, 0, 0, 0, 4, 3, 2, 1}));
    EXPECT_EQ(bytes.size(), 54u);
}

TEST(PublicTransportFileTest, ChildrenFollowTheirParentDepthFirstInSlotOrder)
{
    // root (flags 0x05) ── child 0 (flags 0x01) ── leaf 3
    //                  └── child 2: leaf 2
    PublicTransportNode inner;
    inner.rectangle = {1, 2, 2, 1};
    inner.children = {Leaf(3, {3})};
    PublicTransportFile file;
    file.root.children = {inner, Leaf(2, {2})};
    // The child list has no gaps, so the flags name the slots: bits 0 and 2 place the second child
    // in slot 2. The inner node sets no flags and gets 0x01 from its one child.
    file.root.childFlags = 0x05;
    const Bytes bytes = MapWriter::EncodePublicTransportFile(file);

    size_t at = 24;
    EXPECT_EQ(bytes.at(at + 16), 0x05);  // root
    at += 17;
    EXPECT_EQ(Slice(bytes, at, 17),
              []
              {
                  Bytes node = RectangleBytes(1, 2, 2, 1);
                  node.push_back(0x01);
                  return node;
              }());
    // Inner nodes take 17 bytes and a leaf with one id 22, so the nodes start at 24, 41, 58 and
    // 80.
    at += 17;
    EXPECT_EQ(Slice(bytes, at + 16, 6), (Bytes{0, 1, 3, 0, 0, 0}));  // leaf 3 under child 0
    at += 22;
    EXPECT_EQ(Slice(bytes, at, 22),
              []
              {
                  Bytes node = RectangleBytes(2, 3, 3, 2);
                  node.insert(node.end(), {0, 1, 2, 0, 0, 0});
                  return node;
              }());
    EXPECT_EQ(bytes.size(), at + 22);
}

TEST(PublicTransportFileTest, KnobsWriteTreesThatLie)
{
    PublicTransportFile deep;
    deep.root = Leaf(1, {9});
    deep.root.chainAbove = 1000;
    const Bytes chain = MapWriter::EncodePublicTransportFile(deep);
    // The chain adds 1000 nodes of 17 bytes, each with one child, above the 22-byte leaf.
    ASSERT_EQ(chain.size(), 24u + 1000u * 17u + 22u);
    EXPECT_EQ(chain[24 + 16], 0x01);
    EXPECT_EQ(chain[24 + 999 * 17 + 16], 0x01);
    EXPECT_EQ(chain[24 + 1000 * 17 + 16], 0x00);

    PublicTransportFile lying;
    lying.magic = 0x50425432;
    lying.rootOffset = 1000;
    lying.root.childFlags = 0x0F;  // four children that the file does not hold
    lying.root.idCount = 9;
    const Bytes bytes = MapWriter::EncodePublicTransportFile(lying);
    EXPECT_EQ(Slice(bytes, 0, 4), (Bytes{'2', 'T', 'B', 'P'}));
    EXPECT_EQ(Slice(bytes, 20, 4), (Bytes{0xE8, 0x03, 0, 0}));
    // The root still stands at 24 despite the offset of 1000, and its id count of 9 is not written
    // because its flags are not 0.
    EXPECT_EQ(bytes.size(), 24u + 17u);
    EXPECT_EQ(bytes.back(), 0x0F);
}
}  // namespace

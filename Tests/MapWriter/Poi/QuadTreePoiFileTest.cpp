/*
 * Checks the quad-tree POI file as a whole: header, root tables, blocks with their records, then
 * the tree's own records. Each test starts from the same single cell and block and changes the
 * roots. The nodes name blocks by index, and the encoder turns these into file positions, so the
 * expected numbers depend on the size of everything written before them.
 */
#include "MapWriter/Poi/QuadTreePoiFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapWriter::QuadTreePoiNode;
using EKind = MapWriter::QuadTreePoiNode::EKind;

MapWriter::QuadTreePoiFile OneCell()
{
    MapWriter::QuadTreePoiFile file;
    file.cellWidth = 100;
    file.cellHeight = 200;
    file.lastLevelCardinality = 2;
    MapWriter::QuadTreePoiRecord museum;
    museum.category = 5;
    // The flag marks the value as an index instead of an offset; it shows up as 0x40 in the top
    // byte, with the 3 in the lowest.
    museum.nameOffset = MapWriter::kQuadTreePoiNameIndex | 3;
    museum.x = 1000;
    museum.y = 2000;
    museum.dx = -5;
    museum.dy = 7;
    file.blocks = {{{7}, {museum}, std::nullopt}};
    return file;
}

// A leaf record with one indirect reference padded to the cardinality, and a root that is a block reference itself.
TEST(QuadTreePoiFileTest, HeaderTablesBlocksAndRecords)
{
    MapWriter::QuadTreePoiFile file = OneCell();
    file.roots = {{EKind::Leaf, {{0, true}}, {}, false}};
    // A single reference needs no record of its own: its root word is the block's position, 68.
    file.globalRoots = {{EKind::Single, {{0, false}}, {}, false}};
    const MapWriter::WrittenQuadTreePoiFile written = MapWriter::EncodeQuadTreePoiFile(file);
    EXPECT_EQ(written.content,
              (MapWriter::Bytes{'P', 'O', 'I', 'T', 0, '0', '9', 'i',                             // chunk header
                                1, 0, 0, 0, 1, 0, 0, 0, 100, 0, 0, 0, 200, 0, 0, 0,               // counts, cell
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                   // grid, unread
                                60, 0, 0, 0, 64, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,     // tables, card.
                                0x6E, 0, 0, 0x60,                                                 // 60: leaf word
                                68, 0, 0, 0,                                                      // 64: block 68
                                1, 0, 7, 0, 1, 0, 0, 0,                                           // 68: block
                                5, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0x40, 0xFF, 0xFF, 0xFF, 0xFF,  // record
                                0xE8, 3, 0, 0, 0xD0, 7, 0, 0, 0xFB, 0xFF, 7, 0,                   //
                                0, 0, 0, 0, 68, 0, 0, 0,                                          // 102: slot
                                0x66, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}));                      // 110: leaf
    EXPECT_EQ(written.blockOffsets, std::vector<uint32_t>{68});
    // The block's own head has 8 bytes, so its first record stands at 68 + 8; with 26 bytes it
    // ends at 102, where the slot begins.
    EXPECT_EQ(written.recordOffsets, std::vector<std::vector<uint32_t>>{{76}});
    // The low bits hold the leaf's position, 0x6E = 110, and 0x60000000 marks a leaf. Inside the
    // leaf, bit 31 marks the indirect reference, which names the slot at 102 and not the block.
    EXPECT_EQ(written.rootWords, std::vector<uint32_t>{0x6000006E});
    EXPECT_EQ(written.globalRootWords, std::vector<uint32_t>{68});
}

// An inner record holds its children's words; a prefixed record has 4 bytes before it and bit 31 in its word.
TEST(QuadTreePoiFileTest, InnerRecordsAndPrefixes)
{
    MapWriter::QuadTreePoiFile file = OneCell();
    file.lastLevelCardinality = 1;
    const QuadTreePoiNode leaf{EKind::Leaf, {{0, false}}, {}, true};
    const QuadTreePoiNode empty;
    QuadTreePoiNode word;
    word.kind = EKind::Word;
    // A word node goes into its parent unchanged, so its value can be any pattern the test wants.
    word.word = 0x12345678;
    file.roots = {{EKind::Inner, {}, {leaf, empty, word, empty}, false}};
    const MapWriter::WrittenQuadTreePoiFile written = MapWriter::EncodeQuadTreePoiFile(file);
    // Block at 64 (34 bytes), the inner record at 98, the prefixed leaf at 114 + 4.
    EXPECT_EQ(written.rootWords, std::vector<uint32_t>{0x20000000 | 98});
    const MapWriter::Bytes tail(written.content.begin() + 98, written.content.end());
    // The leaf's word is 0xE0000000 | 114: it names the start of the four prefix bytes, not the
    // reference behind them at 118. Empty children are written as 0xFFFFFFFF and keep their place
    // among the four.
    EXPECT_EQ(tail, (MapWriter::Bytes{114, 0, 0, 0xE0, 0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF,
                                      0xFF, 0xFF, 0, 0, 0, 0, 64, 0, 0, 0}));
}

TEST(QuadTreePoiFileTest, RefusesNodesItCannotWrite)
{
    MapWriter::QuadTreePoiFile file = OneCell();
    file.lastLevelCardinality = 1;
    const std::vector<QuadTreePoiNode> bad = {
        {EKind::Leaf, {{0, false}, {0, false}}, {}, false},  // more references than the cardinality
        {EKind::Inner, {}, {QuadTreePoiNode()}, false},      // one child
        {EKind::Single, {}, {}, false},                      // no reference
        {EKind::Single, {{1, false}}, {}, false},            // no such block
    };
    for (const QuadTreePoiNode& node : bad)
    {
        file.roots = {node};
        EXPECT_THROW(MapWriter::EncodeQuadTreePoiFile(file), std::invalid_argument);
    }
    // Without roots, the three-byte chunk header is what is left to refuse; the header written
    // above has eight bytes.
    file.roots.clear();
    file.chunkHeader = {'P', 'O', 'I'};
    EXPECT_THROW(MapWriter::EncodeQuadTreePoiFile(file), std::invalid_argument);
}
}  // namespace

/*
 * Checks the name file encoder against hand-counted bytes, from single records up to a whole file.
 * The records come first, then the language table, the arrays of record positions and the
 * language-id list, so a longer record moves the positions of what follows it.
 */
#include "MapWriter/Names/NameFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapWriter::Bytes;

TEST(NameFileTest, RecordsInBothEncodings)
{
    EXPECT_EQ(MapWriter::EncodeNameRecord({7, "Hello", MapWriter::ENameEncoding::EightBit}),
              (Bytes{7, 5, 'H', 'e', 'l', 'l', 'o'}));
    // "Aß€": three UTF-16 units.
    EXPECT_EQ(MapWriter::EncodeNameRecord({10, "A\xC3\x9F\xE2\x82\xAC", MapWriter::ENameEncoding::Utf16}),
              (Bytes{10, 0x83, 'A', 0, 0xDF, 0, 0xAC, 0x20}));
    // The length has one byte, so 8-bit text ends at 255. UTF-16 uses bit 7 of that byte as its
    // mark (0x83 is three units), which leaves room for 127 units.
    EXPECT_THROW(MapWriter::EncodeNameRecord({7, std::string(256, 'a'), MapWriter::ENameEncoding::EightBit}),
                 std::invalid_argument);
    EXPECT_THROW(MapWriter::EncodeNameRecord({7, std::string(128, 'a'), MapWriter::ENameEncoding::Utf16}),
                 std::invalid_argument);
}

TEST(NameFileTest, FileLaysOutHeaderRecordsTableArraysAndLanguageList)
{
    MapWriter::NameFile file;
    file.lead = 0x01020304;
    file.records = {{7, "A"}, {10, "B"}};
    // The numbers in the inner braces are record indices; the file stores positions instead, so
    // {0, 1} becomes 12 and 15.
    file.languages = {{"eng", 1, {0, 1}}, {"ger", 2, {1}}};
    file.languageIds = std::vector<uint8_t>{7, 10};
    const MapWriter::WrittenNameFile plain = MapWriter::EncodeNameFile(file);
    const Bytes expected = {
        4, 3, 2, 1, 18, 0, 0, 0, 0, 0, 0, 0,              // lead, T = 18, flags 0
        7, 1, 'A', 10, 1, 'B',                            // records at 12 and 15
        2,                                                // two languages
        'e', 'n', 'g', 2, 0, 0, 0, 41, 0, 0, 0x10,        // array at 41, script 1
        'g', 'e', 'r', 1, 0, 0, 0, 49, 0, 0, 0x20,        // array at 49, script 2
        12, 0, 0, 0, 15, 0, 0, 0, 15, 0, 0, 0,            // the arrays
        2, 7, 10};                                        // the language-id list
    EXPECT_EQ(plain.content, expected);
    EXPECT_EQ(plain.recordOffsets, (std::vector<uint32_t>{12, 15}));
    EXPECT_EQ(plain.arrayOffsets, (std::vector<uint32_t>{41, 49}));
    // The table starts at 18 with a count byte and two 11-byte entries, which puts the arrays at
    // 41; their three 4-byte positions end at 53.
    EXPECT_EQ(plain.languageListOffset, 53u);

    file.layout = MapWriter::ENameTableLayout::Extended;
    const MapWriter::WrittenNameFile extended = MapWriter::EncodeNameFile(file);
    EXPECT_EQ(Bytes(extended.content.begin() + 8, extended.content.begin() + 12), (Bytes{1, 0, 0, 0}));
    // Here the script has a byte of its own instead of the top bits of the offset. An entry grows
    // to 12 bytes, and the first array moves from 41 to 43.
    EXPECT_EQ(Bytes(extended.content.begin() + 19, extended.content.begin() + 31),
              (Bytes{'e', 'n', 'g', 2, 0, 0, 0, 1, 43, 0, 0, 0}));
}
// A phoneme link (flag, s32 offset) right behind its record's text; the records after it move on.
TEST(NameFileTest, PhonemeLinksFollowTheirRecords)
{
    MapWriter::NameFile file;
    file.records = {{7, "A"}, {7, "B"}};
    file.phonemeLinks = {{0, {1, 0x0102}}};
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(file);
    EXPECT_EQ(written.recordOffsets, (std::vector<uint32_t>{12, 20}));
    EXPECT_EQ(Bytes(written.content.begin() + 12, written.content.begin() + 23),
              (Bytes{7, 1, 'A', 1, 0x02, 0x01, 0, 0, 7, 1, 'B'}));
}
}  // namespace

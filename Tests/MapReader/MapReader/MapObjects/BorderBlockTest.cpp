/*
 * Parses border blocks and compares the borders, or the failure, with what was encoded. Most
 * blocks come from the map writer, whose optional fields replace the signature, a count or the
 * range end to make a block wrong on purpose; the golden block is spelled out by hand to tie
 * reader and writer to the same bytes. Encoding and parsing share one tile offset because the
 * block header stores its range as absolute positions.
 */
#include "MapReader/Source/MapReader/MapObjects/BorderBlock.h"

#include "Library/Source/File/CFile.h"
#include "MapWriter/Objects/BorderBlock.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapWriter::Border;
using MapWriter::BorderBlock;
using Vertices = std::vector<Library::LONGPOSITION>;

constexpr int32_t kOffset = 9000;

std::vector<uint8_t> EncodedBorders(const BorderBlock& block)
{
    const MapWriter::Bytes bytes = MapWriter::EncodeBorderBlock(block, kOffset);
    return {bytes.begin(), bytes.end()};
}

std::vector<MapReader::IBorder::Ptr> ParsedBorders(const std::vector<uint8_t>& block)
{
    return MapReader::BorderBlock::Parse(block, kOffset);
}

// The format's own bytes: "DNOB", one record of type 7 with two vertices, (100, -200) then a step (-32768, 32767).
TEST(BorderBlockTest, GoldenBlockGivesItsBorders)
{
    // The header is 16 bytes: signature, record count, range start and range end. The record adds
    // 1 byte of type, 4 of vertex count, 8 for the first vertex and 4 for the step, so the range
    // ends at 9000 + 16 + 17 = 9033.
    const std::vector<uint8_t> golden{
        'D', 'N', 'O', 'B', 1, 0, 0, 0, 0x28, 0x23, 0, 0, 0x49, 0x23, 0, 0,  // 9000 .. 9033
        7, 2, 0, 0, 0, 100, 0, 0, 0, 0x38, 0xFF, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F,
    };
    const auto borders = ParsedBorders(golden);
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(borders[0]->GetType(), 7);
    EXPECT_EQ(borders[0]->GetVertices(), (Vertices{{100, -200}, {100 - 32768, -200 + 32767}}));
    // Encoding the same border must give these bytes again, which is what lets the other tests
    // rely on writer-made blocks.
    EXPECT_EQ(EncodedBorders({{{7, {{100, -200}, {100 - 32768, -200 + 32767}}, {}}}, {}, {}, {}}), golden);
}

TEST(BorderBlockTest, RecordsFollowEachOtherAndStepsWrap)
{
    // The first record is a lone vertex without steps, so the second is found only if the record
    // length follows from the vertex count.
    const BorderBlock block{{{1, {{5, 6}}, {}}, {2, {{INT32_MAX - 1, 0}, {INT32_MAX, 1}}, {}}}, {}, {}, {}};
    std::vector<uint8_t> bytes = EncodedBorders(block);
    // A step of +2 from INT32_MAX - 1 wraps: written by hand, as the writer refuses steps past 32 bits.
    bytes[bytes.size() - 4] = 2;
    const auto borders = ParsedBorders(bytes);
    ASSERT_EQ(borders.size(), 2u);
    EXPECT_EQ(borders[0]->GetVertices(), (Vertices{{5, 6}}));
    EXPECT_EQ(borders[1]->GetType(), 2);
    EXPECT_EQ(borders[1]->GetVertices(), (Vertices{{INT32_MAX - 1, 0}, {INT32_MIN, 1}}));
    // A block with a header and no records is valid and gives an empty list.
    EXPECT_TRUE(ParsedBorders(EncodedBorders({})).empty());
}

TEST(BorderBlockTest, WrongSignatureOrRangeFailsWithTheTileOffset)
{
    const Border border{0, {{0, 0}}, {}};
    // One border with one vertex takes 1 + 4 + 8 = 13 bytes behind the 16-byte header, so the
    // correct end is 9029 and the cases below miss it by one on either side.
    const uint32_t end = kOffset + 16 + 13;
    struct Case
    {
        const char* name;
        BorderBlock block;
        std::string message;
    };
    const Case cases[] = {
        {"signature stored big-endian", {{border}, 0x444E4F42, {}, {}}, "Invalid border signature from offset 9000"},
        {"range end one short", {{border}, {}, {}, end - 1}, "Invalid border tile data range from offset 9000"},
        {"range end one past", {{border}, {}, {}, end + 1}, "Invalid border tile data range from offset 9000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        try
        {
            ParsedBorders(EncodedBorders(c.block));
            ADD_FAILURE() << "parsed";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_EQ(error.what(), c.message);
        }
        // The failure is logged as an error once, with the same text that the exception carries.
        EXPECT_EQ(log.Count("E " + c.message), 1u);
    }
}

TEST(BorderBlockTest, BlocksThatAreNotWholeAreRejected)
{
    const Border two{0, {{0, 0}, {1, 1}}, {}};
    Border none = two;
    // The count written to the record is replaced while the vertices stay as they are, so count
    // and content disagree.
    none.vertexCount = 0;
    Border more = two;
    more.vertexCount = 3;
    Border huge = two;
    huge.vertexCount = 0xFFFFFFFF;
    const std::vector<uint8_t> empty = EncodedBorders({});
    struct Case
    {
        const char* name;
        std::vector<uint8_t> block;
    };
    const Case cases[] = {
        {"short header", {empty.begin(), empty.end() - 1}},
        {"record without vertices", EncodedBorders({{none, two}, {}, {}, {}})},
        {"more vertices than held", EncodedBorders({{more}, {}, {}, {}})},
        {"vertex count near 2^32", EncodedBorders({{huge}, {}, {}, {}})},
        {"record count near 2^32", EncodedBorders({{two}, {}, 0xFFFFFFFF, {}})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ParsedBorders(c.block), Library::CFile::read_error);
    }
}
}  // namespace

/*
 * Checks the view over an eight-byte chunk header: four tag bytes, a feature byte, two version
 * bytes and a check byte. The constructor compares only the tag and throws chunk_header_error when
 * it differs; the version bytes merely decide how the header is printed. One view type is used for
 * each of two chunk kinds.
 */
#include "MapReader/Source/MapReader/Map/MapChunkHeader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using MapReader::CHUNK_HEADER;
using MapReader::chunk_header_error;
using PoiChunk = MapReader::ChunkHeader<MapReader::MapVersion::SDK_POI_1_0>;
using LevelChunk = MapReader::ChunkHeader<MapReader::MapVersion::v90x::LEVEL2>;

namespace
{
// The array reference accepts only literals of four characters plus the terminator, so a tag of
// another length does not compile.
CHUNK_HEADER Header(const char (&tag)[5], uint8_t features, uint8_t major, uint8_t minor, uint8_t check)
{
    return CHUNK_HEADER{{tag[0], tag[1], tag[2], tag[3]}, features, major, minor, check};
}

template <class View>
std::string Printed(const View& view)
{
    std::ostringstream text;
    text << view;
    return text.str();
}

// Only chunk_header_error is caught, so another exception fails the test instead of passing for a
// refusal.
template <class View>
std::string RefusalOf(const CHUNK_HEADER& header)
{
    try
    {
        View view(header);
    }
    catch (const chunk_header_error& error)
    {
        return error.what();
    }
    return "accepted";
}
}  // namespace

// The check byte is the sum of the version bytes: '1' + '0' is 0x31 + 0x30 = 0x61. The feature
// byte is not part of it. If the sum differs, the four bytes are printed as one little-endian hex
// number, so 00 31 30 62 gives 62303100.
TEST(MapChunkHeaderTest, VersionTextFromBytesFourToSeven)
{
    struct Case
    {
        uint8_t features, major, minor, check;
        const char* text;
    } const cases[] = {
        {0x00, '1', '0', 0x61, "1.0 - no feature bits"},
        {0x05, '1', '0', 0x61, "1.0 - feature bits:0,2"},
        {0x11, '1', '0', 0x61, "1.0 - feature bits:0,4"},
        {0xFF, '1', '0', 0x61, "1.0 - feature bits:0,1,2,3,4,5,6,7"},
        {0x00, '1', '0', 0x62, "62303100"},
        {0x00, 0x00, 0x00, 0x00, "0"},
        {0x00, '1', 0x05, 0x36, "1.\x05 - no feature bits"},
        {0x00, 0x80, 0x81, 0x01, "1818000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, PoiChunk(Header("POIR", c.features, c.major, c.minor, c.check)).VersionAsString());
    }
}

TEST(MapChunkHeaderTest, AcceptsItsTagWhateverTheVersionBytesHold)
{
    // The check byte does not match here, and the header is accepted all the same. Features are
    // numbered from bit 0, so 0x02 is feature 1.
    const LevelChunk level(Header("2VEL", 0x02, 0xFF, 0xFF, 0x00));
    EXPECT_EQ(0x02, level.GetFeatures());
    EXPECT_TRUE(level.HasFeature(1));
    EXPECT_FALSE(level.HasFeature(0));
    EXPECT_NO_THROW(PoiChunk(Header("POIR", 0x00, 0x00, 0x00, 0x00)));
}

TEST(MapChunkHeaderTest, PrintsTagVersionAndType)
{
    // The 0x stands in front of either form of the version text, even the readable 1.0.
    EXPECT_EQ("[chunk_header=\"2VEL\",v=0x1.0 - feature bits:0,4,type=v90x]",
              Printed(LevelChunk(Header("2VEL", 0x11, '1', '0', 0x61))));
    EXPECT_EQ("[chunk_header=\"POIR\",v=0x0,type=vSDK]", Printed(PoiChunk(Header("POIR", 0, 0, 0, 0))));
}

TEST(MapChunkHeaderTest, RefusesOtherTagsNamingTheHeader)
{
    EXPECT_EQ("Chunk Header initialization failed [chunk_header=\"ABCD\",v=0x1.0 - feature bits:0,4,type=v90x]",
              RefusalOf<LevelChunk>(Header("ABCD", 0x11, '1', '0', 0x61)));
    // The tags as the constants read, not as they lie on disk.
    EXPECT_EQ("Chunk Header initialization failed [chunk_header=\"LEV2\",v=0x1.0 - no feature bits,type=v90x]",
              RefusalOf<LevelChunk>(Header("LEV2", 0, '1', '0', 0x61)));
    EXPECT_EQ("Chunk Header initialization failed [chunk_header=\"RIOP\",v=0x1.0 - no feature bits,type=vSDK]",
              RefusalOf<PoiChunk>(Header("RIOP", 0, '1', '0', 0x61)));
    // Bytes that would cut or garble the message are escaped.
    EXPECT_EQ("Chunk Header initialization failed [chunk_header=\"\\x00VE\\xc3\",v=0x0,type=v90x]",
              RefusalOf<LevelChunk>(CHUNK_HEADER{{0, 'V', 'E', '\xC3'}, 0, 0, 0, 0}));
}

#include "OnlineServices/OnlineTraffic/Source/TrafficDataEnvelope.h"

#include "MapWriter/Traffic/TrafficReply.h"
#include "Support/WriterFixtures/TrafficReplySamples.h"
#include "Traffic/Source/Parser/TrafficParser.h"

#include <gtest/gtest.h>

#include <functional>

using MapWriter::TrafficReply;
using MorvaTest::TrafficReplySamples::TmcTileData;

namespace
{
const Traffic::CTrafficParser kParser;

TEST(TrafficDataEnvelopeTest, AReplyUnpacksIntoOneTileOfAllItsRecords)
{
    Online::TrafficDropCounts dropped;
    TrafficReply reply;
    reply.data = TmcTileData(7, 3);
    const Traffic::TileTrafficData tile =
        Online::ReadTrafficTile(MapWriter::EncodeTrafficReply(reply), kParser, dropped);
    EXPECT_EQ(tile.m_tile, Traffic::TileId(7, Library::CIso("deu")));
    EXPECT_EQ(tile.m_records.size(), 3u);

    // Records of a second tile in the same reply stay in the first record's tile.
    MapWriter::AppendBytes(reply.data, TmcTileData(8, 2, "aut"));
    const Traffic::TileTrafficData both =
        Online::ReadTrafficTile(MapWriter::EncodeTrafficReply(reply), kParser, dropped);
    EXPECT_EQ(both.m_tile, Traffic::TileId(7, Library::CIso("deu")));
    EXPECT_EQ(both.m_records.size(), 5u);
    EXPECT_EQ(dropped.m_nUnreadableFiles, 0u);
    EXPECT_EQ(dropped.m_nDroppedRecords, 0u);

    // A chunk cut short is dropped and counted; the records before it stay.
    const MapWriter::Bytes chunk = MorvaTest::TrafficReplySamples::TmcTileData(9);
    reply.data = TmcTileData(7);
    reply.data.insert(reply.data.end(), chunk.begin(), chunk.begin() + 6);
    EXPECT_EQ(Online::ReadTrafficTile(MapWriter::EncodeTrafficReply(reply), kParser, dropped).m_records.size(), 1u);
    EXPECT_GE(dropped.m_nDroppedRecords, 1u);
    EXPECT_EQ(dropped.m_nUnreadableFiles, 0u);
}

TEST(TrafficDataEnvelopeTest, BytesAfterTheStreamAreIgnored)
{
    TrafficReply reply;
    reply.data = TmcTileData(7);
    reply.trailer = {0xDE, 0xAD, 0xBE, 0xEF};
    const std::optional<std::vector<char>> unpacked = Online::UnpackTrafficData(MapWriter::EncodeTrafficReply(reply));
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(std::vector<unsigned char>(unpacked->begin(), unpacked->end()), reply.data);
}

TEST(TrafficDataEnvelopeTest, AnythingWrongGivesTheEmptyTile)
{
    const MapWriter::Bytes data = TmcTileData(7);
    const uint32_t packed = static_cast<uint32_t>(MapWriter::EncodeTrafficReply(data).size() - 15);
    const struct
    {
        const char* name;
        std::function<void(TrafficReply&)> change;
    } cases[] = {
        {"format 2", [](TrafficReply& r) { r.format = 2; }},
        {"property length 4", [](TrafficReply& r) { r.propertyLength = 4; }},
        {"other properties", [](TrafficReply& r) { r.properties[0] = 0x5D; }},
        {"packed size past the end", [packed](TrafficReply& r) { r.packedSize = packed + 1; }},
        {"stream that does not decode", [](TrafficReply& r) { r.stream = MapWriter::Bytes(40, 0xFF); }},
        {"unpacked size smaller than the stream", [](TrafficReply& r) { r.unpackedSize = 3; }},
        // The sizes are the server's word: neither 4 GiB nor more than 50 times the packed size is allocated.
        {"unpacked size 4 GiB", [](TrafficReply& r) { r.unpackedSize = 0xFFFFFFFF; }},
        {"unpacked size 51 times the packed", [packed](TrafficReply& r) { r.unpackedSize = packed * 51; }},
        {"unpacked size past 16 MiB",
         [](TrafficReply& r)
         {
             r.stream = MapWriter::Bytes(400000, 0);
             r.unpackedSize = Online::kMaxUnpackedTrafficBytes + 1;
         }},
        {"no records", [](TrafficReply& r) { r.data = {}; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Online::TrafficDropCounts dropped;
        TrafficReply reply;
        reply.data = data;
        c.change(reply);
        const Traffic::TileTrafficData tile =
            Online::ReadTrafficTile(MapWriter::EncodeTrafficReply(reply), kParser, dropped);
        EXPECT_EQ(tile.m_tile, Traffic::TileId(0, Library::CIso()));
        EXPECT_TRUE(tile.m_records.empty());
        // Data without records unpacks well: nothing is dropped.
        EXPECT_EQ(dropped.m_nUnreadableFiles, reply.data.empty() ? 0u : 1u);
    }
    // Every prefix of a good reply, from nothing to one byte short of the stream's end.
    const MapWriter::Bytes good = MapWriter::EncodeTrafficReply(data);
    Online::TrafficDropCounts dropped;
    for (size_t length = 0; length < good.size(); ++length)
    {
        SCOPED_TRACE(length);
        EXPECT_TRUE(Online::ReadTrafficTile(MapWriter::Bytes(good.begin(), good.begin() + length), kParser, dropped)
                        .m_records.empty());
    }
}

TEST(TrafficDataEnvelopeTest, DataThatPacksBetterThanFiftyToOneIsRefused)
{
    // Zeros pack far better than traffic does: the limit takes them for a bomb.
    MapWriter::Bytes data = TmcTileData(7);
    data.resize(200000, 0);
    EXPECT_FALSE(Online::UnpackTrafficData(MapWriter::EncodeTrafficReply(data)));
}
}  // namespace

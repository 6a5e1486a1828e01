/*
 * Feeds byte streams built by the map writer to the traffic parser and checks the records, their
 * fields and the count of what was dropped. A stream is a row of chunks: a header sets the
 * provider, country and tile for the chunks after it, and the type of each later chunk decides
 * which record class and fields come out. Parse runs a new parser over a copy of the stream, and
 * As narrows a record to the class a test expects. The polyline, jam and speed conversions are
 * also called directly, for edge values.
 */
#include "Traffic/Source/Parser/TrafficParser.h"

#include "MapWriter/City2D/BuildingBlock.h"
#include "MapWriter/Traffic/TrafficData.h"
#include "PAL/System/CLowTime.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/GeoPrinters.h"
#include "Traffic/Source/Parser/ByteCursor.h"
#include "Traffic/Source/Struct/GeoCoordinatesData.h"
#include "Traffic/Source/Struct/OpenLRData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using MapWriter::Bytes;
using Records = std::vector<std::shared_ptr<Traffic::CTrafficData>>;
using Points = std::vector<Library::LONGPOSITION>;
using Traffic::CTrafficParser;

using MorvaTest::kGermany;

// The field checks rely on these defaults: they expect kGermany and tile 7 from a header made
// without arguments.
Bytes Header(const std::string& provider = "HERE", const std::string& iso = "deu", int32_t tile = 7)
{
    return MapWriter::TrafficChunk(CTrafficParser::ChunkHeader, MapWriter::TrafficHeader(provider, iso, tile));
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        MapWriter::AppendBytes(out, part);
    return out;
}

struct Parsed
{
    Records records;
    // Counts losses of different sizes: a bad header, a whole chunk, a single record, or just the
    // style of a record that is itself kept, each adds one.
    size_t dropped = 0;
};

Parsed Parse(const Bytes& data)
{
    Parsed parsed;
    CTrafficParser::Counts counts;
    // An exact-size copy, so that a read past the data is caught.
    const auto copy = std::make_unique<char[]>(std::max<size_t>(data.size(), 1));
    // For empty data the copy still has one byte, but the length handed to the parser is 0, so
    // that byte is not part of the input.
    std::copy(data.begin(), data.end(), copy.get());
    // A new parser for each call, so that the header state of one stream is not carried in the
    // object to the next.
    parsed.records = CTrafficParser().ParseTraffic(copy.get(), static_cast<int>(data.size()), counts);
    parsed.dropped = counts.dropped;
    return parsed;
}

// Gives null both for an index past the end and for a record of another class, so one check of the
// pointer covers a missing and a wrong record.
template <class T> std::shared_ptr<T> As(const Records& records, size_t index)
{
    return index < records.size() ? std::dynamic_pointer_cast<T>(records[index]) : nullptr;
}

Points Positions(const std::vector<MapWriter::Point>& points)
{
    Points out;
    for (const MapWriter::Point& point : points)
        out.emplace_back(point.x, point.y);
    return out;
}

TEST(TrafficParserTest, TmcChunksGiveTheFieldsOfTheirType)
{
    // In order: event, location, direction, extent, delay, jam byte, start offset and end offset.
    // The record fills them all, and the chunk type decides which of them reach the message.
    MapWriter::TrafficTmcRecord record{101, 12345, 1, 3, 240, 2, 50, 60};
    struct Case
    {
        uint8_t type;
        double delay;
        Traffic::EJamFactor jam;
        // The expected start offset. A value other than 0 also means that the end offset of 60 is
        // expected; only type 12 has both here.
        int32_t offsets;
        uint8_t extent;
    };
    // A field that the type does not carry keeps its default: delay -1, JamUnknown, offsets 0.
    // Types 2 and 16 thus lose the delay of 240, and type 3 keeps it but not the jam byte 2, which
    // is JamHard elsewhere.
    const Case cases[] = {{2, -1, Traffic::JamUnknown, 0, 3}, {3, 240, Traffic::JamUnknown, 0, 3},
                          {4, 240, Traffic::JamHard, 0, 3},   {12, 240, Traffic::JamHard, 50, 3},
                          {15, 240, Traffic::JamHard, 0, 3},  {16, -1, Traffic::JamUnknown, 0, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.type));
        const Parsed parsed = Parse(Join(
            {Header(), MapWriter::TrafficChunk(c.type, MapWriter::TmcChunkPayload(c.type, 13, 1, {record, record}))}));
        EXPECT_EQ(parsed.dropped, 0u);
        ASSERT_EQ(parsed.records.size(), 2u);
        // The second of two equal records is checked: if the parser took a wrong record size for
        // the type, its fields would be shifted.
        const auto message = As<Traffic::CTmcMessage>(parsed.records, 1);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->GetTileId(), Traffic::TileId(7, kGermany));
        EXPECT_EQ(message->GetIso(), kGermany);
        EXPECT_EQ(message->m_eProvider, Traffic::ProviderHere);
        EXPECT_EQ(message->m_nCountryCode, 13);
        EXPECT_EQ(message->m_nTableNumber, 1);
        EXPECT_EQ(message->m_nEventCode, 101);
        EXPECT_EQ(message->m_nLocationCode, 12345);
        EXPECT_EQ(message->m_nDirection, 1);
        EXPECT_EQ(message->m_nExtent, c.extent);
        EXPECT_EQ(message->m_dDelay, c.delay);
        EXPECT_EQ(message->m_eJamFactor, c.jam);
        EXPECT_EQ(message->m_nStartOffset, c.offsets);
        EXPECT_EQ(message->m_nEndOffset, c.offsets == 0 ? 0 : 60);
        EXPECT_FALSE(message->m_bFlow);
    }
}

TEST(TrafficParserTest, SpeedChunksMakeSpeedEventsAndOnlyType5IsFlow)
{
    for (const uint8_t type : {uint8_t{5}, uint8_t{13}})
    {
        std::vector<MapWriter::TrafficTmcRecord> records;
        // In these chunk types the first field is a speed, not an event. The parser turns it into
        // an event code: 14 gives 70, 15 gives 71 and 75 gives 124.
        for (const uint16_t speed : {14, 15, 75})
            records.push_back({speed, 1, 0, 9, 30, 4, 5, 6});
        const Parsed parsed =
            Parse(Join({Header(), MapWriter::TrafficChunk(type, MapWriter::TmcChunkPayload(type, 13, 1, records))}));
        ASSERT_EQ(parsed.records.size(), 3u);
        std::vector<uint16_t> events;
        for (size_t i = 0; i < 3; ++i)
        {
            const auto message = As<Traffic::CTmcMessage>(parsed.records, i);
            ASSERT_TRUE(message);
            events.push_back(message->m_nEventCode);
            // The record was given an extent of 9, which must not show up in a speed event.
            EXPECT_EQ(message->m_nExtent, 0);
            EXPECT_EQ(message->m_bFlow, type == 5);
            EXPECT_EQ(message->m_eJamFactor, Traffic::JamUnknown);  // jam byte 4
            // Of the two types only 13 carries offsets, so the 5 of the record appears there and
            // type 5 leaves 0.
            EXPECT_EQ(message->m_nStartOffset, type == 13 ? 5 : 0);
        }
        EXPECT_EQ(events, (std::vector<uint16_t>{70, 71, 124}));
    }
}

TEST(TrafficParserTest, OpenLRChunksGiveTheRecordOfTheirType)
{
    const Bytes reference = {0x0B, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MapWriter::TrafficOpenLRRecord record;
    record.event = 101;
    record.speed = 40;
    record.delay = 90;
    record.expiration = 1234;
    record.reference = reference;
    record.polyline = {{100000, 4100000}, {100010, 4099990}};
    record.roadClass = 3;
    record.jam = 2;
    record.centre = 0;
    using T = Traffic::COpenLRData;
    // The same record is written under each chunk type, so differences between the parsed results
    // come from the type alone.
    const std::pair<uint8_t, T::EType> cases[] = {{6, T::TmcEvent},
                                                  {7, T::TmcEventWithDelay},
                                                  {8, T::TrafficFlow},
                                                  {14, T::TmcEventWithDelayAndExpiration},
                                                  {17, T::TmcEventWithSpeed},
                                                  {18, T::TmcEventWithSpeedAndExpiration},
                                                  {19, T::TmcEventWithDelayAndExpirationAndPolyline}};
    for (const auto& [type, expected] : cases)
    {
        SCOPED_TRACE(int(type));
        const Parsed parsed = Parse(
            Join({Header(), MapWriter::TrafficChunk(type, MapWriter::OpenLRChunkPayload(type, {record, record}))}));
        EXPECT_EQ(parsed.dropped, 0u);
        ASSERT_EQ(parsed.records.size(), 2u);
        const auto data = As<T>(parsed.records, 1);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->GetType(), expected);
        EXPECT_EQ(std::vector<uint8_t>(data->GetLocationReference(),
                                       data->GetLocationReference() + data->GetLocationReferenceLength()),
                  reference);
        EXPECT_EQ(data->GetProvider(), Traffic::ProviderHere);
        // Fields that a type lacks read as 0 for event, speed and expiration but as -1 for the
        // delay, which keeps an absent delay apart from a delay of 0. Type 8 is flow and has a
        // speed but no event.
        EXPECT_EQ(data->GetTmcEventCode(), type == 8 ? 0 : 101);
        EXPECT_EQ(data->GetSpeed(), type == 8 || type == 17 || type == 18 ? 40 : 0);
        EXPECT_EQ(data->GetDelay(), type == 7 || type == 14 || type == 19 ? 90 : -1);
        EXPECT_EQ(data->GetExpirationTime(), type == 14 || type == 18 || type == 19 ? 1234u : 0u);
        // The cast gives null for the other types, so the polyline and its style are compared for
        // type 19 only.
        if (const auto polyline = As<Traffic::COpenLRTMCEventWithDelayAndExpirationAndPolyline>(parsed.records, 1))
        {
            EXPECT_EQ(polyline->GetCoordinates(), Positions(record.polyline));
            EXPECT_EQ(polyline->GetStyle().m_nRoadClassDetail, 3u);
            EXPECT_EQ(polyline->GetStyle().m_eJamFactor, Traffic::JamHard);
            EXPECT_FALSE(polyline->GetStyle().m_bCentre);
        }
    }
}

TEST(TrafficParserTest, GeoChunksReadEveryPolylineEncoding)
{
    // The steps between the points are (+10, -10) and (-20, +30), so each coordinate moves both up
    // and down and a step read without its sign would show.
    const std::vector<MapWriter::Point> points = {{100000, 4100000}, {100010, 4099990}, {99990, 4100020}};
    for (const uint8_t encoding : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{3}})
    {
        SCOPED_TRACE(int(encoding));
        // In order: event, speed, delay, jam byte, encoding and points. Jam byte 1 is the JamLight
        // expected of the flow record.
        MapWriter::TrafficGeoRecord record{101, 40, 90, 1, encoding, points};
        // One record in each chunk, so record 0 comes from type 9, record 1 from type 10 and
        // record 2 from type 11. Each chunk must end exactly where the next begins, whatever the
        // encoding.
        const Parsed parsed = Parse(Join({Header(), MapWriter::TrafficChunk(9, MapWriter::GeoChunkPayload(9, {record})),
                                          MapWriter::TrafficChunk(10, MapWriter::GeoChunkPayload(10, {record})),
                                          MapWriter::TrafficChunk(11, MapWriter::GeoChunkPayload(11, {record}))}));
        EXPECT_EQ(parsed.dropped, 0u);
        ASSERT_EQ(parsed.records.size(), 3u);
        const auto event = As<Traffic::CGeoCoordinatesTMCEvent>(parsed.records, 0);
        const auto delay = As<Traffic::CGeoCoordinatesTMCEventWithDelay>(parsed.records, 1);
        const auto flow = As<Traffic::CGeoCoordinatesTrafficFlowWithDelayAndJamFactor>(parsed.records, 2);
        ASSERT_TRUE(event && delay && flow);
        EXPECT_EQ(event->GetGeoCoordinates(), Positions(points));
        EXPECT_EQ(delay->GetDelay(), 90);
        EXPECT_EQ(flow->GetSpeed(), 40);
        EXPECT_EQ(flow->GetJamFactor(), Traffic::JamLight);
    }
}

TEST(TrafficParserTest, HeadersTagTheRecordsThatFollowThem)
{
    const Bytes tmc = MapWriter::TrafficChunk(2, MapWriter::TmcChunkPayload(2, 13, 1, {{101, 1, 0, 0}}));
    // Provider only: the country and tile of the header before stay.
    Bytes providerOnly = MapWriter::TrafficChunk(CTrafficParser::ChunkHeader, {4, 'G', 'E', 'W', 'I'});
    // Four equal chunks under changing headers. The first has no country yet and is dropped. A
    // provider name that is not known does not void its header: the country and tile are taken and
    // the provider set before stays, as the third record shows.
    const Parsed parsed =
        Parse(Join({tmc, Header("HERE", "deu", 7), tmc, providerOnly, tmc, Header("here", "aut", 9), tmc}));
    EXPECT_EQ(parsed.dropped, 1u);  // the chunk before any country
    ASSERT_EQ(parsed.records.size(), 3u);
    const auto first = As<Traffic::CTmcMessage>(parsed.records, 0);
    const auto second = As<Traffic::CTmcMessage>(parsed.records, 1);
    const auto third = As<Traffic::CTmcMessage>(parsed.records, 2);
    EXPECT_EQ(first->m_eProvider, Traffic::ProviderHere);
    EXPECT_EQ(second->m_eProvider, Traffic::ProviderGewi);
    EXPECT_EQ(second->GetTileId(), Traffic::TileId(7, kGermany));
    EXPECT_EQ(third->m_eProvider, Traffic::ProviderGewi);  // "here" is no provider name
    EXPECT_EQ(third->GetTileId(), Traffic::TileId(9, Library::CIso("aut")));
}

TEST(TrafficParserTest, RecordsCarryTheAppTimeOfTheirParseWhateverTheHostZone)
{
    MapWriter::TrafficOpenLRRecord openLR;
    openLR.event = 101;
    openLR.reference = {0x0B, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MapWriter::TrafficGeoRecord geo;
    geo.event = 101;
    geo.points = {{100000, 4100000}, {100010, 4099990}};
    const Bytes data = Join({Header(), MapWriter::TrafficChunk(2, MapWriter::TmcChunkPayload(2, 13, 1, {{101, 12345}})),
                             MapWriter::TrafficChunk(6, MapWriter::OpenLRChunkPayload(6, {openLR})),
                             MapWriter::TrafficChunk(9, MapWriter::GeoChunkPayload(9, {geo}))});
    // The tick is read on both sides of the parse, and each record's stamp must lie between the
    // two. The bounds are inclusive because the clock may not move in between.
    const uint32_t before = CLowTime::TimeGetTickApp();
    const Parsed parsed = Parse(data);
    const uint32_t after = CLowTime::TimeGetTickApp();
    ASSERT_EQ(parsed.records.size(), 3u);
    const auto tmc = As<Traffic::CTmcMessage>(parsed.records, 0);
    ASSERT_TRUE(tmc);
    const auto reference = As<Traffic::COpenLRData>(parsed.records, 1);
    // The geo record is also reached as COpenLRData, so the cast succeeds only while the geo
    // classes derive from it.
    const auto coordinates = As<Traffic::COpenLRData>(parsed.records, 2);
    ASSERT_TRUE(reference && coordinates);
    for (const uint32_t tick : {tmc->m_nUpdateTick, reference->GetUpdateTimeStamp(), coordinates->GetUpdateTimeStamp()})
    {
        EXPECT_GE(tick, before);
        EXPECT_LE(tick, after);
    }
}

TEST(TrafficParserTest, NothingToParseGivesNoRecords)
{
    EXPECT_TRUE(Parse({}).records.empty());
    EXPECT_TRUE(Parse(Header()).records.empty());
    // A negative length counts as no data. This call also uses the form without counts.
    EXPECT_TRUE(CTrafficParser().ParseTraffic("x", -1).empty());
}

TEST(TrafficParserTest, UnknownChunksAreSkippedByTheirLength)
{
    const Bytes tmc = MapWriter::TrafficChunk(2, MapWriter::TmcChunkPayload(2, 13, 1, {{101, 1, 0, 0}}));
    // Types 0 and 20 are passed over by 3 and 9 bytes, and the known chunk after each is still
    // read. Skipping a type that is not known is no loss, so dropped stays 0.
    const Parsed parsed = Parse(
        Join({Header(), MapWriter::TrafficChunk(0, {1, 2, 3}), tmc, MapWriter::TrafficChunk(20, Bytes(9, 0xFF)), tmc}));
    EXPECT_EQ(parsed.records.size(), 2u);
    EXPECT_EQ(parsed.dropped, 0u);
}

TEST(TrafficParserTest, BadRecordsAreDroppedAndCounted)
{
    MapWriter::TrafficOpenLRRecord good;
    good.event = 101;
    good.reference = {0x0B, 1, 2};
    MapWriter::TrafficOpenLRRecord empty = good;
    empty.reference.clear();
    MapWriter::TrafficOpenLRRecord noPolyline = good;  // a point count of 0
    MapWriter::TrafficOpenLRRecord badStyle = good;
    // Four points that are valid under a road class of 10 that is not, so that the style fails
    // while the polyline can still be read.
    badStyle.polyline = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    badStyle.roadClass = 10;

    // A record with an empty reference is dropped alone: the parser still finds the start of the
    // good one after it in the same chunk.
    const Parsed skipped =
        Parse(Join({Header(), MapWriter::TrafficChunk(6, MapWriter::OpenLRChunkPayload(6, {empty, good}))}));
    EXPECT_EQ(skipped.records.size(), 1u);
    EXPECT_EQ(skipped.dropped, 1u);

    // Both records survive. The bad style adds one to dropped and leaves the road class at its
    // default of 9; a polyline of no points is accepted as empty and adds nothing.
    const Parsed polylines =
        Parse(Join({Header(), MapWriter::TrafficChunk(19, MapWriter::OpenLRChunkPayload(19, {badStyle})),
                    MapWriter::TrafficChunk(19, MapWriter::OpenLRChunkPayload(19, {noPolyline}))}));
    ASSERT_EQ(polylines.records.size(), 2u);
    const auto styled = As<Traffic::COpenLRTMCEventWithDelayAndExpirationAndPolyline>(polylines.records, 0);
    const auto bare = As<Traffic::COpenLRTMCEventWithDelayAndExpirationAndPolyline>(polylines.records, 1);
    ASSERT_TRUE(styled && bare);
    EXPECT_EQ(styled->GetCoordinates().size(), 4u);
    EXPECT_EQ(styled->GetStyle().m_nRoadClassDetail, 9u);  // ignored as a whole
    EXPECT_TRUE(bare->GetCoordinates().empty());
    EXPECT_EQ(polylines.dropped, 1u);
}

TEST(TrafficParserTest, CutOffDataEndsTheParseWithTheRecordsBefore)
{
    const Bytes whole = Join(
        {Header(),
         MapWriter::TrafficChunk(3, MapWriter::TmcChunkPayload(3, 13, 1, {{101, 1, 0, 0, 10}, {102, 2, 0, 0, 20}}))});
    // Tries every prefix, from no bytes to one byte short. Some of them hold the first record
    // completely, yet no record comes out: a chunk is taken whole or not at all.
    for (size_t size = 0; size < whole.size(); ++size)
    {
        SCOPED_TRACE(size);
        const Parsed parsed = Parse(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        EXPECT_TRUE(parsed.records.empty());
    }
    // A chunk whose length runs past the data.
    Bytes longer = whole;
    // The chunk begins right after the header, hence the offset. The changed byte makes the length
    // at least 0x7F0000, or 8323072 bytes, far more than the data holds.
    longer[Header().size() + 2] = 0x7F;  // bits 16-23 of the TMC chunk's length
    const Parsed parsed = Parse(longer);
    EXPECT_TRUE(parsed.records.empty());
    // The chunk holds two records but counts as one loss, since it is given up before its records
    // are read.
    EXPECT_EQ(parsed.dropped, 1u);
}

TEST(TrafficParserTest, ABadCountryCodeDropsTheRecordsUpToTheNextGoodHeader)
{
    const Bytes tmc = MapWriter::TrafficChunk(2, MapWriter::TmcChunkPayload(2, 13, 1, {{101, 1, 0, 0}}));
    Parsed parsed;
    // After a bad header the country set before it must not go on, or the records would be tagged
    // with the wrong one. So the chunks after "d?u" and "de" are dropped with their headers, and
    // the first and last chunks remain. A bad code must not surface as an exception either.
    ASSERT_NO_THROW(parsed = Parse(Join({Header(), tmc, Header("HERE", "d?u", 8), tmc, Header("HERE", "de", 8), tmc,
                                         Header("HERE", "aut", 9), tmc})));
    ASSERT_EQ(parsed.records.size(), 2u);
    EXPECT_EQ(parsed.records[1]->GetIso(), Library::CIso("aut"));
    EXPECT_EQ(parsed.dropped, 4u);  // two headers, two chunks
}

// The cursor is built from pointers into the bytes, which must outlive it; a braced list in the
// call lives until the call returns.
bool ParsePolyline(const Bytes& bytes, Points& points, bool varint)
{
    Traffic::CByteCursor cursor(bytes.data(), bytes.data() + bytes.size());
    return CTrafficParser::ParsePolyline(cursor, points, varint);
}

TEST(TrafficParserTest, VarintPolylinesAreSignExtendedAndBounded)
{
    Points points;
    // The first byte is the count, then y comes before x. 0x7F has all seven bits set and extends
    // to -1, so the first point is (1, -1). The steps 0x01 and 0x7F add 1 to y and take 1 from x,
    // which gives (0, 0). The four bytes left over are not read as points.
    ASSERT_TRUE(ParsePolyline({0x02, 0x7F, 0x01, 0x01, 0x7F, 0, 0, 0, 0}, points, true));
    EXPECT_EQ(points, (Points{{1, -1}, {0, 0}}));

    points.clear();
    // A count of 0 is refused in this encoding, while the byte encoding below accepts it as an
    // empty polyline.
    EXPECT_FALSE(ParsePolyline({0x00, 1, 1, 1, 1, 1, 1, 1, 1}, points, true));
    // Longer than five bytes: not a 32-bit number.
    EXPECT_FALSE(ParsePolyline({0x01, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x01, 0, 0}, points, true));
    // A delta that takes a coordinate past 32 bits.
    Bytes overflow = MapWriter::VarintPolyline({{0, 0x7FFFFFF0}});
    // Raises the count to 2 for a point appended by hand, y step first. 0x7FFFFFF0 twice is
    // 4294967264, above the 2147483647 that a signed 32-bit coordinate can hold.
    overflow[0] = 2;
    MapWriter::AppendVarint(overflow, 0x7FFFFFF0);
    MapWriter::AppendVarint(overflow, 0);
    EXPECT_FALSE(ParsePolyline(overflow, points, true));
}

TEST(TrafficParserTest, BytePolylinesStopAtTheirCount)
{
    Points points;
    const Bytes three = MapWriter::BytePolyline(0, {{10, 20}, {11, 21}, {9, 19}});
    // Two leading bytes, eight for the first point and two for each of the two further points, 14
    // in all.
    EXPECT_EQ(three.size(), 2u + 8u + 2u * 2u);
    ASSERT_TRUE(ParsePolyline(three, points, false));
    EXPECT_EQ(points, (Points{{10, 20}, {11, 21}, {9, 19}}));

    points.clear();
    Bytes first = three;
    // The second byte is the count. With 1 in it the parser stops after the first point, though
    // the bytes of two more follow.
    first[1] = 1;
    ASSERT_TRUE(ParsePolyline(first, points, false));
    EXPECT_EQ(points, (Points{{10, 20}}));

    points.clear();
    // 4 lies past the encodings 0 to 3 and is refused even though a count and a full point follow.
    EXPECT_FALSE(ParsePolyline({4, 1, 0, 0, 0, 0, 0, 0, 0, 0}, points, false));
    EXPECT_TRUE(ParsePolyline({0, 0}, points, false));
    EXPECT_TRUE(points.empty());
}

TEST(TrafficParserTest, JamBytesAndSpeedsMapToTheirCodes)
{
    EXPECT_EQ(CTrafficParser::GetJamFactor(3), Traffic::JamClosed);
    EXPECT_EQ(CTrafficParser::GetJamFactor(-1), Traffic::JamUnknown);
    // Values just outside the known range on both sides, and the largest signed byte, all fall
    // back to JamUnknown instead of becoming an enum value without a name.
    for (const signed char bad : {4, 127, -2})
        EXPECT_EQ(CTrafficParser::GetJamFactor(bad), Traffic::JamUnknown);
    // The pairs sit on both sides of the steps: 14 and 15, 24 and 25, 44 and 45, 64 and 65, 74 and
    // 75 give different codes. From 75 up the code stays 124.
    const std::pair<int, uint16_t> speeds[] = {{0, 70},  {14, 70}, {15, 71}, {24, 71}, {25, 72},  {44, 73},
                                               {45, 74}, {64, 75}, {65, 76}, {74, 76}, {75, 124}, {255, 124}};
    for (const auto& [speed, code] : speeds)
        EXPECT_EQ(CTrafficParser::GetTMCEventCode(speed), code) << speed;
}
}  // namespace

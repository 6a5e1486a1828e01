/*
 * Decodes location references on a small drawn map and compares the roads found with the roads
 * drawn. Most tests encode points taken along a path of the picture, wrap the bytes in a traffic
 * record and pass it to the fixture, which flattens the resulting location into names, offsets and
 * a status code. A failed decode shows up either as a location carrying a code or as no location
 * at all, and the tests tell these two apart. The last test drives the decoder directly, preparing
 * first and decoding second, because it also reads the decoder's counters.
 */
#include "Traffic/Source/OpenLR/Decoder/OpenLRDecoder.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Traffic/Support/PictureReferences.h"
#include "Traffic/Support/TrafficMapFixture.h"
#include "Traffic/Source/Struct/GeoCoordinatesData.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using namespace std::chrono_literals;
using MorvaTest::BuiltMaps::MapPicture;
using OpenLR::CAbstractLocation;
using OpenLR::OpenLRDecoder;

// Local roads, all two-way but DE, which is one-way eastwards; one column is 10 m, one row 20 m:
//
//   A-----B-----C-----F
//         |     |
//         |     |
//         D->---E
const MapPicture kPicture{.picture = R"(
A-----B-----C-----F
      |     |
      |     |
      D->---E
)", .names = {}, .classes = {}, .bans = {}};

// Plain copy of what the tests compare. A null code alone does not prove success, since it is also
// what a missing location leaves behind; the road list has to be checked with it.
struct Decoded
{
    const OpenLR::CStatusCode* code = nullptr;
    std::vector<std::string> roads;
    double positive = 0;
    double negative = 0;
};

class OpenLRDecoderTest : public MorvaTest::TrafficMapFixture
{
protected:
    // The base fixture has to be set up before the map is loaded into it. The map itself already
    // exists, as it is built while the fixture object is constructed.
    void SetUp() override
    {
        MorvaTest::TrafficMapFixture::SetUp();
        Load(m_map);
    }

    Decoded DecodeRecord(const Traffic::COpenLRData::Ptr& record)
    {
        const std::shared_ptr<const CAbstractLocation> location = DecodeLocation(record);
        if (!location)
            return {};
        Decoded result;
        result.code = location->GetReturnCode();
        std::vector<std::shared_ptr<MapReader::IRoadExtended>> roads;
        for (const OpenLR::CAbstractOpenLRLine::Ptr& line : location->GetLocationLines())
            roads.push_back(line->GetRoadData());
        // Names follow the order of the location's lines, so comparing the lists checks the order
        // of travel too.
        result.roads = MorvaTest::NamesOf(m_map, roads);
        // Only a line location has offsets. For any other kind the cast gives null and both
        // offsets stay 0.
        if (const auto* line = dynamic_cast<const OpenLR::CLineLocation*>(location.get()))
        {
            result.positive = line->GetPositiveOffset();
            result.negative = line->GetNegativeOffset();
        }
        return result;
    }

    Decoded Decode(const MapWriter::Bytes& bytes)
    {
        return DecodeRecord(std::make_shared<Traffic::COpenLRTMCEvent>(
            std::vector<uint8_t>(bytes.begin(), bytes.end()), Library::CIso("deu"), Traffic::TileId(1, Library::CIso("deu")),
            Traffic::ProviderMorva, 101, 0));
    }

    const MorvaTest::BuiltMaps::PictureMap m_map = MorvaTest::BuiltMaps::BuildPictureMap(kPicture);
};

TEST_F(OpenLRDecoderTest, ReferencesAlongPathsDecodeToTheirRoads)
{
    // The letters in points are the junctions of the path that become reference points; the
    // decoder has to find the roads between them itself. A road keeps one name whichever way it is
    // driven, so F to C is still CF. In the last case A to C directly is 120 m and the drawn path
    // 240 m, so it is the middle point D that forces the detour.
    const struct
    {
        const char* path;
        const char* points;
        std::vector<std::string> roads;
    } cases[] = {
        {"ABCF", "AF", {"AB", "BC", "CF"}},
        {"ABC", "AC", {"AB", "BC"}},
        {"FCB", "FB", {"CF", "BC"}},
        {"ABDEC", "ADC", {"AB", "BD", "DE", "CE"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        const Decoded decoded = Decode(MapWriter::EncodeLineLocation(MorvaTest::PointsAlong(kPicture, c.path, c.points)));
        EXPECT_EQ(decoded.code, nullptr);
        EXPECT_EQ(decoded.roads, c.roads);
    }
}

TEST_F(OpenLRDecoderTest, OffsetsCutWholeLinesAndKeepTheRest)
{
    // 180 m from A to F; a positive offset of half the leg (bucket 128: 50.2 %) cuts AB (60 m) and keeps about
    // 30 m of BC as the remaining offset.
    MapWriter::OpenLROffsets offsets;
    offsets.positiveFlag = true;
    offsets.positive = 128;
    const Decoded decoded =
        Decode(MapWriter::EncodeLineLocation(MorvaTest::PointsAlong(kPicture, "ABCF", "AF"), offsets));
    ASSERT_EQ(decoded.code, nullptr);
    EXPECT_EQ(decoded.roads, (std::vector<std::string>{"BC", "CF"}));
    // 50.2 % of 180 m is about 90.4 m, and taking off the 60 m of AB leaves 30.4 m. That is less
    // than the 60 m of BC, so BC stays in the list.
    EXPECT_NEAR(decoded.positive, 30.4, 2.0);
    EXPECT_LT(decoded.negative, 10.0);  // F's projection onto CF, within the coordinates' rounding
}

TEST_F(OpenLRDecoderTest, APathAgainstAOneWayRoadIsNotDecoded)
{
    // E to D runs against DE's one way: no route joins E's candidates to D's.
    const Decoded decoded = Decode(MapWriter::EncodeLineLocation(MorvaTest::PointsAlong(kPicture, "FCEDBA", "FCDA")));
    // A reference that parses but cannot be routed still gives a location, and that location
    // carries the reason. The assertion also guards the dereference below.
    ASSERT_NE(decoded.code, nullptr);
    EXPECT_EQ(decoded.code->GetID(), OpenLR::CDecoderReturnCode::NoRouteFound.GetID());
}

TEST_F(OpenLRDecoderTest, RefusedBytesGiveAnInvalidLocationWithTheReason)
{
    const MapWriter::Bytes good = MapWriter::EncodeLineLocation(MorvaTest::PointsAlong(kPicture, "ABC", "AC"));
    // One reference is a valid one short of its last byte; the other two are a first byte followed
    // by zeros. All three must end in the same code, with no roads.
    for (const MapWriter::Bytes& bytes :
         {MapWriter::Bytes(good.begin(), good.end() - 1), MapWriter::Bytes{0x0B, 0, 0, 0, 0, 0, 0, 0, 0},
          MapWriter::Bytes{0x2B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
    {
        const Decoded decoded = Decode(bytes);
        ASSERT_NE(decoded.code, nullptr);
        EXPECT_EQ(decoded.code->GetID(), OpenLR::CDecoderReturnCode::InvalidLocationReferenceData.GetID());
        EXPECT_TRUE(decoded.roads.empty());
    }
}

TEST_F(OpenLRDecoderTest, GeoCoordinatesDecodeWithoutRoadClasses)
{
    const MapWriter::OpenLRPoint a = MorvaTest::At(kPicture, 'A');
    const MapWriter::OpenLRPoint c = MorvaTest::At(kPicture, 'C');
    // The record holds bare positions and nothing else about the roads. B is not among them, so AB
    // and BC have to come from the route between A and C.
    const Decoded decoded = DecodeRecord(std::make_shared<Traffic::CGeoCoordinatesTMCEvent>(
        std::vector<Library::LONGPOSITION>{{a.longitude, a.latitude}, {c.longitude, c.latitude}}, Library::CIso("deu"),
        Traffic::TileId(1, Library::CIso("deu")), Traffic::ProviderMorva, 101, 0));
    EXPECT_EQ(decoded.code, nullptr);
    EXPECT_EQ(decoded.roads, (std::vector<std::string>{"AB", "BC"}));
}

TEST_F(OpenLRDecoderTest, RecordsWithoutMapOrWithOnePositionAreSkippedAndCounted)
{
    // Built here and not through the fixture's helper, so that the counters read at the end belong
    // to these two records alone.
    const OpenLRDecoder decoder(m_manager->Facade(), *m_manager, {m_properties, m_trafficPool, m_commonPool});
    const MapWriter::Bytes bytes = MapWriter::EncodeLineLocation(MorvaTest::PointsAlong(kPicture, "ABC", "AC"));
    // The first record is a good reference, but for a country other than the one the other tests
    // use for this map. The second has the right country but a single position, which spans no
    // path.
    const std::vector<Traffic::COpenLRData::Ptr> records{
        std::make_shared<Traffic::COpenLRTMCEvent>(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                                   Library::CIso("fra"), Traffic::TileId(1, Library::CIso("fra")),
                                                   Traffic::ProviderMorva, 101, 0),
        std::make_shared<Traffic::CGeoCoordinatesTMCEvent>(std::vector<Library::LONGPOSITION>{{742000, 4374000}},
                                                           Library::CIso("deu"), Traffic::TileId(1, Library::CIso("deu")),
                                                           Traffic::ProviderMorva, 101, 0)};
    Library::CFuture<std::vector<OpenLRDecoder::OpenLRPreparedData>> prepared = decoder.DecodePrepare(records);
    ASSERT_EQ(prepared.WaitFor(10s), Library::EFutureStatus::Ready);
    for (const OpenLRDecoder::OpenLRPreparedData& item : prepared.GetValue())
    {
        // Preparation does not fail for a skipped record: it yields an item without a raw
        // reference, and decoding that item gives a null location, not one with a status code.
        EXPECT_EQ(item.m_pRawLocRef, nullptr);
        Library::CFuture<OpenLR::CLocation::Ptr> decoded = decoder.Decode(item);
        ASSERT_EQ(decoded.WaitFor(10s), Library::EFutureStatus::Ready);
        EXPECT_EQ(decoded.GetValue(), nullptr);
    }
    // One count each shows that the two records were skipped for different reasons. It also covers
    // the loop above, which would pass unnoticed if no items came back.
    EXPECT_EQ(decoder.GetStatistics().m_nNoMap, 1u);
    EXPECT_EQ(decoder.GetStatistics().m_nTooFewPoints, 1u);
}
}  // namespace

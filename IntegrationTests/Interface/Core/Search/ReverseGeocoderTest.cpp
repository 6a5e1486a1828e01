// The public reverse geocoder over the built maps of Data/osm: one answer per request on the main thread, by its
// coordinate, and its addresses against the host's reverse command at the same points.
#include "Interface/Core/Search/HostAnswers.h"
#include "Interface/Core/Search/ReverseRecorder.h"

#include "Core/Search/ReverseGeocoder.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Log/CLogCapture.h"
#include "Support/RoadReference/OsmRoads.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{
using Morva::Position::GeoCoordinates;
using Morva::Search::ReverseSearchResult;

// On Boulevard Albert 1er by the harbour, and out at sea.
const GeoCoordinates kHarbour(43.7384, 7.4246);
const GeoCoordinates kSea(43.70000, 7.50000);

bool WaitFor(const InterfaceTest::ReverseRecorder& answers, size_t count)
{
    return Dispatch::RunMainQueueUntil([&] { return answers.Count() >= count; }, std::chrono::seconds(60));
}

class ReverseGeocoderTest : public MorvaTest::MonacoEngineFixture
{
protected:
    ReverseGeocoderTest() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}

    // The one answer to a request of the coordinate.
    InterfaceTest::ReverseRecorder::Answer Ask(const GeoCoordinates& coordinate)
    {
        const size_t before = m_answers.Count();
        m_reverse.Search(coordinate);
        EXPECT_TRUE(WaitFor(m_answers, before + 1));
        const std::vector<InterfaceTest::ReverseRecorder::Answer> answers = m_answers.Of(coordinate);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? InterfaceTest::ReverseRecorder::Answer{} : answers.back();
    }

    Morva::Search::ReverseGeocoder& m_reverse = *Morva::Search::ReverseGeocoder::SharedReverseGeocoder();
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    InterfaceTest::ReverseRecorder m_answers{m_reverse};
};

TEST_F(ReverseGeocoderTest, AnAddressIsTheRoadAtTheCoordinate)
{
    const auto answer = Ask(kHarbour);
    ASSERT_EQ(answer.results.size(), 1u);
    const ReverseSearchResult& result = *answer.results[0];
    EXPECT_EQ(result.countryIso, "mc");
    EXPECT_FALSE(result.street.empty());
    // The built maps hold no time zones: their roads are in UTC.
    EXPECT_EQ(result.timezone, 0);
    EXPECT_GE(result.distance, 0);
    EXPECT_LT(result.distance, 500);
    EXPECT_FALSE(result.coordinate != kHarbour);
    ASSERT_TRUE(result.boundingBox.IsValid());
    for (const GeoCoordinates& corner : {result.boundingBox.topLeft, result.boundingBox.topRight,
                                         result.boundingBox.bottomLeft, result.boundingBox.bottomRight})
    {
        EXPECT_DOUBLE_EQ(corner.latitude, kHarbour.latitude);
        EXPECT_DOUBLE_EQ(corner.longitude, kHarbour.longitude);
    }
    const MapReader::CObjectId road =
        MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(result.objectId.bytes));
    ASSERT_TRUE(road.IsValid());
    EXPECT_EQ(road.GetType(), MapReader::EIdType::Road);
}

// Nothing there, or a coordinate that is none: an empty answer, and nothing logged.
TEST_F(ReverseGeocoderTest, NoRoadGivesAnEmptyAnswer)
{
    CLogCapture log;
    for (const GeoCoordinates& nowhere : {kSea, GeoCoordinates(95.0, 7.0), GeoCoordinates()})
    {
        SCOPED_TRACE(nowhere.latitude);
        EXPECT_TRUE(Ask(nowhere).results.empty());
    }
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("Reverse geocoding failed"), std::string::npos) << line;
}

TEST_F(ReverseGeocoderTest, RequestsInARowAreEachAnsweredWithTheirCoordinate)
{
    m_reverse.Search(kHarbour);
    m_reverse.Search(kSea);
    // Nothing arrives inside the call: the answers come on later turns of the main queue.
    EXPECT_EQ(m_answers.Count(), 0u);
    ASSERT_TRUE(WaitFor(m_answers, 2));
    EXPECT_EQ(m_answers.Of(kHarbour).size(), 1u);
    ASSERT_EQ(m_answers.Of(kSea).size(), 1u);
    EXPECT_TRUE(m_answers.Of(kSea)[0].results.empty());
}

class ReverseGeocoderWithoutSearchTest : public MorvaTest::MonacoEngineFixture
{
protected:
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
};

// An engine made without its search module cannot answer: the failure is logged and the answer is empty.
TEST_F(ReverseGeocoderWithoutSearchTest, AFailedSearchIsLoggedAndAnsweredEmpty)
{
    CLogCapture log;
    Morva::Search::ReverseGeocoder& reverse = *Morva::Search::ReverseGeocoder::SharedReverseGeocoder();
    InterfaceTest::ReverseRecorder answers(reverse);
    const GeoCoordinates somewhere(12.345678, 7.5);
    reverse.Search(somewhere);
    ASSERT_TRUE(WaitFor(answers, 1));
    ASSERT_EQ(answers.Of(somewhere).size(), 1u);
    EXPECT_TRUE(answers.Of(somewhere)[0].results.empty());
    const std::vector<std::string> lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "E Reverse geocoding failed at coordinate 12.3457 7.5"),
              lines.end())
        << ::testing::PrintToString(lines);
}

// Seeded points a few metres off the named streets of each extract's own OpenStreetMap data: the public answer is
// the host's road, at the host's distance, with the host's street, city and one of the host's house numbers.
TEST_F(ReverseGeocoderTest, AddressesAreTheHostsOnEveryExtract)
{
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kEveryBuiltExtract)
    {
        SCOPED_TRACE(extract.name);
        if (std::string(extract.code) != "mco")
            LoadExtractMap(extract);
        const MorvaTest::TempFolder data;
        MorvaTest::CopyBuiltMaps(extract, std::filesystem::path(data.Path()) / "maps");
        const MorvaTest::RoadReference::OsmRoadNames names =
            MorvaTest::RoadReference::ReadOsmRoadNames(MorvaTest::ExtractFile(extract).string());
        ASSERT_FALSE(names.lines.empty());
        std::mt19937 random(118);
        size_t found = 0;
        for (int pick = 0; pick < 3; ++pick)
        {
            auto street = names.lines.begin();
            std::advance(street, random() % names.lines.size());
            const std::vector<Library::LONGPOSITION>& line = street->second[random() % street->second.size()];
            const Library::LONGPOSITION node = line[random() % line.size()];
            const GeoCoordinates at((node.lY + 5) / 1e5, (node.lX + 5) / 1e5);
            SCOPED_TRACE(street->first + " at " + std::to_string(at.latitude) + ", " + std::to_string(at.longitude));
            const InterfaceTest::HostReverse host = InterfaceTest::RunHostReverse(data, at);
            const auto answer = Ask(at);
            if (!host.found)
            {
                EXPECT_TRUE(answer.results.empty()) << host.output;
                continue;
            }
            ASSERT_EQ(answer.results.size(), 1u) << host.output;
            ++found;
            const ReverseSearchResult& result = *answer.results[0];
            SCOPED_TRACE("public: street \"" + result.street + "\", city \"" + result.city + "\", number \"" +
                         result.houseNumber + "\", built-up area \"" + result.builtUpArea + "\"");
            EXPECT_NEAR(result.distance, host.metres, 1.0) << host.output;
            EXPECT_TRUE(host.mainText.starts_with(result.street)) << host.output;
            EXPECT_TRUE(host.mainText.ends_with(result.city)) << host.output;
            // The host names house numbers only with their street.
            if (!result.street.empty() && !result.houseNumber.empty())
                EXPECT_TRUE(host.mainText.find(" " + result.houseNumber + "/") != std::string::npos ||
                            host.mainText.find("/" + result.houseNumber + ",") != std::string::npos ||
                            host.mainText.ends_with("/" + result.houseNumber))
                    << host.output;
            EXPECT_FALSE(result.countryIso.empty());
        }
        EXPECT_GT(found, 0u);
    }
}
}  // namespace

/*
 * Checks that routing settings survive the way to JSON and back, and how odd or broken documents
 * are treated. Reading returns a future, which is expected to be ready at once here; the fixture's
 * helpers take either the settings or the error text out of it. Scalars are converted leniently,
 * while bad IDs, bad country codes and missing lists fail the whole read. The writing tests look
 * at the JSON itself, since a round trip alone would not reveal a changed format.
 */
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectIdStream.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/Environment/ScopedLocale.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
using Routing::CRoutingSettings;

Root::JSONObject Parsed(const std::string& text)
{
    Root::JSONObject json;
    // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(json.Load(text.c_str())) << text;
    return json;
}

// Settings read over a map manager without maps: an avoided road is looked up in no map.
class CRoutingSettingsJson : public MorvaTest::MapManagerFixture
{
protected:
    CRoutingSettings Read(const std::string& text) const
    {
        Root::JSONObject json = Parsed(text);
        auto future = CRoutingSettings::DeserializeFromJson(json, m_manager->Facade());
        // Nothing here waits or runs a task loop, so the result has to be there when the call
        // returns.
        EXPECT_TRUE(future.IsReady());
        return future.GetValue();
    }

    // The error the document fails with.
    std::string ReadError(const std::string& text) const
    {
        Root::JSONObject json = Parsed(text);
        auto future = CRoutingSettings::DeserializeFromJson(json, m_manager->Facade());
        EXPECT_TRUE(future.IsReady());
        try
        {
            // Rethrows the error stored in the future, which turns a failed read into text that
            // can be compared.
            future.CheckFutureState();
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
        // Marks a read that did not fail; it matches none of the expected errors, so the
        // comparison then reports it.
        return "read";
    }
};

// Settings for the round trip, with a value in each kind of member: enums, numbers, switches,
// tables, a map, a set and the turn preference. The fractions 0.25 and 0.125 are exact in binary
// and fit into six decimals, so they can be compared without a tolerance.
CRoutingSettings Sample()
{
    CRoutingSettings settings(false);
    settings.m_eRouteComputeType = Routing::Shortest;
    settings.m_eVehicle = Routing::DeliveryTruck;
    settings.m_eService = Routing::Google;
    // Above 2147483647, so it would not survive a conversion through a signed 32-bit integer.
    settings.m_nRecomputeDistance = 4000000000u;
    settings.m_cbVehicleMaxSpeed = 120;
    settings.m_bTruckInMap = true;
    settings.m_bArriveInDrivingSide = false;
    settings.m_bAvoidFerries = true;
    settings.m_arrDimensionalRestrictions[Routing::Height] = 4000;
    settings.m_lpTruckParams[17] = 0.25;
    settings.m_mapCountryAvoids[Library::CIso("aut01")] = {Routing::CAvoids::tolls, Routing::CAvoids::ferries};
    settings.m_setAlternativeChoices = {Routing::ERouteAlternativeType::Fastest};
    settings.m_turnPreference.m_preference = Routing::CrossoverLineTurn;
    settings.m_turnPreference.m_penalty = 0.125;
    return settings;
}

TEST_F(CRoutingSettingsJson, WrittenSettingsReadBack)
{
    // German formatting uses a decimal comma. The text must keep the point under such a locale,
    // and reading must not stop at it, or 0.125 would come back as 0.
    for (const char* locale : {"", "de_DE.UTF-8"})
    {
        SCOPED_TRACE(locale);
        const MorvaTest::ScopedLocale scoped(locale);
        Root::JSONObject json;
        Sample().SerializeToJson(json);
        const std::string text = json.ToCString().GetBuffer();
        EXPECT_NE(text.find(R"("penalty" : "0.125000")"), std::string::npos);
        // The letters fill the low bytes, first letter lowest, and the number goes into the
        // fourth: 7632225 for aut plus 1 * 16777216 gives 24409441.
        EXPECT_NE(text.find(R"("iso" : "24409441")"), std::string::npos);  // aut01, packed

        const CRoutingSettings read = Read(text);
        // Built afresh rather than taken from the JSON, so the comparison is with what was meant
        // to be written.
        const CRoutingSettings sample = Sample();
        EXPECT_EQ(read.m_eRouteComputeType, sample.m_eRouteComputeType);
        EXPECT_EQ(read.m_eVehicle, sample.m_eVehicle);
        EXPECT_EQ(read.m_eService, sample.m_eService);
        EXPECT_EQ(read.m_nRecomputeDistance, sample.m_nRecomputeDistance);
        EXPECT_EQ(read.m_cbVehicleMaxSpeed, 120);
        EXPECT_TRUE(read.m_bTruckInMap);
        EXPECT_FALSE(read.m_bArriveInDrivingSide);
        EXPECT_TRUE(read.m_bAvoidFerries);
        EXPECT_EQ(read.m_arrDimensionalRestrictions[Routing::Height], 4000u);
        EXPECT_EQ(read.m_lpTruckParams[17], 0.25);
        EXPECT_EQ(read.m_mapCountryAvoids.at(Library::CIso("aut01")), sample.m_mapCountryAvoids.at(Library::CIso("aut01")));
        EXPECT_TRUE(read.m_setAlternativeChoices.contains(Routing::ERouteAlternativeType::Fastest));
        EXPECT_TRUE(read.m_turnPreference == sample.m_turnPreference);
    }
}

// Each avoided road is written as the bytes of its road id, one entry a byte.
TEST_F(CRoutingSettingsJson, ARoadAvoidIsWrittenAsTheBytesOfItsRoad)
{
    CGraphElement road;
    road.m_nRoadOffset = 4711;
    road.SetIso(Library::CIso("deu"));
    CRoutingSettings settings(false);
    settings.m_mapRoadAvoids[Library::CIso("deu")].push_back(road);
    Root::JSONObject json;
    settings.SerializeToJson(json);

    // The expected bytes come from the road's own id, so the test holds no copy of the id's
    // layout.
    const MapReader::CObjectId::CStream stream = road.GetRoadId().Serialize();
    const auto& written = json["roadAvoids"][0ul]["isoRoads"][0ul]["elementIDData"].GetArray();
    // Has to be fatal: with differing sizes the loop below could index past the end of the stream.
    ASSERT_EQ(written.size(), stream.GetBytes().size());
    for (size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ((*written[i])["dataPart"].GetValueAsInt(), stream.GetBytes()[i]) << i;
}

TEST_F(CRoutingSettingsJson, AnEmptyObjectZeroesTheScalarsAndKeepsTheDefaultTables)
{
    CLogCapture log;
    // Missing scalars become 0 or false and do not fall back to the defaults, whereas the
    // restriction table and the turn preference keep theirs. The missing data is logged once for
    // the document, not once for each key.
    const CRoutingSettings read = Read("{}");
    EXPECT_EQ(read.m_eVehicle, Routing::ERouteVehicle(0));
    EXPECT_FALSE(read.m_bCanUseTraffic);
    EXPECT_EQ(read.m_arrDimensionalRestrictions, CRoutingSettings::GetDefaultSettings().m_arrDimensionalRestrictions);
    EXPECT_EQ(read.m_turnPreference.GetPreference(), Routing::AdjacentRoadTurn);
    EXPECT_DOUBLE_EQ(read.m_turnPreference.m_penalty, 0.008);
    EXPECT_EQ(log.CountContaining("De-serialization data are missing!"), 1u);
}

TEST_F(CRoutingSettingsJson, ScalarsConvertAsTheirTextSays)
{
    // Numbers may come as text: a 0x prefix means hexadecimal, and parsing stops at the first
    // character that does not fit, so 12abc gives 12. The speed keeps its low eight bits: 300 -
    // 256 = 44. Arrays, objects, null and missing keys give 0. A switch is on for a JSON true or
    // for that word in capitals, but neither the number 1 nor the text 1 turns it on.
    const struct
    {
        const char* document;
        uint32_t recomputeDistance;
        uint8_t maxSpeed;
        bool truckInMap;
    } cases[] = {
        {R"({"recomputeDistance": "0x10", "vehicleMaxSpeed": "300", "isTruckInMap": "1"})", 16, 44, false},
        {R"({"recomputeDistance": "12abc", "vehicleMaxSpeed": 90, "isTruckInMap": true})", 12, 90, true},
        {R"({"recomputeDistance": [1], "vehicleMaxSpeed": {"a": 1}, "isTruckInMap": "TRUE"})", 0, 0, true},
        {R"({"recomputeDistance": null, "isTruckInMap": 1})", 0, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.document);
        const CRoutingSettings read = Read(c.document);
        EXPECT_EQ(read.m_nRecomputeDistance, c.recomputeDistance);
        EXPECT_EQ(read.m_cbVehicleMaxSpeed, c.maxSpeed);
        EXPECT_EQ(read.m_bTruckInMap, c.truckInMap);
    }
}

TEST_F(CRoutingSettingsJson, CountryCodesUnpackAndTheFirstEntryOfACountryWins)
{
    // The country code is accepted as a number or as text, so the first two entries name the same
    // country. The later one is dropped, not merged: aut keeps tolls alone. The repeated flag
    // within the first entry collapses in the set.
    const CRoutingSettings read = Read(R"({"countryAvoids": [
        {"iso": 7632225, "isoAvoids": [{"countryAvoid": 1}, {"countryAvoid": 1}]},
        {"iso": "7632225", "isoAvoids": [{"countryAvoid": 2}]},
        {"iso": 24409441, "isoAvoids": [{"countryAvoid": 4}]}]})");
    using Flags = std::unordered_set<Routing::CAvoids::ECountryAvoid>;
    EXPECT_EQ(read.m_mapCountryAvoids.at(Library::CIso("aut")), Flags{Routing::CAvoids::tolls});
    EXPECT_EQ(read.m_mapCountryAvoids.at(Library::CIso("aut01")), Flags{Routing::CAvoids::highways});
}

// A bad document fails the future, with the reason, and builds no record: the caller's target stays as it was.
TEST_F(CRoutingSettingsJson, ABadDocumentFailsTheFutureWithItsReason)
{
    // The entry with iso 1 also lacks its list, yet the country code is what gets reported, so the
    // code is checked before the list is looked up. A valid code without its list still fails,
    // unlike a missing scalar.
    const struct
    {
        const char* document;
        const char* error;
    } cases[] = {
        {R"({"dimensionalRestrictions": [{"ID": 16, "value": 1}]})", "routing settings: ID 16 out of range"},
        {R"({"dimensionalRestrictions": [{"ID": -1, "value": 1}]})", "routing settings: ID -1 out of range"},
        {R"({"truckParameters": [{"ID": 256, "value": 1}]})", "routing settings: ID 256 out of range"},
        {R"({"countryAvoids": [{"iso": 1}]})", "INVALID ISO '\x01'"},
        {R"({"countryAvoids": [{"iso": 7632225}]})", "key:value does not exist!"},
        {R"({"roadAvoids": [{"iso": 7632225}]})", "key:value does not exist!"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(ReadError(c.document), c.error);
    }
    // 15 is the highest ID the restriction table takes, just below the rejected 16.
    EXPECT_EQ(Read(R"({"dimensionalRestrictions": [{"ID": 15, "value": 7}]})").m_arrDimensionalRestrictions[15], 7u);
}
}  // namespace

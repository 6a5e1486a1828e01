/*
 * Pins the hash codes and getters of location references held as coordinates or as raw bytes.
 * Hashes are compared with literal numbers, so a changed algorithm shows even if equal input still
 * gives equal hashes. The second test reads back what the constructors took and the defaults for
 * what they were not given.
 */
#include "Traffic/Source/Struct/OpenLRData.h"
#include "Support/Library/CountryCodes.h"
#include "Traffic/Source/Struct/GeoCoordinatesData.h"

#include <gtest/gtest.h>

namespace
{
using MorvaTest::kGermany;
const Traffic::TileId kRecordTile(1, kGermany);

std::shared_ptr<Traffic::CGeoCoordinatesData> Geo(const std::vector<Library::LONGPOSITION>& positions)
{
    return std::make_shared<Traffic::CGeoCoordinatesTMCEvent>(positions, kGermany, kRecordTile, Traffic::ProviderNone,
                                                              1, 0);
}

TEST(OpenLRDataTest, HashCodes)
{
    // The numbers fit a running hash that starts at 17 and takes h = (h + x) * 37 + y for each
    // point: (17 + 1) * 37 + 2 = 668, then (668 + 3) * 37 + 4 = 24831.
    EXPECT_EQ(Geo({{1, 2}})->GetHashCode(), 668u);
    EXPECT_EQ(Geo({{1, 2}, {3, 4}})->GetHashCode(), 24831u);
    EXPECT_EQ(Geo({{-1, 0}})->GetHashCode(), 592u);
    // Without points the result is 0, not the start value 17.
    EXPECT_EQ(Geo({})->GetHashCode(), 0u);
    EXPECT_FALSE(Geo({})->IsValid());

    // A record without bytes hashes to 0 as well, although FNV-1 over no input would give its
    // offset basis 0x811C9DC5.
    const Traffic::COpenLRTMCEvent empty({}, kGermany, kRecordTile, Traffic::ProviderNone, 1, 0);
    EXPECT_EQ(empty.GetHashCode(), 0u);
    EXPECT_FALSE(empty.IsValid());
    // The published FNV-1 values: "a" 0x050C5D7E, "foobar" 0x31F0B262.
    const std::string foobar = "foobar";
    EXPECT_EQ(Traffic::Fnv1Hash(reinterpret_cast<const uint8_t*>("a"), 1), 0x050C5D7Eu);
    EXPECT_EQ(Traffic::Fnv1Hash(reinterpret_cast<const uint8_t*>(foobar.data()), foobar.size()), 0x31F0B262u);
    const Traffic::COpenLRTMCEvent record(std::vector<uint8_t>(foobar.begin(), foobar.end()), kGermany, kRecordTile,
                                          Traffic::ProviderNone, 1, 0);
    EXPECT_EQ(record.GetHashCode(), 0x31F0B262u);
}

TEST(OpenLRDataTest, TypesAndDefaults)
{
    const std::vector<uint8_t> bytes{1, 2, 3};
    const Traffic::COpenLRTrafficFlow flow(bytes, kGermany, kRecordTile, Traffic::ProviderHere, 50, 9);
    EXPECT_EQ(flow.GetType(), Traffic::COpenLRData::TrafficFlow);
    EXPECT_EQ(flow.GetSpeed(), 50);
    // This type takes no delay; -1.0 keeps that apart from a known delay of 0.
    EXPECT_EQ(flow.GetDelay(), -1.0);
    EXPECT_EQ(flow.GetJamFactor(), Traffic::JamUnknown);
    EXPECT_EQ(flow.GetTmcEventCode(), 0);
    EXPECT_EQ(flow.GetExpirationTime(), 0u);
    EXPECT_EQ(flow.GetUpdateTimeStamp(), 9u);
    EXPECT_EQ(flow.GetLocationReferenceLength(), 3);

    const Traffic::COpenLRTMCEventWithDelayAndExpirationAndPolyline polyline(bytes, kGermany, kRecordTile,
                                                                             Traffic::ProviderHere, 101, 30.0, 77, 0);
    EXPECT_EQ(polyline.GetType(), Traffic::COpenLRData::TmcEventWithDelayAndExpirationAndPolyline);
    EXPECT_EQ(polyline.GetExpirationTime(), 77u);
    EXPECT_EQ(polyline.GetDelay(), 30.0);
    EXPECT_EQ(polyline.GetStyle(), Traffic::CTrafficEntry::TrafficVisualStyle(9, Traffic::JamUnknown, true));

    const Traffic::CGeoCoordinatesTrafficFlowWithDelayAndJamFactor geo(
        {{1, 2}}, kGermany, kRecordTile, Traffic::ProviderHere, 30, 12.5, Traffic::JamHard, 0);
    EXPECT_EQ(geo.GetType(), Traffic::COpenLRData::GeoTrafficFlowWithDelayAndJamFactor);
    EXPECT_EQ(geo.GetJamFactor(), Traffic::JamHard);
    // The length counts the bytes of a binary reference, so a record made of coordinates reports 0
    // even with a point in it.
    EXPECT_EQ(geo.GetLocationReferenceLength(), 0);
}
}  // namespace

// The statistics of trips and groups: merging, and their JSON keys both ways.
#include "Waylog/Source/Statistics/Statistics.h"

#include "Support/Log/CLogCapture.h"

#include "Root/Source/Json/JSONObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
using Library::Timestamp::Unix_t;
using Waylog::Statistics;

// The moving time is given apart from start and finish and need not fill the span: 1000 to 1600 is
// 600 s, of which 400 s may be driven.
std::shared_ptr<Statistics> Trip(int start, int finish, double metres, double seconds)
{
    auto trip = std::make_shared<Statistics>();
    trip->SetStartTime(Unix_t::FromNumber(start));
    trip->SetFinishTime(Unix_t::FromNumber(finish));
    trip->SetDistance(units::length::meter_t(metres));
    trip->SetDuration(units::time::second_t(seconds));
    return trip;
}

TEST(StatisticsTest, MergingTakesTheEarliestStartTheLatestFinishAndTheSums)
{
    // A fresh object has no start yet; the first merge must take 1000 and not keep a default 0 as
    // the earliest.
    Statistics total;
    total << Trip(1000, 1600, 2500.5, 400.0);
    EXPECT_EQ(total.GetStartTime().Get(), 1000);
    EXPECT_EQ(total.GetFinishTime().Get(), 1600);
    auto other = Trip(500, 900, 100.0, 50.0);
    *other << Waylog::Pedestrian << Library::CIso("aut");
    // The start is the least of 1000, 500 and 2000, the finish the greatest of 1600, 900 and 2600.
    // Distances add up to 2500.5 + 100 + 10 = 2610.5 and moving times to 400 + 50 + 5 = 455. A
    // null trip is skipped.
    total << other << Trip(2000, 2600, 10.0, 5.0) << nullptr;
    EXPECT_EQ(total.GetStartTime().Get(), 500);
    EXPECT_EQ(total.GetFinishTime().Get(), 2600);
    EXPECT_DOUBLE_EQ(total.GetDistance().value(), 2610.5);
    EXPECT_DOUBLE_EQ(total.GetDuration().value(), 455.0);
    EXPECT_EQ(total.GetTransportModes(), std::set<Waylog::ETransportMode>{Waylog::Pedestrian});
    EXPECT_EQ(total.GetTransitCountries(), std::set<Library::CIso>{Library::CIso("aut")});
}

// "duration" is the time from start to finish, "drivingDuration" the moving time; both whole seconds.
TEST(StatisticsTest, TheJsonKeysReadBackWhatWasWritten)
{
    // The span is 1704443100 - 1704441300 = 1800 s. Fractions are cut, not rounded: 5230.9 becomes
    // 5230 and 610.7 becomes 610.
    auto trip = Trip(1704441300, 1704443100, 5230.9, 610.7);
    *trip << Waylog::Pedestrian << Waylog::Car << Library::CIso("mco") << Library::CIso("fra");
    Root::JSONObject json;
    trip->ToJson(json);
    // Numbers are written as strings. Countries and modes come from sets, so their order does not
    // follow the order of adding.
    EXPECT_EQ(json.ToCString(),
              R"({"countries" : ["fra","mco"],"distance" : "5230","drivingDuration" : "610",)"
              R"("duration" : "1800","timestamp" : "1704441300","transport" : ["car","pedestrian"]})");
    Statistics read;
    ASSERT_TRUE(read.FromJson(json));
    EXPECT_EQ(read.GetStartTime().Get(), 1704441300);
    // The finish has no key of its own; it is the timestamp plus "duration".
    EXPECT_EQ(read.GetFinishTime().Get(), 1704443100);
    EXPECT_DOUBLE_EQ(read.GetDistance().value(), 5230.0);
    EXPECT_DOUBLE_EQ(read.GetDuration().value(), 610.0);
    EXPECT_EQ(read.GetTransportModes(), trip->GetTransportModes());
    EXPECT_EQ(read.GetTransitCountries(), trip->GetTransitCountries());
}

// Reading accepts numbers without quotes as well as the strings that writing produces. Countries
// may be absent, and the finish is 100 + 9 = 109.
TEST(StatisticsTest, PlainNumbersReadAndAnUnknownTransportIsOther)
{
    Root::JSONObject json;
    ASSERT_TRUE(json.Load(R"({"drivingDuration":5,"duration":9,"timestamp":100,"distance":70,"transport":["bike"]})"));
    Statistics read;
    ASSERT_TRUE(read.FromJson(json));
    EXPECT_EQ(read.GetFinishTime().Get(), 109);
    EXPECT_EQ(read.GetTransportModes(), std::set<Waylog::ETransportMode>{Waylog::Other});
}

TEST(StatisticsTest, JsonWithoutARequiredKeyChangesNothing)
{
    // The first text lacks the distance; the second has a timestamp that is no number and no
    // transport.
    for (const char* text : {R"({"drivingDuration":"5","duration":"9","timestamp":"100","transport":["car"]})",
                             R"({"drivingDuration":"5","duration":"9","timestamp":"x","distance":"70"})"})
    {
        SCOPED_TRACE(text);
        Root::JSONObject json;
        ASSERT_TRUE(json.Load(text));
        // These values differ from those in the texts, so a reader that assigned fields before
        // checking all of them would show here.
        auto read = Trip(1, 2, 3.0, 4.0);
        *read << Waylog::Car;
        // A capture for each text keeps the expected count at one.
        CLogCapture log;
        EXPECT_FALSE(read->FromJson(json));
        EXPECT_EQ(log.CountContaining("Waylog Statistics could not be generated from provided json"), 1u);
        EXPECT_EQ(read->GetStartTime().Get(), 1);
        EXPECT_DOUBLE_EQ(read->GetDistance().value(), 3.0);
        EXPECT_EQ(read->GetTransportModes().size(), 1u);
    }
}
}  // namespace

// The trip log fed as the position module feeds it: trips recorded, split, kept or discarded, announced, stored in
// groups, resumed after the process ended, and read back after a restart whatever a crash or a full disk left.
#include "Waylog/Support/WaylogFixture.h"

#include "Waylog/Source/Group/IGroup.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Time/Unix.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Waylog/TripFilePeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using WaylogTest::FixNorth;

// Monaco's harbour.
constexpr double kX = 742460;
constexpr double kY = 4373840;

class CSDKWaylogTest : public WaylogTest::WaylogFixture
{
protected:
    // Every trip of every group, in order.
    std::vector<std::shared_ptr<Waylog::ITrip>> StoredTrips()
    {
        std::vector<std::shared_ptr<Waylog::ITrip>> trips;
        for (const std::shared_ptr<Waylog::IGroup>& group : m_waylog->GetGroups())
            for (const std::shared_ptr<Waylog::ITrip>& trip : group->GetTrips())
                trips.push_back(trip);
        return trips;
    }
    bool HasIntermediateFile() const { return std::filesystem::exists(m_roots.Writable("res/waylog/current")); }

    // The first bytes of the file alone.
    void Cut(const std::string& path, size_t bytes) const
    {
        std::filesystem::resize_file(m_roots.Writable(path), bytes);
    }
    // One more trip stored, as if the process ended after the group's index was written and before its statistics.
    void SaveIndexOnly(const std::string& group)
    {
        const std::string stats = m_roots.Folder().ReadFile("data/" + group + "/stats");
        m_waylog->StartTripRecording();
        DriveNorth(kX, kY, 10.0, 40, 5400);
        Stop();
        m_roots.Folder().WriteFile("data/" + group + "/stats", stats);
    }
    static std::string RandomBytes(size_t count)
    {
        std::mt19937 random(131);
        std::string bytes(count, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    }
    // The trip log emptied and started again, and one trip of 40 fixes recorded into it.
    void RecordIntoAnEmptyLog()
    {
        std::filesystem::remove_all(m_roots.Writable("res/waylog"));
        Restart();
        m_waylog->StartTripRecording();
        DriveNorth(kX, kY, 10.0, 40);
        Stop();
    }
    // A trip being recorded when the process ended in the middle of writing a frame.
    void RecordAndCut()
    {
        m_waylog->StartTripRecording();
        DriveNorth(kX, kY, 10.0, 20, 5400);
        Restart();
        Cut("res/waylog/current", std::filesystem::file_size(m_roots.Writable("res/waylog/current")) - 1);
    }
};

// 40 fixes 10 m apart, a second apart: 390 m in 39 s.
TEST_F(CSDKWaylogTest, ARecordedDriveIsSavedInTheGroupOfTheDayUnderItsStart)
{
    m_waylog->StartTripRecording();
    EXPECT_TRUE(m_waylog->IsTripRecording());
    DriveNorth(kX, kY, 10.0, 40);
    ASSERT_TRUE(m_waylog->GetCurrentTrip());
    EXPECT_TRUE(m_waylog->GetCurrentTrip()->GetStatistics()->IsRecording());
    EXPECT_NEAR(m_waylog->GetStatistics()->GetDistance().value(), 390.0, 1.0);
    Stop();
    EXPECT_FALSE(m_waylog->IsTripRecording());
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"started 700000000", "finished 700000000",
                                        "saved res/waylog/current -> res/waylog/20230308/20230308-202640.log"}));
    EXPECT_FALSE(HasIntermediateFile());
    EXPECT_FALSE(m_waylog->GetCurrentTrip());

    const std::vector<std::shared_ptr<Waylog::ITrip>> trips = StoredTrips();
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_EQ(trips[0]->GetStartPoint()->formatted, "Street 742460 10/12, Monaco");
    EXPECT_EQ(trips[0]->GetStartPoint()->iso.GetText(), std::string("mco"));
    EXPECT_EQ(trips[0]->GetFinishPoint()->street, "Street 742460");
    EXPECT_NEAR(trips[0]->GetStatistics()->GetDistance().value(), 390.0, 1.0);
    EXPECT_DOUBLE_EQ(trips[0]->GetStatistics()->GetDuration().value(), 39.0);
    EXPECT_FALSE(trips[0]->GetStatistics()->IsRecording());
    EXPECT_EQ(trips[0]->GetGeometry().size(), 40u);
    EXPECT_NEAR(m_waylog->GetStatistics()->GetDistance().value(), 390.0, 1.0);

    Root::JSONObject group;
    ASSERT_EQ(MorvaTest::DecodeTripGroup(m_roots.Writable("res/waylog/20230308"), group), "");
    EXPECT_EQ(group["stats"]["count"].GetValueAsInt(), 1);
    EXPECT_EQ(group["trips"][0]["filename"].GetValueAsString(), "/20230308/20230308-202640.log");
    EXPECT_EQ(group["trips"][0]["file"]["frames"].GetArray().size(), 40u);
    EXPECT_EQ(group["trips"][0]["file"]["metadata"]["distance"].GetValueAsString(), "390");
    EXPECT_EQ(group["trips"][0]["file"]["preview"].GetArray().size(), 30u);
}

// A trip recorded from 23:59:00 on the virtual clock and stored after midnight belongs to the day it started (the
// suite runs under several host zones: the day is the UTC one).
TEST_F(CSDKWaylogTest, ATripStoredAfterMidnightBelongsToTheDayItStarted)
{
    // The virtual clock on to 2024-05-01 23:59:00 UTC, and the fixes' times from there.
    constexpr int kUnixStart = 1714607940;
    ASSERT_TRUE(m_time.Advance(std::chrono::seconds(kUnixStart - Library::Timestamp::Unix_t::Now().Get())));
    const Library::Timestamp::Unix_t start = Library::Timestamp::Unix_t::FromNumber(kUnixStart);
    const int startSecond = static_cast<Library::Timestamp::MorvaUtc_t>(start).Get() - WaylogTest::kSecondZeroUtc;
    m_waylog->StartTripRecording();
    for (int i = 0; i < 40; ++i)
    {
        Publish(FixNorth(kX, kY, 10.0 * i, startSecond + i));
        ASSERT_TRUE(m_time.Advance(std::chrono::seconds(1)));
    }
    ASSERT_TRUE(m_time.Advance(std::chrono::minutes(1)));
    Stop();
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back(), "saved res/waylog/current -> res/waylog/20240501/20240501-235900.log");
}

TEST_F(CSDKWaylogTest, TripsTooShortAreDiscardedWithTheirFiles)
{
    const struct
    {
        const char* name;
        double metresASecond;
        int seconds;
        bool back;
    } cases[] = {
        {"250 m", 10.0, 26, false},
        {"14 s", 30.0, 15, false},
        {"out and back", 20.0, 40, true},
    };
    m_waylog->StartTripRecording();
    int second = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.seconds; ++i)
        {
            const int along = c.back && i >= c.seconds / 2 ? c.seconds - i : i;
            Publish(FixNorth(kX, kY, c.metresASecond * along, second++));
        }
        second += 7300;
    }
    Stop();
    EXPECT_EQ(Events(), (std::vector<std::string>{"started 700000000", "discarded 700000000", "started 700007326",
                                                  "discarded 700007326", "started 700014641", "discarded 700014641"}));
    EXPECT_FALSE(HasIntermediateFile());
    EXPECT_TRUE(m_waylog->GetGroups().empty());
}

// A silence of more than two hours, or a jump of more than 5 km, ends a trip; the next starts with that fix.
TEST_F(CSDKWaylogTest, ALongSilenceOrAJumpSplitsTheJourney)
{
    m_waylog->StartTripRecording();
    DriveNorth(kX, kY, 10.0, 40);
    DriveNorth(kX, kY + 400.0, 10.0, 40, 39 + 7200);
    DriveNorth(kX, kY + 800.0, 10.0, 40, 78 + 7200 + 7201);
    DriveNorth(kX, kY + 8000.0, 10.0, 40, 78 + 7200 + 7201 + 40);
    Stop();
    EXPECT_EQ(StoredTrips().size(), 3u);
    std::vector<std::string> starts;
    for (const std::string& event : Events())
        if (event.starts_with("started"))
            starts.push_back(event);
    EXPECT_EQ(starts, (std::vector<std::string>{"started 700000000", "started 700014479", "started 700014519"}));
}

// Automatic splitting switched off, the same silence and jump stay one trip; switched on again, they split.
TEST_F(CSDKWaylogTest, AutomaticSplittingSwitchedOffKeepsOneTrip)
{
    for (const bool splitting : {false, true})
    {
        SCOPED_TRACE(splitting);
        std::filesystem::remove_all(m_roots.Writable("res/waylog"));
        Restart();
        if (splitting)
            m_waylog->EnableAutomaticSplitting();
        else
            m_waylog->DisableAutomaticSplitting();
        m_waylog->StartTripRecording();
        DriveNorth(kX, kY, 10.0, 40);
        DriveNorth(kX, kY + 400.0, 10.0, 40, 39 + 7201);
        DriveNorth(kX, kY + 8000.0, 10.0, 40, 78 + 7201);
        Stop();
        EXPECT_EQ(StoredTrips().size(), splitting ? 3u : 1u);
    }
}

// The process ended with a trip open (390 m in 39 s): the next run's first position goes on with it only where it
// would not split from it; else the trip is closed and stored as it was, moving time and all, and the position opens
// the next.
TEST_F(CSDKWaylogTest, ATripLeftOpenGoesOnOnlyWithADriveThatContinuesIt)
{
    const struct
    {
        const char* name;
        double north;  // metres from the harbour where the next run's drive starts
        int second;    // the second it starts at
        std::vector<std::string> events;
        std::vector<size_t> fixes;
        std::vector<double> moving;
    } cases[] = {
        {"a minute later, where it stopped",
         400.0,
         100,
         {"started 700000000", "started 700000000", "finished 700000000",
          "saved res/waylog/current -> res/waylog/20230308/20230308-202640.log"},
         {80},
         {78.0}},
        {"three days later",
         400.0,
         3 * 86400,
         {"started 700000000", "finished 700000000",
          "saved res/waylog/current -> res/waylog/20230308/20230308-202640.log", "started 700259200",
          "finished 700259200", "saved res/waylog/current -> res/waylog/20230308/20230311-202640.log"},
         {40, 40},
         {39.0, 39.0}},
        {"a minute later, 8 km away",
         8000.0,
         100,
         {"started 700000000", "finished 700000000",
          "saved res/waylog/current -> res/waylog/20230308/20230308-202640.log", "started 700000100",
          "finished 700000100", "saved res/waylog/current -> res/waylog/20230308/20230308-202820.log"},
         {40, 40},
         {39.0, 39.0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_roots.Writable("res/waylog"));
        Restart();
        const size_t before = Events().size();
        m_waylog->StartTripRecording();
        DriveNorth(kX, kY, 10.0, 40);
        Restart();
        EXPECT_TRUE(HasIntermediateFile());
        EXPECT_FALSE(m_waylog->IsTripRecording());
        m_waylog->StartTripRecording();
        DriveNorth(kX, kY + c.north / 1.11226, 10.0, 40, c.second);
        Stop();
        const std::vector<std::string> events = Events();
        EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<ptrdiff_t>(before), events.end()), c.events);
        const std::vector<std::shared_ptr<Waylog::ITrip>> trips = StoredTrips();
        ASSERT_EQ(trips.size(), c.fixes.size());
        for (size_t i = 0; i < trips.size(); ++i)
        {
            EXPECT_EQ(trips[i]->GetGeometry().size(), c.fixes[i]);
            EXPECT_DOUBLE_EQ(trips[i]->GetStatistics()->GetDuration().value(), c.moving[i]);
        }
        EXPECT_FALSE(HasIntermediateFile());
    }
}

// The vehicle and the country known when a trip opens, and those told while it is open, are noted in it.
TEST_F(CSDKWaylogTest, TheVehiclesAndCountriesOfATripAreNoted)
{
    m_waylog->StartTripRecording();
    OnDispatcher([&] { m_waylog->NotifyVehicleType(Routing::CarBasic); });
    DriveNorth(kX, kY, 10.0, 20);
    OnDispatcher(
        [&]
        {
            m_waylog->NotifyVehicleType(Routing::Pedestrian);
            m_waylog->NotifyVehicleType(Routing::ERouteVehicle(0));
            m_waylog->NotifyCurrentMap(Library::CIso());
            m_waylog->NotifyCurrentMap(Library::CIso("fra"));
        });
    DriveNorth(kX, kY + 200.0 / 1.11226, 10.0, 20, 20);
    Stop();
    const std::vector<std::shared_ptr<Waylog::ITrip>> trips = StoredTrips();
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_EQ(trips[0]->GetStatistics()->GetTransportModes(),
              (std::set<Waylog::ETransportMode>{Waylog::Car, Waylog::Pedestrian}));
    EXPECT_EQ(trips[0]->GetStatistics()->GetTransitCountries(), std::set<Library::CIso>{Library::CIso("fra")});
}

TEST_F(CSDKWaylogTest, StartingAndStoppingWithoutATrip)
{
    EXPECT_TRUE(m_waylog->StopTripRecordingAsync().IsReady());
    CLogCapture log;
    m_waylog->StartTripRecording();
    m_waylog->StartTripRecording();
    EXPECT_TRUE(m_waylog->IsTripRecording());
    Stop();
    EXPECT_EQ(log.CountContaining("No log opened!"), 1u);

    // The waylog folder cannot be made below a file.
    m_roots.Folder().WriteFile("data/res/blocker", "");
    Waylog::CSDKWaylog blocked({m_positions, m_geocoder, Dispatcher(), DispatcherTimer(),
                                Library::CThreadPoolManager::CommonThreadPool(), "res/blocker/waylog"});
    blocked.StartTripRecording();
    EXPECT_FALSE(blocked.IsTripRecording());
    EXPECT_EQ(log.CountContaining("Unable to create waylog folder"), 1u);
}

// While a position is in processing (its trip's start looked up for 2 s) the next ones are dropped; recording that
// stops while one is in processing leaves no trip open, whichever of the two comes first.
TEST_F(CSDKWaylogTest, PositionsThatComeWhileOneIsInProcessingAreDropped)
{
    m_geocoder.m_nDelay = 2000;
    m_waylog->StartTripRecording();
    Position::CLocationBundle bundle;
    for (int i = 0; i < 3; ++i)
    {
        bundle.m_raw = FixNorth(kX, kY, 10.0 * i, i);
        OnDispatcher([&] { m_positions.m_locationUpdated(bundle); });
    }
    ASSERT_TRUE(m_time.RunUntil([&] { return !Events().empty(); }, std::chrono::seconds(5)));
    ASSERT_TRUE(m_waylog->GetCurrentTrip());
    EXPECT_EQ(m_waylog->GetCurrentTrip()->GetGeometry().size(), 1u);
    Stop();
    EXPECT_FALSE(HasIntermediateFile());

    m_waylog->StartTripRecording();
    bundle.m_raw = FixNorth(kX, kY, 0.0, 100);
    OnDispatcher([&] { m_positions.m_locationUpdated(bundle); });
    Stop();
    ASSERT_TRUE(m_time.Advance(std::chrono::seconds(5)));
    EXPECT_FALSE(m_waylog->GetCurrentTrip());
    EXPECT_FALSE(HasIntermediateFile());
    EXPECT_TRUE(m_waylog->GetGroups().empty());
}

// A reverse geocoder that does not answer for a minute: the trip waits no longer than 10 s for its start's address,
// then records every position that comes, and is stored; the late address still fills its start.
TEST_F(CSDKWaylogTest, ASilentReverseGeocoderStopsNoRecording)
{
    m_geocoder.m_nDelay = 60000;
    m_waylog->StartTripRecording();
    Publish(FixNorth(kX, kY, 0.0, 0));
    ASSERT_TRUE(m_time.Advance(std::chrono::seconds(11)));
    EXPECT_EQ(Events(), std::vector<std::string>{"started 700000000"});
    for (int i = 1; i < 40; ++i)
        Publish(FixNorth(kX, kY, 10.0 * i, i));
    ASSERT_TRUE(m_waylog->GetCurrentTrip());
    EXPECT_EQ(m_waylog->GetCurrentTrip()->GetGeometry().size(), 40u);
    ASSERT_TRUE(m_time.Advance(std::chrono::seconds(50)));
    Stop();
    const std::vector<std::shared_ptr<Waylog::ITrip>> trips = StoredTrips();
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_EQ(trips[0]->GetGeometry().size(), 40u);
    EXPECT_STREQ(trips[0]->GetStartPoint()->street.GetBuffer(), "Street 742460");
}

// What a crash, a cut or a full disk leaves in the folder: after a restart the stored trips are all listed with
// their totals, and recording goes on.
TEST_F(CSDKWaylogTest, DamagedAndCutFilesLoseNoEarlierTrip)
{
    const std::string group = "res/waylog/20230308";
    const struct
    {
        const char* name;
        std::function<void()> damage;
        size_t trips;
    } cases[] = {
        {"an index cut", [&] { Cut(group + "/index", 30); }, 2},
        {"no index", [&] { std::filesystem::remove(m_roots.Writable(group + "/index")); }, 2},
        {"stats of garbage", [&] { m_roots.Folder().WriteFile("data/" + group + "/stats", "{x"); }, 2},
        {"killed between the move and the save",
         [&]
         {
             std::filesystem::copy_file(m_roots.Writable(group + "/20230308-202640.log"),
                                        m_roots.Writable(group + "/20230308-222640.log"));
         },
         3},
        {"killed between the index and the stats", [&] { SaveIndexOnly(group); }, 3},
        {"a trip cut mid-frame while recording", [&] { RecordAndCut(); }, 2},
        {"a trip file of garbage", [&] { m_roots.Folder().WriteFile("data/" + group + "/x.log", "MvTL"); }, 2},
        {"a trip file emptied", [&] { Cut(group + "/20230308-212640.log", 0); }, 1},
        {"a trip file overwritten",
         [&] { m_roots.Folder().WriteFile("data/" + group + "/20230308-212640.log", RandomBytes(600)); }, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordIntoAnEmptyLog();
        m_waylog->StartTripRecording();
        DriveNorth(kX, kY, 10.0, 40, 3600);
        Stop();
        const double distance = m_waylog->GetStatistics()->GetDistance().value();
        c.damage();
        Restart();
        CLogCapture log;
        const std::vector<std::shared_ptr<Waylog::ITrip>> trips = StoredTrips();
        ASSERT_EQ(trips.size(), c.trips);
        EXPECT_NEAR(m_waylog->GetStatistics()->GetDistance().value(), distance * double(c.trips) / 2.0, 2.0);
        for (const std::shared_ptr<Waylog::ITrip>& trip : trips)
            EXPECT_EQ(trip->GetGeometry().size(), 40u);
        // A group made again is whole again: the independent reader reads it.
        Root::JSONObject decoded;
        EXPECT_EQ(MorvaTest::DecodeTripGroup(m_roots.Writable(group), decoded), "");
        m_waylog->StartTripRecording();
        DriveNorth(kX, kY, 10.0, 40, 7200);
        Stop();
        EXPECT_EQ(StoredTrips().size(), c.trips + 1);
    }
}

// A trip file cut short, in its fixes or in its metadata: after a restart the trip is listed with the fixes the file
// still holds whole, its preview, distance and the totals made from them, and the file is whole again for the
// independent reader and the next run. One cut inside its header holds no fix and is not listed.
TEST_F(CSDKWaylogTest, ATripFileCutShortIsListedWithWhatItHolds)
{
    const std::string trip = "res/waylog/20230308/20230308-202640.log";
    const struct
    {
        const char* name;
        long cutFromEnd;
        size_t fixes;
    } cases[] = {
        {"in the metadata", 5, 40},
        {"in the fixes", 900, 26},
        {"in the header", 1125, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordIntoAnEmptyLog();
        Restart();
        Cut(trip, std::filesystem::file_size(m_roots.Writable(trip)) - c.cutFromEnd);
        Restart();
        const std::vector<std::shared_ptr<Waylog::ITrip>> trips = StoredTrips();
        ASSERT_EQ(trips.size(), c.fixes == 0 ? 0u : 1u);
        if (c.fixes == 0)
            continue;
        const std::vector<Position::CLocation> track = trips[0]->GetGeometry();
        ASSERT_EQ(track.size(), c.fixes);
        const std::vector<Position::CLocation> preview = trips[0]->GetPreviewGeometry();
        ASSERT_EQ(preview.size(), std::min<size_t>(c.fixes, 30));
        EXPECT_EQ(preview.back().m_position.l(), track[(preview.size() - 1) * c.fixes / preview.size()].m_position.l());
        const double distance = trips[0]->GetStatistics()->GetDistance().value();
        EXPECT_NEAR(distance, 10.0 * double(c.fixes - 1), 2.0);
        EXPECT_DOUBLE_EQ(m_waylog->GetStatistics()->GetDistance().value(), distance);
        Root::JSONObject decoded;
        ASSERT_EQ(MorvaTest::DecodeTripGroup(m_roots.Writable("res/waylog/20230308"), decoded), "");
        EXPECT_EQ(decoded["trips"][0]["file"]["frames"].GetArray().size(), c.fixes);
        Restart();
        CLogCapture log;
        ASSERT_EQ(StoredTrips().size(), 1u);
        EXPECT_EQ(StoredTrips()[0]->GetGeometry().size(), c.fixes);
        EXPECT_EQ(log.CountContaining("made again"), 0u);
    }
}

// Two trips that start in the same second (a receiver's clock set back, a log replayed twice): each keeps its own
// file, and both are listed, in this run and the next.
TEST_F(CSDKWaylogTest, TripsStartedInTheSameSecondKeepTheirOwnFiles)
{
    m_waylog->StartTripRecording();
    DriveNorth(kX, kY, 10.0, 40);
    Stop();
    m_waylog->StartTripRecording();
    DriveNorth(kX + 1000, kY, 20.0, 40);
    Stop();
    for (const char* run : {"this run", "the next run"})
    {
        SCOPED_TRACE(run);
        const std::vector<std::shared_ptr<Waylog::ITrip>> trips = StoredTrips();
        ASSERT_EQ(trips.size(), 2u);
        EXPECT_STREQ(trips[0]->GetIdentifier().GetBuffer(), "res/waylog/20230308/20230308-202640.log");
        EXPECT_STREQ(trips[1]->GetIdentifier().GetBuffer(), "res/waylog/20230308/20230308-202640_1.log");
        EXPECT_NEAR(trips[0]->GetGeometry().back().m_position.lY - kY, 390.0 / 1.11226, 1.0);
        EXPECT_NEAR(trips[1]->GetGeometry().back().m_position.lY - kY, 780.0 / 1.11226, 1.0);
        EXPECT_NEAR(m_waylog->GetStatistics()->GetDistance().value(), 1170.0, 2.0);
        Restart();
    }
}

// A trip deleted from its group counts in the totals no more, in this run and in the next.
TEST_F(CSDKWaylogTest, ADeletedTripLeavesTheTotals)
{
    for (const int start : {0, 3600, 7200 + 3600})
    {
        m_waylog->StartTripRecording();
        DriveNorth(kX, kY, 10.0, 40, start);
        Stop();
    }
    ASSERT_NEAR(m_waylog->GetStatistics()->GetDistance().value(), 1170.0, 3.0);
    std::vector<std::shared_ptr<Waylog::ITrip>> trips = StoredTrips();
    ASSERT_EQ(trips.size(), 3u);
    trips[1]->Delete();
    for (const bool restarted : {false, true})
    {
        SCOPED_TRACE(restarted ? "the next run" : "this run");
        if (restarted)
            Restart();
        const std::shared_ptr<Waylog::IStatistics> total = m_waylog->GetStatistics();
        EXPECT_NEAR(total->GetDistance().value(), 780.0, 2.0);
        EXPECT_DOUBLE_EQ(total->GetDuration().value(), 78.0);
        EXPECT_EQ(total->GetFinishTime() - total->GetStartTime(), 7200 + 3600 + 39);
        ASSERT_EQ(m_waylog->GetGroups().size(), 1u);
        EXPECT_EQ(m_waylog->GetGroups()[0]->GetTripsCount(), 2);
        EXPECT_NEAR(m_waylog->GetGroups()[0]->GetStatistics()->GetDistance().value(), 780.0, 2.0);
    }
}

// Deleting a group's last trip, the user's own doing, empties the group and warns of nothing.
TEST_F(CSDKWaylogTest, DeletingAGroupsLastTripWarnsOfNothing)
{
    m_waylog->StartTripRecording();
    DriveNorth(kX, kY, 10.0, 40);
    Stop();
    CLogCapture log;
    StoredTrips().at(0)->Delete();
    EXPECT_EQ(m_waylog->GetGroups().at(0)->GetTripsCount(), 0);
    for (const std::string& line : log.Lines())
        EXPECT_FALSE(line.starts_with("W ") || line.starts_with("E ")) << line;
}

// A receiver that gives some fixes without their date (an RMC sentence lost to a bad checksum, its GGA sentence
// read) or none at all (GGA alone): they are recorded and split nothing; the drive stays one trip, with the moving
// time their run times tell. A fix without a date after one with it takes the time its run time tells; a trip none of
// whose fixes tells a date starts and finishes when the engine's clock says they came.
TEST_F(CSDKWaylogTest, FixesWithoutATimeStampSplitNothingAndTakeTheirRunTime)
{
    const struct
    {
        const char* name;
        int undatedEvery;
        const char* namedFrom;
    } cases[] = {
        {"one fix in 7 without a date", 7, "res/waylog/20230308/20230308-202640.log"},
        {"no fix with a date", 1, "res/waylog/20240501/20240501-"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_roots.Writable("res/waylog"));
        Restart();
        m_waylog->StartTripRecording();
        for (int i = 0; i < 60; ++i)
        {
            Position::CLocation fix = FixNorth(kX, kY, 10.0 * i, i);
            if (i % c.undatedEvery == c.undatedEvery / 2)
                fix.m_utc = Library::Timestamp::MorvaUtc_t();
            Publish(fix);
        }
        Stop();
        const std::vector<std::shared_ptr<Waylog::ITrip>> trips = StoredTrips();
        ASSERT_EQ(trips.size(), 1u);
        EXPECT_EQ(trips[0]->GetGeometry().size(), 60u);
        const std::shared_ptr<Waylog::IStatistics> statistics = trips[0]->GetStatistics();
        EXPECT_NEAR(statistics->GetDistance().value(), 590.0, 1.0);
        EXPECT_DOUBLE_EQ(statistics->GetDuration().value(), 59.0);
        EXPECT_EQ(statistics->GetFinishTime() - statistics->GetStartTime(), 59);
        // Named after its start: the receiver's, or the virtual clock's day.
        EXPECT_TRUE(std::string_view(trips[0]->GetIdentifier().GetBuffer()).starts_with(c.namedFrom))
            << trips[0]->GetIdentifier().GetBuffer();
    }
}

// A disk that takes nothing more while a group is saved: its old index stays whole, and the next run lists the new
// trip all the same, from the trip files.
TEST_F(CSDKWaylogTest, AFullDiskWhileAGroupIsSavedLosesNoTrip)
{
    m_waylog->StartTripRecording();
    DriveNorth(kX, kY, 10.0, 40);
    Stop();
    m_waylog->StartTripRecording();
    DriveNorth(kX, kY, 10.0, 40, 3600);
    const std::string index = m_roots.Folder().ReadFile("data/res/waylog/20230308/index");
    std::filesystem::create_symlink("/dev/full", m_roots.Writable("res/waylog/20230308/index.saving"));
    Stop();
    EXPECT_EQ(m_roots.Folder().ReadFile("data/res/waylog/20230308/index"), index);
    std::filesystem::remove(m_roots.Writable("res/waylog/20230308/index.saving"));
    Restart();
    EXPECT_EQ(StoredTrips().size(), 2u);
}
}  // namespace

// The trip log's folders: groups named after the UTC day their first trip starts, trips after their UTC start, and
// the group that takes the next trip.
#include "Waylog/Source/Waylog/TripStorage.h"

#include "Waylog/Support/TripFixes.h"

#include "Waylog/Source/Trip/TripIo.h"

#include "Library/Source/File/CFile.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include "Support/Library/VirtualTime.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Waylog::TripStorage;

// 2024-04-30 23:59:59 UTC, a second before the virtual clock's day: the start of the trip a new group is made for.
const auto kStart = Library::Timestamp::Unix_t::FromNumber(1714521599);

class TripStorageTest : public MorvaTest::CVirtualTimeTest
{
protected:
    // The base sets up first and is torn down last. A failed ASSERT here keeps the test body from
    // running without a file system.
    void SetUp() override
    {
        CVirtualTimeTest::SetUp();
        ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app"));
    }
    void TearDown() override
    {
        Library::Filesystem::FileInitialize("", "");
        CVirtualTimeTest::TearDown();
    }

    // A stored group of trips, each of two fixes 100 m apart from its start to its finish second.
    static void StoreGroup(const char* name, const std::vector<std::pair<int, int>>& trips)
    {
        // The folder must exist before the trip files are created in it. Each trip is closed
        // before it joins the group, and the group is saved last, once it holds them all.
        const Root::CFilePath folder = Root::CFilePath("res/waylog") / name;
        Library::CFile::CreateDirectory(folder);
        auto group = std::make_shared<Waylog::Group>("res/waylog");
        group->SetFilename(folder);
        for (size_t i = 0; i < trips.size(); ++i)
        {
            auto trip = std::make_shared<Waylog::TripIo>();
            trip->SetFilename(folder / (std::to_string(i) + ".log").c_str());
            trip->Create();
            *trip << WaylogTest::FixAt(1000000, 4000000, trips[i].first)
                  << WaylogTest::FixAt(1000100, 4000000, trips[i].second);
            trip->Close();
            *group << trip;
        }
        group->Save();
    }

    // Declared before the storage, so the roots are in place when it is constructed and outlive
    // it.
    MorvaTest::ScopedMorvaRoots m_roots;
    TripStorage m_storage{"res/waylog"};
};

TEST_F(TripStorageTest, GroupsAndTripsAreNamedAfterUtcTimes)
{
    // A call claims the name it returns: the same start gives a new suffix each time, with no
    // folder made by the test in between. The loop then occupies _3 to _99, and with the plain
    // name and all 99 suffixes taken the result is an empty path.
    EXPECT_EQ(m_storage.BuildGroupFilename(kStart), "res/waylog/20240430");
    EXPECT_EQ(m_storage.BuildGroupFilename(kStart), "res/waylog/20240430_1");
    EXPECT_EQ(m_storage.BuildGroupFilename(kStart), "res/waylog/20240430_2");
    for (int i = 3; i < 100; ++i)
        Library::CFile::CreateDirectory((Root::CFilePath("res/waylog") / ("20240430_" + std::to_string(i)).c_str()));
    EXPECT_TRUE(m_storage.BuildGroupFilename(kStart).IsEmpty());

    Waylog::Group group("res/waylog");
    group.SetFilename("res/waylog/20240105");
    // 2024-01-05 09:30:05 UTC.
    Waylog::TripIo trip;
    // FixAt takes seconds from its own base, so the Unix time is reduced to 26139805 first. The
    // trip is named to the second, inside the folder of the group it is given.
    trip << WaylogTest::FixAt(0, 0, 1704447005 - 978307200 - 700000000);
    EXPECT_EQ(TripStorage::BuildTripFilename(group, trip), "res/waylog/20240105/20240105-093005.log");
}

TEST_F(TripStorageTest, TheGroupWithRoomWhoseLastTripFinishedLastTakesTheTrip)
{
    // The last finishes are 100, 900 and 300 s, so the middle group wins: neither the newest name
    // nor the order of storing decides.
    StoreGroup("20240101", {{0, 100}});
    StoreGroup("20240102", {{0, 500}, {600, 900}});
    StoreGroup("20240103", {{200, 300}});
    EXPECT_EQ(m_storage.GetLatestGroup(kStart)->GetFilename(), "res/waylog/20240102");
    // Still three, so asking for the latest group made no new one while an existing group had
    // room.
    EXPECT_EQ(m_storage.GetGroups().size(), 3u);
    // The total spans all groups, from the earliest start at 0 to the latest finish at 900 s, and
    // includes the pause between 500 and 600 s.
    const auto total = m_storage.GetStatistics({});
    EXPECT_EQ(total->GetFinishTime().Get() - total->GetStartTime().Get(), 900);
}

TEST_F(TripStorageTest, OnATieTheFirstListedWinsAndAFullGroupTakesNoMore)
{
    StoreGroup("20240101", {{0, 100}});
    StoreGroup("20240102", {{0, 100}});
    EXPECT_EQ(m_storage.GetLatestGroup(kStart)->GetFilename(), "res/waylog/20240101");

    // Each change to the folders gets a new storage object. It is constructed before the group is
    // stored and must still find it, so the folders are read later than construction.
    TripStorage other{"res/waylog"};
    // With 29 trips there is room for one more, and the finish at 2000 s beats the 100 s of the
    // others.
    StoreGroup("20240103", std::vector<std::pair<int, int>>(29, {1000, 2000}));
    EXPECT_EQ(other.GetLatestGroup(kStart)->GetFilename(), "res/waylog/20240103");

    TripStorage full{"res/waylog"};
    // Removed first so that the group is rebuilt with exactly 30 trips. That makes it full, and
    // despite its later finish the choice falls back to the tie at 100 s, which the first group
    // wins.
    Library::CFile::RemoveDirectory("res/waylog/20240103");
    StoreGroup("20240103", std::vector<std::pair<int, int>>(30, {1000, 2000}));
    EXPECT_EQ(full.GetLatestGroup(kStart)->GetFilename(), "res/waylog/20240101");
}
}  // namespace

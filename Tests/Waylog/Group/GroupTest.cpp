// A group of stored trips: its "index" and "stats" files as written and read, trips added and deleted.
#include "Waylog/Source/Group/Group.h"

#include "Waylog/Support/TripFixes.h"

#include "Waylog/Source/Trip/TripIo.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Waylog::Group;
using Waylog::GroupEntry;
using Waylog::TripIo;

// The index drops the given folder from the paths on writing and puts it back on reading, so both
// calls need the same folder. Metadata is embedded as JSON, not as a quoted string.
TEST(GroupIndexTest, TheIndexNamesTripsBelowTheWaylogFolderAndReadsThemBack)
{
    const std::vector<GroupEntry> entries{{"res/waylog/20240105/20240105-081500.log", R"({"distance" : "1"})"},
                                          {"res/waylog/20240105/20240105-091500.log", ""}};
    const Root::CString text = Waylog::WriteGroupIndex(entries, "res/waylog");
    EXPECT_EQ(text, R"([{"filename":"/20240105/20240105-081500.log", "metadata":{"distance" : "1"}},)"
                    R"({"filename":"/20240105/20240105-091500.log", "metadata":{}}])");
    const std::optional<std::vector<GroupEntry>> read = Waylog::ReadGroupIndex(text, "res/waylog");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].path, entries[0].path);
    EXPECT_EQ((*read)[0].metadata, entries[0].metadata);
    // Only the path is compared for this entry, as its empty metadata was written as {}.
    EXPECT_EQ((*read)[1].path, entries[1].path);
    EXPECT_EQ(Waylog::WriteGroupIndex({}, "res/waylog"), "[]");
    EXPECT_TRUE(Waylog::ReadGroupIndex("[]", "res/waylog")->empty());
    // An entry may lack its metadata, which then reads as {}, but not its filename.
    EXPECT_EQ(Waylog::ReadGroupIndex(R"([{"filename":"/a.log"}])", "res/waylog")->front().metadata, "{}");
    // In order: text cut short, an object instead of an array, an entry without a filename,
    // metadata that is not an object, and empty text. Each rejects the index as a whole; no
    // partial list comes back.
    for (const char* damaged : {R"([{"filename":"/a.log", "metadata":{"dis)", R"({"filename":"/a.log"})",
                                R"([{"metadata":{}}])", R"([{"filename":"/a.log", "metadata":"x"}])", ""})
        EXPECT_FALSE(Waylog::ReadGroupIndex(damaged, "res/waylog")) << damaged;
}

class GroupTest : public MorvaTest::FileLayerFixture
{
protected:
    // Each call makes a new object, so two groups over one folder share only what is on disk. The
    // tests use this to reload what another group saved.
    std::shared_ptr<Group> MakeGroup(const char* folder = "res/waylog/20240105") const
    {
        Library::CFile::CreateDirectory(folder);
        auto group = std::make_shared<Group>("res/waylog");
        group->SetFilename(folder);
        return group;
    }
    // A closed trip of the given length of track, in the group's folder.
    static std::shared_ptr<TripIo> ClosedTrip(const Group& group, const char* name, int fixes)
    {
        // The file name is set before Create, and lies below the folder of the group, whose own
        // name must therefore be set already.
        auto trip = std::make_shared<TripIo>();
        trip->SetFilename(group.GetFilename() / name);
        trip->Create();
        // Fixes are one second and 50 units of longitude apart, about 43 m at 40 degrees north; 20
        // fixes make 19 gaps or some 810 m.
        for (int i = 0; i < fixes; ++i)
            *trip << WaylogTest::FixAt(1000000 + 50.0 * i, 4000000, i);
        trip->Close();
        return trip;
    }
};

// Saving an empty group logs a line but still writes its files. Loading them succeeds with a count
// of 0 and null statistics, so a caller must check the pointer and not just the result of the
// load.
TEST_F(GroupTest, AGroupSavedReloadsItsTripsAndTotals)
{
    const auto group = MakeGroup();
    {
        CLogCapture log;
        group->Save();
        EXPECT_EQ(log.CountContaining("Waylog CGroup empty!"), 1u);
    }
    EXPECT_EQ(ReadWritable("res/waylog/20240105/stats"), R"({"count":0})");
    const auto empty = MakeGroup();
    EXPECT_TRUE(empty->LoadStatistics());
    EXPECT_EQ(empty->GetTripsCount(), 0);
    EXPECT_EQ(empty->GetStatistics(), nullptr);

    *group << ClosedTrip(*group, "20240105-081500.log", 20) << ClosedTrip(*group, "20240105-091500.log", 10);
    group->Save();
    const auto reloaded = MakeGroup();
    ASSERT_TRUE(reloaded->LoadStatistics());
    EXPECT_EQ(reloaded->GetTripsCount(), 2);
    // The JSON of the statistics keeps whole metres, so the reloaded total may be slightly smaller
    // than the one in memory.
    EXPECT_NEAR(reloaded->GetStatistics()->GetDistance().value(), group->GetStatistics()->GetDistance().value(), 2.0);
    const std::vector<std::shared_ptr<Waylog::ITrip>> trips = reloaded->GetTrips();
    ASSERT_EQ(trips.size(), 2u);
    EXPECT_EQ(trips[0]->GetIdentifier(), "res/waylog/20240105/20240105-081500.log");
    EXPECT_EQ(trips[1]->GetGeometry().size(), 10u);
    // The index is first written under this name; a finished save leaves none behind.
    EXPECT_FALSE(Library::CFile::Exists("res/waylog/20240105/index.saving"));
}

// A trip deleted goes with its entry; the statistics go with the last trip.
TEST_F(GroupTest, DeletingTheLastTripLeavesAnEmptyGroup)
{
    const auto group = MakeGroup();
    *group << ClosedTrip(*group, "20240105-081500.log", 5);
    group->Save();
    const auto reloaded = MakeGroup();
    reloaded->LoadStatistics();
    const std::vector<std::shared_ptr<Waylog::ITrip>> trips = reloaded->GetTrips();
    ASSERT_EQ(trips.size(), 1u);
    // Setting metadata on a trip rewrites the group's index at once, with no call to Save; the
    // text appears under the key "user".
    trips[0]->SetMetadata("kept");
    EXPECT_NE(ReadWritable("res/waylog/20240105/index").find(R"("user" : "kept")"), std::string::npos);
    // The trip passes its deletion on to its group, which rewrites both files, again without Save.
    trips[0]->Delete();
    EXPECT_EQ(ReadWritable("res/waylog/20240105/stats"), R"({"count":0})");
    EXPECT_EQ(ReadWritable("res/waylog/20240105/index"), "[]");
    EXPECT_FALSE(Library::CFile::Exists("res/waylog/20240105/20240105-081500.log"));
    {
        CLogCapture log;
        // The vector still owns the trip object after its deletion, so it can be passed again. The
        // group no longer knows it and logs that instead of failing.
        reloaded->DeleteTrip(std::dynamic_pointer_cast<TripIo>(trips[0]));
        EXPECT_EQ(log.CountContaining("Unable to find log in this group"), 1u);
    }
    CLogCapture log;
    *reloaded << nullptr;
    EXPECT_EQ(log.CountContaining("Corrupted Trip"), 1u);
}

// /dev/full in place of the file being written: the old index and statistics stay whole.
TEST_F(GroupTest, ASaveThatCannotBeWrittenLeavesTheOldFiles)
{
    const auto group = MakeGroup();
    *group << ClosedTrip(*group, "20240105-081500.log", 5);
    group->Save();
    const std::string index = ReadWritable("res/waylog/20240105/index");
    // On Linux /dev/full can be opened, but writing to it fails for lack of space. The link must
    // carry exactly the temporary name the save uses.
    std::filesystem::create_symlink("/dev/full", m_roots.Writable("res/waylog/20240105/index.saving"));
    *group << ClosedTrip(*group, "20240105-091500.log", 5);
    CLogCapture log;
    group->Save();
    // The old text, with one trip, survives although the group in memory now holds two: the index
    // is replaced only once the new text is written in full.
    EXPECT_EQ(ReadWritable("res/waylog/20240105/index"), index);
    EXPECT_EQ(log.CountContaining("Unable to save waylog group file"), 1u);
}
}  // namespace

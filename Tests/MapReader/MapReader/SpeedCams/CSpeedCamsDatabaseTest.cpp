/*
 * Runs CSpeedCamsDatabase against real SQLite files written into a temporary folder tree. The
 * first group of tests opens a prepared file and checks what queries by box and by id return, how
 * the data version changes headings, and which schemas are refused. The second group starts from a
 * working database and replaces it through UpdateDB, checking the answers, the file on disk, the
 * change signal and the log together. Cameras are compared as text, and a refused or absent file
 * shows as version 0 with no cameras.
 */
#include "MapReader/Source/MapReader/SpeedCams/CSpeedCamsDatabase.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/RectSignalRecorder.h"
#include "Support/MapFixtures/SpeedCamDescriptions.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Support/Samples/SqliteDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
using MorvaTest::SpeedCamRow;
using Strings = std::vector<std::string>;

// Relative path, resolved below the writable root of the fixture. The log messages checked below
// name the file by this same path.
constexpr const char* kDatabase = "maps/speedcams/offlinespeedcams.dat";

// Two cameras in Prague and one in Vienna.
const std::vector<SpeedCamRow> kPragueAndVienna = {
    {.id = 7, .latitude = 5008000, .longitude = 1442000, .type = 3, .angle = "90", .speedLimit = 50},
    {.id = 8, .latitude = 5009000, .longitude = 1443000, .type = 1, .angle = "", .bothWays = 1, .speedLimit = 80},
    {.id = 9, .latitude = 4820000, .longitude = 1637000, .type = 2, .angle = "180", .speedLimit = 30, .imperial = 1},
};
// The order is left, top, right, bottom, in units of 1/100000 degree: 14.40 to 14.45 east and
// 50.05 to 50.10 north. Cameras 7 and 8 lie inside, camera 9 does not.
const Library::LONGRECT kPrague(1440000, 5010000, 1445000, 5005000);

// Each test gets its own roots and writes the file it needs before it constructs a database,
// because the object under test is expected to find the file already there.
class CSpeedCamsDatabaseTest : public MorvaTest::FileLayerFixture
{
protected:
    void WriteDatabase(const std::string& script, const std::string& path = kDatabase) const
    {
        MorvaTest::WriteSqliteDatabase(m_roots.Writable(path), script);
    }

    static Strings CamerasIn(CSpeedCamsDatabase& database, const Library::LONGRECT& rect)
    {
        return MorvaTest::Describe(database.GetSpeedCameras(rect).GetValue());
    }

    // A missing camera becomes the text "none", so found and missing cameras go through the same
    // string comparison.
    static std::string CameraById(CSpeedCamsDatabase& database, const MapReader::CObjectId& id)
    {
        const std::shared_ptr<MapReader::CSpeedCamera> camera = database.GetSpeedCamera(id);
        return camera ? MorvaTest::Describe(*camera) : "none";
    }
};

TEST_F(CSpeedCamsDatabaseTest, WithoutAFileThereAreNoCameras)
{
    CLogCapture log;
    CSpeedCamsDatabase database;

    EXPECT_FALSE(CSpeedCamsDatabase::DBExist());
    // Version 0 means that no database is loaded; a loaded file that states no version reports 1
    // instead.
    EXPECT_EQ(database.GetVersion(), 0);
    EXPECT_EQ(CamerasIn(database, Library::LONGRECT::World), Strings());
    EXPECT_EQ(CameraById(database, MapReader::CSpeedCamIdImpl::Create(7)), "none");
    // The count covers the constructor and all the calls above, so the missing file is reported
    // once and not again for each query.
    EXPECT_EQ(log.CountContaining("Unable to open speedcams db file maps/speedcams/offlinespeedcams.dat"), 1u);
}

TEST_F(CSpeedCamsDatabaseTest, CamerasInABoxBordersIncluded)
{
    WriteDatabase(MorvaTest::SpeedCamsScript(kPragueAndVienna, 2));
    CSpeedCamsDatabase database;
    ASSERT_TRUE(CSpeedCamsDatabase::DBExist());
    ASSERT_EQ(database.GetVersion(), 2);

    const Strings prague = {"7 at 1442000,5008000 type 3 limit 50 heading 90",
                            "8 at 1443000,5009000 type 1 limit 80 heading none both ways"};
    EXPECT_EQ(CamerasIn(database, kPrague), prague);
    EXPECT_EQ(CamerasIn(database, Library::LONGRECT(1442000, 5008000, 1443000, 5008000)),
              Strings{prague.front()});  // on the left and bottom borders
    EXPECT_EQ(CamerasIn(database, Library::LONGRECT(1437000, 4820000, 1637000, 4820000)),
              Strings{"9 at 1637000,4820000 type 2 limit 30 heading 180 imperial"});  // on the right and top
    EXPECT_EQ(CamerasIn(database, Library::LONGRECT(1443000, 5009000, 1443000, 5009000)),
              Strings{prague.back()});  // a point
    // Misses both cameras by one unit: the left and top borders lie just past camera 7 at
    // 1442000,5008000, and the right border ends just before camera 8 at 1443000.
    EXPECT_EQ(CamerasIn(database, Library::LONGRECT(1442001, 5007999, 1442999, 5000000)), Strings());
    // Across the 180th meridian: left east of right.
    EXPECT_EQ(CamerasIn(database, Library::LONGRECT(17900000, 9000000, -17900000, -9000000)), Strings());
}

TEST_F(CSpeedCamsDatabaseTest, ACameraByItsId)
{
    // Every camera here has a radar type, which the id does not carry.
    WriteDatabase(MorvaTest::SpeedCamsScript(kPragueAndVienna, 2));
    CSpeedCamsDatabase database;

    EXPECT_EQ(CameraById(database, MapReader::CSpeedCamIdImpl::Create(9)),
              "9 at 1637000,4820000 type 2 limit 30 heading 180 imperial");
    EXPECT_EQ(CameraById(database, MapReader::CSpeedCamIdImpl::Create(10)), "none");
    // An empty id must not match any row.
    EXPECT_EQ(CameraById(database, MapReader::CreateEmptyId(MapReader::EIdType::SpeedCam)), "none");
    // A tile id with the number 9 is a different kind of id, so it finds nothing although a row
    // with Id 9 exists: the number alone does not decide.
    EXPECT_EQ(CameraById(database, MapReader::CSpeedCamTileIdImpl::Create(9)), "none");
}

TEST_F(CSpeedCamsDatabaseTest, HeadingsAndDirectionsByDataVersion)
{
    struct Case
    {
        // Without a value the script creates no version table at all, which is a different case
        // from a stored version 1 even though both read as 1.
        std::optional<int32_t> version;
        // No value and an empty string are separate inputs; both must end as a camera without a
        // heading.
        std::optional<std::string> angle;
        int32_t bothWays;
        int32_t imperial;
        std::string camera;
    };
    // Below version 2 the heading is turned by 180 degrees and kept under 360: 90 becomes 270, and
    // 350 gives 530, hence 170. At version 2 the angle is used as stored, and "0" is a real
    // heading, not a missing one. An angle of "-1" means no heading and makes the camera count for
    // both ways even with bothWays 0. Imperial -1 does not mark the camera as imperial, whereas 1
    // does in the Vienna row above.
    const Case cases[] = {
        {std::nullopt, "90", 0, 0, "1 at 0,0 type 0 limit 50 heading 270"},  // no version: reversed
        {1, "350", 0, 0, "1 at 0,0 type 0 limit 50 heading 170"},
        {2, "90", 1, 0, "1 at 0,0 type 0 limit 50 heading 90 both ways"},
        {2, "", 1, 0, "1 at 0,0 type 0 limit 50 heading none both ways"},
        {2, std::nullopt, 0, 0, "1 at 0,0 type 0 limit 50 heading none"},
        {2, "-1", 0, 0, "1 at 0,0 type 0 limit 50 heading none both ways"},
        {2, "0", 0, -1, "1 at 0,0 type 0 limit 50 heading 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.camera);
        // The same path is written anew for each case, and the database object of the previous
        // case is already gone by then. Fields not named here keep the row's defaults: id 1 at
        // 0,0, type 0, limit 50.
        WriteDatabase(MorvaTest::SpeedCamsScript(
                          {{.angle = c.angle, .bothWays = c.bothWays, .imperial = c.imperial}}, c.version));
        CLogCapture log;
        CSpeedCamsDatabase database;
        EXPECT_EQ(database.GetVersion(), c.version.value_or(1));
        // A box of a single point is enough, since borders count as inside.
        EXPECT_EQ(CamerasIn(database, Library::LONGRECT(0, 0, 0, 0)), Strings{c.camera});
        EXPECT_EQ(log.CountContaining("Camera angle negative:-1"), c.angle == "-1" ? 1u : 0u);
    }
}

TEST_F(CSpeedCamsDatabaseTest, AFileWhoseSchemaDecidesWhatTheQueriesRunIsRefused)
{
    const std::string cameras = MorvaTest::SpeedCamsScript(kPragueAndVienna, 2);
    // The real table is moved aside and a view takes its name, so a query on OfflineSpeedcam would
    // run the SELECT stored in the file.
    const std::string view = "ALTER TABLE OfflineSpeedcam RENAME TO Stored;"
                             "CREATE VIEW OfflineSpeedcam AS SELECT * FROM Stored WHERE Id==9;";
    // Street is a generated column: SQLite evaluates its expression when the column is read, so
    // this table too would make a query run code chosen by the file.
    const std::string unsafeColumn =
        "CREATE TABLE OfflineSpeedcam(Id INTEGER, Latitude INTEGER, Longitude INTEGER, Type INTEGER, Direction TEXT,"
        " BothWays INTEGER, Speed INTEGER, Country TEXT, Street AS (json(Country)), Imperial INTEGER);";
    // The last two scripts lack the camera table altogether or some of its columns. They are
    // refused in the same way as the two above.
    for (const std::string& script : {cameras + view, unsafeColumn, std::string("CREATE TABLE Info(Version);"),
                                      std::string("CREATE TABLE OfflineSpeedcam(Id, Latitude, Longitude, Type);")})
    {
        SCOPED_TRACE(script);
        WriteDatabase(script);
        CLogCapture log;
        CSpeedCamsDatabase database;
        // The first script states version 2, but a refused file gives 0, just like an absent one.
        EXPECT_EQ(database.GetVersion(), 0);
        EXPECT_EQ(CamerasIn(database, Library::LONGRECT::World), Strings());
        // This text says "load" where the message for a missing file says "open", so the log tells
        // the two failures apart.
        EXPECT_EQ(log.CountContaining("Unable to load speedcams db file maps/speedcams/offlinespeedcams.dat"), 1u);
    }
}

// Only the version is ignored here. The view offers 2, but the file counts as version 1, so the
// stored angle 90 is turned to 270, while its cameras are still served.
TEST_F(CSpeedCamsDatabaseTest, AVersionTableThatIsAViewIsNotRead)
{
    WriteDatabase(MorvaTest::SpeedCamsScript({{.angle = "90"}}, std::nullopt) +
                  "CREATE VIEW Info AS SELECT 2 AS Version;");
    CSpeedCamsDatabase database;
    EXPECT_EQ(database.GetVersion(), 1);
    EXPECT_EQ(CamerasIn(database, Library::LONGRECT(0, 0, 0, 0)), Strings{"1 at 0,0 type 0 limit 50 heading 270"});
}

// Starts each test with a loaded version 2 database, a recorder on its change signal and a copy of
// the file's bytes to compare with after an update.
class CSpeedCamsUpdateTest : public CSpeedCamsDatabaseTest
{
protected:
    void SetUp() override
    {
        CSpeedCamsDatabaseTest::SetUp();
        WriteDatabase(MorvaTest::SpeedCamsScript(kPragueAndVienna, 2));
        // The member is optional so that the database is constructed only now, after the file has
        // been written, and not together with the fixture.
        m_database.emplace();
        m_changes.Connect(m_database->DataChanged);
        m_original = ReadWritable(kDatabase);
    }

    std::optional<CSpeedCamsDatabase> m_database;
    MorvaTest::RectSignalRecorder m_changes;
    std::string m_original;
};

TEST_F(CSpeedCamsUpdateTest, ADownloadTakesThePlaceOfTheDatabaseAndIsAnnounced)
{
    // The new camera lies inside kPrague and the old ones are absent from the download, so one
    // query shows whether the content was replaced or merely added to.
    WriteDatabase(MorvaTest::SpeedCamsScript({{.id = 20, .latitude = 5008500, .longitude = 1444000}}, 3),
                  "download/cams.tmp");

    ASSERT_TRUE(m_database->UpdateDB(Root::CFilePath("download/cams.tmp")));

    EXPECT_EQ(m_database->GetVersion(), 3);
    EXPECT_EQ(CamerasIn(*m_database, kPrague), Strings{"20 at 1444000,5008500 type 0 limit 50 heading none"});
    // A successful update is announced exactly once, for the whole world, because any camera may
    // have changed.
    EXPECT_EQ(m_changes.Take(), std::vector<Library::LONGRECT>{Library::LONGRECT::World});
    EXPECT_EQ(ReadWritable(kDatabase), ReadWritable("download/cams.tmp"));  // the download is copied, not moved
    EXPECT_FALSE(m_roots.Folder().Exists("data/maps/speedcams/offlinespeedcams.dat.new"));
    // A second object reads the file from disk, which shows that the new content is not held only
    // in the memory of the first.
    CSpeedCamsDatabase restarted;
    EXPECT_EQ(CamerasIn(restarted, kPrague), Strings{"20 at 1444000,5008500 type 0 limit 50 heading none"});
}

// The working file stays as it was, so that the cameras are there after a restart too.
TEST_F(CSpeedCamsUpdateTest, ADownloadThatIsNoCameraDatabaseLeavesTheWorkingOne)
{
    constexpr size_t kPage = 4096;
    // With at least two pages, dropping the last one still leaves a complete first page, so that
    // file looks like a database at its start and is only too short.
    ASSERT_GE(m_original.size(), 2 * kPage);
    WriteWritable("download/text.tmp", "<html>Service unavailable</html>");
    WriteDatabase("CREATE TABLE Stored(Id); CREATE VIEW OfflineSpeedcam AS SELECT * FROM Stored;", "download/view.tmp");
    WriteDatabase("CREATE TABLE OfflineSpeedcam(Id, Latitude, Longitude, Type);", "download/columns.tmp");
    // 2000 bytes are less than one page, so here even the first page is incomplete.
    WriteWritable("download/cut.tmp", m_original.substr(0, 2000));
    WriteWritable("download/page.tmp", m_original.substr(0, m_original.size() - kPage));  // its last page missing
    for (const char* source : {"download/missing.tmp", "download/text.tmp", "download/view.tmp",
                               "download/columns.tmp", "download/cut.tmp", "download/page.tmp"})
    {
        SCOPED_TRACE(source);
        CLogCapture log;
        EXPECT_FALSE(m_database->UpdateDB(Root::CFilePath(source)));

        // The same object must go on answering after every refused download, not only after a
        // restart.
        EXPECT_EQ(CamerasIn(*m_database, kPrague).size(), 2u);
        EXPECT_EQ(m_database->GetVersion(), 2);
        EXPECT_EQ(ReadWritable(kDatabase), m_original);
        EXPECT_FALSE(m_roots.Folder().Exists("data/maps/speedcams/offlinespeedcams.dat.new"));
        EXPECT_EQ(log.CountContaining("speedcams db file download/"), 1u);
    }
    // None of the six refused downloads may be announced.
    EXPECT_TRUE(m_changes.Take().empty());
    CSpeedCamsDatabase restarted;
    EXPECT_EQ(restarted.GetVersion(), 2);
    EXPECT_EQ(CamerasIn(restarted, kPrague).size(), 2u);
}

TEST_F(CSpeedCamsUpdateTest, QueriesDuringUpdatesSeeTheOldCamerasOrTheNew)
{
    WriteDatabase(MorvaTest::SpeedCamsScript({{.id = 20, .latitude = 5008500, .longitude = 1444000}}, 3),
                  "download/new.tmp");
    WriteDatabase(MorvaTest::SpeedCamsScript(kPragueAndVienna, 2), "download/old.tmp");
    std::atomic<bool> updating{true};
    // Readers count odd results here, and the main thread checks the total once they have ended.
    std::atomic<int> unexpected{0};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 3; ++reader)
    {
        readers.emplace_back(
            [&]
            {
                while (updating)
                {
                    const size_t count = m_database->GetSpeedCameras(kPrague).GetValue().size();
                    // The new file has one camera in this box and the old one two. A count of 0
                    // would mean a gap during the exchange, and 3 a mix of both.
                    if (count != 1 && count != 2)
                        ++unexpected;
                }
            });
    }
    // Even rounds install the new file and odd rounds the old one. Both downloads can be used five
    // times because UpdateDB copies its source.
    for (int update = 0; update < 10; ++update)
        EXPECT_TRUE(m_database->UpdateDB(Root::CFilePath(update % 2 == 0 ? "download/new.tmp" : "download/old.tmp")));
    // The flag must be cleared before the joins, or the readers would never leave their loops.
    updating = false;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(unexpected, 0);
}
}  // namespace

/*
 * Turns the rows of an SQLite camera file into CSpeedCamera objects. Open checks the file,
 * compiles both queries and reads the version before it hands the object out, because
 * CameraFromRow needs the version to interpret angles. Each query then resets its compiled
 * command, binds its values and lets ReadCameras step it to the end. The commands keep their
 * position and values between calls, which is why calls on one object must not overlap.
 */
#include "MapReader/Source/MapReader/SpeedCams/Internal/SpeedCamsFile.h"

#include "Root/Source/Log/Log.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace
{
// GetCameras binds the four parameters by position: left, right, bottom, top. A change of the
// order here needs the same change there.
constexpr const char* kRectQuery =
    "SELECT * FROM OfflineSpeedcam WHERE Longitude>=? AND Longitude<=? AND Latitude>=? AND Latitude<=?";
constexpr const char* kIdQuery = "SELECT * FROM OfflineSpeedcam WHERE Id==?";
constexpr const char* kVersionQuery = "SELECT Version FROM Info";

// Columns of OfflineSpeedcam as SELECT * delivers them.
enum EColumn : int
{
    ColumnId = 0,
    ColumnLatitude = 1,
    ColumnLongitude = 2,
    ColumnType = 3,
    ColumnAngle = 4,
    ColumnBothWays = 5,
    ColumnSpeedLimit = 6,
    ColumnImperial = 9,
    // Follows 9 and is therefore 10, which counts the unread columns 7 and 8 too. Further columns
    // at the end of the table do no harm, but one inserted earlier would shift the numbers above.
    ColumnCount
};

// Files up to version 1 store the direction the camera looks in, the opposite of the traffic it watches.
constexpr int32_t kLastVersionWithReversedAngles = 1;

// An empty angle leaves the heading invalid, a negative one also makes the camera count for both
// ways, and any other becomes the heading. An angle of 90 gives 270 in a file of version 1 and
// stays 90 in one of version 2.
MapReader::CSpeedCamera CameraFromRow(sqlite3_stmt* row, int32_t version)
{
    Library::Heading heading = Library::Heading::Invalid;
    bool bothWays = CLowSql::SqlColumnValueInt(row, ColumnBothWays) != 0;
    // Looks at the text first, since an empty angle read as an integer would be 0, which is a
    // heading of its own.
    if (*CLowSql::SqlColumnValueText(row, ColumnAngle) != '\0')
    {
        const int32_t angle = CLowSql::SqlColumnValueInt(row, ColumnAngle);
        if (angle < 0)
        {
            MORVA_LOG(Debug) << "Camera angle negative:" << angle;
            bothWays = true;
        }
        else
        {
            heading = Library::Heading(static_cast<float>(angle));
            if (version <= kLastVersionWithReversedAngles)
                heading = heading.Opposite();
        }
    }
    // The position takes longitude first, while the table stores latitude first.
    const Library::LONGPOSITION position(CLowSql::SqlColumnValueInt(row, ColumnLongitude),
                                         CLowSql::SqlColumnValueInt(row, ColumnLatitude));
    return MapReader::CSpeedCamera(
        position, CLowSql::SqlColumnValueInt(row, ColumnId), 0,
        static_cast<MapReader::CSpeedCamera::ERadarType>(CLowSql::SqlColumnValueInt(row, ColumnType)),
        CLowSql::SqlColumnValueInt(row, ColumnSpeedLimit), bothWays, heading,
        CLowSql::SqlColumnValueInt(row, ColumnImperial) > 0);
}

// A command is null when it did not compile, for instance because a column named in its WHERE is
// missing. The column count is known without running the query.
bool ReadsAllColumns(sqlite3_stmt* command)
{
    return command != nullptr && CLowSql::SqlColumnCount(command) >= ColumnCount;
}
}  // namespace

namespace MapReader
{
std::unique_ptr<CSpeedCamsFile> CSpeedCamsFile::Open(const Root::CFilePath& path)
{
    CLowSql::Database database = CLowSql::SqlDatabaseOpenReadOnly(path);
    // Evaluated from left to right, so the checks touch the database only once it has opened.
    if (!database || !CLowSql::SqlIsIntact(database.get()) ||
        !CLowSql::SqlIsPlainTable(database.get(), "OfflineSpeedcam"))
        return nullptr;
    CLowSql::Command rectQuery = CLowSql::SqlCommandPrepare(database.get(), kRectQuery);
    CLowSql::Command idQuery = CLowSql::SqlCommandPrepare(database.get(), kIdQuery);
    if (!ReadsAllColumns(rectQuery.get()) || !ReadsAllColumns(idQuery.get()))
        return nullptr;
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<CSpeedCamsFile> file(
        new CSpeedCamsFile(std::move(database), std::move(rectQuery), std::move(idQuery)));
    file->ReadVersion();
    return file;
}

// m_database is declared before the commands, so they are destroyed before the connection they
// were compiled on; keep that order.
CSpeedCamsFile::CSpeedCamsFile(CLowSql::Database database, CLowSql::Command rectQuery, CLowSql::Command idQuery)
    : m_database(std::move(database)), m_rectQuery(std::move(rectQuery)), m_idQuery(std::move(idQuery))
{
}

void CSpeedCamsFile::ReadVersion()
{
    // A file without the table, or with a view in its place, keeps version 1.
    if (!CLowSql::SqlIsPlainTable(m_database.get(), "Info"))
        return;
    // An Info table without a Version column or without rows leaves version 1 as well; of several
    // rows the first one delivered counts.
    const CLowSql::Command query = CLowSql::SqlCommandPrepare(m_database.get(), kVersionQuery);
    if (query && CLowSql::SqlCommandStep(query.get()) == CLowSql::SqlRow)
        m_nVersion = CLowSql::SqlColumnValueInt(query.get(), 0);
}

Library::CFuture<ISpeedCamerasProvider::Cameras> CSpeedCamsFile::GetCameras(const Library::LONGRECT& rect)
{
    if (!rect.IsValid())
        return Library::MakeReadyFuture(ISpeedCamerasProvider::Cameras());
    sqlite3_stmt* query = m_rectQuery.get();
    // SQLite accepts no new values for a command that has been stepped until it is reset, so this
    // comes before the binds.
    CLowSql::SqlCommandReset(query);
    const bool bound = CLowSql::SqlCommandBind(query, 1, rect.lLeft) && CLowSql::SqlCommandBind(query, 2, rect.lRight) &&
                       CLowSql::SqlCommandBind(query, 3, rect.lBottom) && CLowSql::SqlCommandBind(query, 4, rect.lTop);
    // Stays empty when a bind fails as well as when a step fails, so both take the error path
    // below. No rows is no error: it gives an empty list.
    std::optional<ISpeedCamerasProvider::Cameras> cameras;
    if (bound)
        cameras = ReadCameras(query);
    if (!cameras)
    {
        return Library::MakeExceptionalFuture<ISpeedCamerasProvider::Cameras>(std::make_exception_ptr(
            std::runtime_error(std::string("Speed-camera database read failed: ") +
                               CLowSql::SqlErrorMessage(m_database.get()))));
    }
    return Library::MakeReadyFuture(std::move(*cameras));
}

std::optional<ISpeedCamerasProvider::Cameras> CSpeedCamsFile::GetCamerasById(int32_t cameraId)
{
    sqlite3_stmt* query = m_idQuery.get();
    CLowSql::SqlCommandReset(query);
    if (!CLowSql::SqlCommandBind(query, 1, cameraId))
        return std::nullopt;
    return ReadCameras(query);
}

std::optional<ISpeedCamerasProvider::Cameras> CSpeedCamsFile::ReadCameras(sqlite3_stmt* command) const
{
    ISpeedCamerasProvider::Cameras cameras;
    // Each row is converted before the next step, as SQLite keeps column values valid only until
    // then.
    int step = CLowSql::SqlCommandStep(command);
    for (; step == CLowSql::SqlRow; step = CLowSql::SqlCommandStep(command))
        cameras.push_back(CameraFromRow(command, m_nVersion));
    // An end other than SqlDone discards what was read: five rows and then a failed step give no
    // value, not five cameras.
    if (step != CLowSql::SqlDone)
        return std::nullopt;
    return cameras;
}
}  // namespace MapReader

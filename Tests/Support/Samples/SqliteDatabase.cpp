/*
 * Makes SQLite files for tests out of SQL text. SpeedCamsScript turns rows into a script, and
 * WriteSqliteDatabase runs a script in a fresh file.
 */
#include "Support/Samples/SqliteDatabase.h"

#include "MapWriter/SpeedCams/SpeedCamDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <sstream>

namespace MorvaTest
{
void WriteSqliteDatabase(const std::string& path, const std::string& script)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // An old file would still hold its tables, and the script's CREATE TABLE would fail on them.
    std::filesystem::remove(path);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK)
        << path;
    char* error = nullptr;
    const int result = sqlite3_exec(database, script.c_str(), nullptr, nullptr, &error);
    // Not an ASSERT, which would return before the message is freed and the database closed.
    EXPECT_EQ(result, SQLITE_OK) << (error != nullptr ? error : "") << "\n" << script;
    sqlite3_free(error);
    sqlite3_close(database);
}

std::string SpeedCamsScript(const std::vector<SpeedCamRow>& rows, std::optional<int32_t> version)
{
    std::ostringstream script;
    script << MapWriter::kSpeedCamTable << "\n";
    for (const SpeedCamRow& row : rows)
    {
        // The angle is put between single quotes as it is, so "90" becomes '90' and the text must
        // hold no quote itself.
        script << "INSERT INTO OfflineSpeedcam VALUES(" << row.id << ", " << row.latitude << ", " << row.longitude
               << ", " << row.type << ", " << (row.angle ? "'" + *row.angle + "'" : std::string("NULL")) << ", "
               << row.bothWays << ", " << row.speedLimit << ", 'xx', '', " << row.imperial << ");\n";
    }
    // Without a version there is no Info table at all, not an empty one.
    if (version)
        script << "CREATE TABLE Info(Version INTEGER);\nINSERT INTO Info VALUES(" << *version << ");\n";
    return script.str();
}
}  // namespace MorvaTest

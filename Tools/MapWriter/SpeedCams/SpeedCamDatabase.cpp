/*
 * Creates a fresh SQLite file with a camera table and a version table and fills both in a single
 * transaction. SQLite results that are checked go through one function, which turns an unexpected
 * code into an exception with the database's message. Handles are held by unique_ptr, so an
 * exception on the way finalizes the statement and closes the database, which rolls back what was
 * not committed.
 */
#include "MapWriter/SpeedCams/SpeedCamDatabase.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace MapWriter
{
namespace
{
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void Check(sqlite3* database, int result, int expected, const std::filesystem::path& path)
{
    if (result != expected)
        throw std::runtime_error("cannot write " + path.string() + ": " + sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const std::string& sql, const std::filesystem::path& path)
{
    Check(database, sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK, path);
}

void BindText(sqlite3_stmt* statement, int index, const std::optional<std::string>& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text. This is needed because country and street
    // arrive as temporary optionals that are gone before the statement is stepped. An empty string
    // is stored as empty text; only an unset optional becomes NULL.
    if (text)
        sqlite3_bind_text(statement, index, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(statement, index);
}
}  // namespace

void WriteSpeedCamDatabase(const std::filesystem::path& path, const std::vector<SpeedCamRecord>& cameras,
                           int32_t version)
{
    std::filesystem::create_directories(path.parent_path());
    // An old file would make the CREATE TABLE statements fail. A missing one is no error here.
    std::filesystem::remove(path);
    sqlite3* opened = nullptr;
    const int open = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a handle even when
    // opening fails; it supplies the message and must still be closed.
    const Database database(opened, &sqlite3_close);
    Check(database.get(), open, SQLITE_OK, path);
    Execute(database.get(), "BEGIN;", path);
    Execute(database.get(), kSpeedCamTable, path);
    Execute(database.get(), "CREATE TABLE Info(Version INTEGER);", path);
    Execute(database.get(), "INSERT INTO Info VALUES(" + std::to_string(version) + ");", path);
    sqlite3_stmt* prepared = nullptr;
    Check(database.get(),
          sqlite3_prepare_v2(database.get(), "INSERT INTO OfflineSpeedcam VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?);", -1,
                             &prepared, nullptr),
          SQLITE_OK, path);
    // Declared after the database and so destroyed before it: sqlite3_close refuses to close while
    // a statement is unfinalized.
    const Statement insert(prepared, &sqlite3_finalize);
    for (const SpeedCamRecord& camera : cameras)
    {
        // A statement that has been stepped must be reset before it takes new bindings; on the
        // first pass this changes nothing.
        sqlite3_reset(insert.get());
        sqlite3_bind_int(insert.get(), 1, camera.id);
        sqlite3_bind_int(insert.get(), 2, camera.latitude);
        sqlite3_bind_int(insert.get(), 3, camera.longitude);
        sqlite3_bind_int(insert.get(), 4, camera.type);
        BindText(insert.get(), 5, camera.direction);
        sqlite3_bind_int(insert.get(), 6, camera.bothWays ? 1 : 0);
        sqlite3_bind_int(insert.get(), 7, camera.speedLimit);
        BindText(insert.get(), 8, camera.country);
        BindText(insert.get(), 9, camera.street);
        sqlite3_bind_int(insert.get(), 10, camera.imperial ? 1 : 0);
        Check(database.get(), sqlite3_step(insert.get()), SQLITE_DONE, path);
    }
    Execute(database.get(), "COMMIT;", path);
}
}  // namespace MapWriter

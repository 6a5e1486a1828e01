#include "MapReader/Source/MapReader/SpeedCams/CLowSql.h"

#include "PAL/Filesystem/PathUtils.h"

#include <sqlite3.h>

#include <string>

namespace
{
constexpr int kLookasideSlotSize = 32;
constexpr int kLookasideSlots = 64;
constexpr sqlite3_int64 kSoftHeapLimit = 3 * 1024 * 1024;

bool SetDatabaseFlag(sqlite3* database, int option, int value)
{
    int applied = -1;
    return sqlite3_db_config(database, option, value, &applied) == SQLITE_OK && applied == value;
}

// What SQLite recommends for files of unknown origin: no schema code with side effects, no way to corrupt the
// file through the connection, and checks of every cell read. Reading the schema here refuses a file whose schema
// breaks these rules at the open.
bool HardenUntrusted(sqlite3* database)
{
    return SetDatabaseFlag(database, SQLITE_DBCONFIG_DEFENSIVE, 1) &&
           SetDatabaseFlag(database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0) &&
           SetDatabaseFlag(database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0) &&
           sqlite3_exec(database, "PRAGMA cell_size_check = ON; SELECT count(*) FROM sqlite_schema", nullptr,
                        nullptr, nullptr) == SQLITE_OK;
}

int32_t SingleIntRow(sqlite3_stmt* command)
{
    return sqlite3_step(command) == SQLITE_ROW ? sqlite3_column_int(command, 0) : 0;
}
}  // namespace

void CLowSql::CloseDatabase::operator()(sqlite3* database) const
{
    sqlite3_close_v2(database);
}

void CLowSql::FinishCommand::operator()(sqlite3_stmt* command) const
{
    sqlite3_finalize(command);
}

bool CLowSql::SqlInitialize()
{
    const bool configured = sqlite3_config(SQLITE_CONFIG_LOOKASIDE, kLookasideSlotSize, kLookasideSlots) == SQLITE_OK;
    sqlite3_soft_heap_limit64(kSoftHeapLimit);
    return sqlite3_initialize() == SQLITE_OK && configured;
}

void CLowSql::SqlDeinitialize()
{
    sqlite3_shutdown();
}

CLowSql::Database CLowSql::SqlDatabaseOpenReadOnly(const Root::CFilePath& path)
{
    // The text of the platform's real path ends in NUL characters; SQLite reads it up to the first.
    const std::string realPath = PAL::Filesystem::getRealPath(path.GetBuffer());
    if (realPath.c_str()[0] == '\0')
        return nullptr;  // outside the writable root; SQLite would open an empty temporary database instead
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(realPath.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    Database database(opened);
    if (result != SQLITE_OK || !HardenUntrusted(database.get()))
        return nullptr;
    return database;
}

bool CLowSql::SqlIsPlainTable(sqlite3* database, const char* name)
{
    const Command query = SqlCommandPrepare(
        database, "SELECT count(*) FROM sqlite_schema WHERE type=='table' AND name==? COLLATE NOCASE "
                  "AND sql LIKE 'CREATE TABLE%'");
    return query && sqlite3_bind_text(query.get(), 1, name, -1, SQLITE_TRANSIENT) == SQLITE_OK &&
           SingleIntRow(query.get()) == 1;
}

bool CLowSql::SqlIsIntact(sqlite3* database)
{
    const Command check = SqlCommandPrepare(database, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
        return false;
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    return verdict != nullptr && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
}

const char* CLowSql::SqlErrorMessage(sqlite3* database)
{
    return sqlite3_errmsg(database);
}

CLowSql::Command CLowSql::SqlCommandPrepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) != SQLITE_OK)
        return nullptr;  // and SQLite has made no command
    return Command(prepared);
}

int CLowSql::SqlCommandStep(sqlite3_stmt* command)
{
    return sqlite3_step(command);
}

void CLowSql::SqlCommandReset(sqlite3_stmt* command)
{
    // Reports the failure of the last step, which its caller has seen already.
    sqlite3_reset(command);
}

bool CLowSql::SqlCommandBind(sqlite3_stmt* command, int index, int32_t value)
{
    return sqlite3_bind_int(command, index, value) == SQLITE_OK;
}

int CLowSql::SqlColumnCount(sqlite3_stmt* command)
{
    return sqlite3_column_count(command);
}

int32_t CLowSql::SqlColumnValueInt(sqlite3_stmt* command, int column)
{
    return sqlite3_column_int(command, column);
}

const char* CLowSql::SqlColumnValueText(sqlite3_stmt* command, int column)
{
    const unsigned char* text = sqlite3_column_text(command, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

#include "MapReader/Source/MapReader/SpeedCams/CLowSql.h"

#include "PAL/Filesystem/PathUtils.h"

#include <sqlite3.h>

#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
constexpr int kLookasideSlotSize = 32;
constexpr int kLookasideSlots = 64;
constexpr sqlite3_int64 kSoftHeapLimit = 3 * 1024 * 1024;

enum class EOpenMode
{
    Writable,
    ReadOnly,
};

struct CloseConnection
{
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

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

// Settings, not conditions of the open: a file that refuses one still opens.
void ApplySettings(sqlite3* database, EOpenMode mode)
{
    if (mode == EOpenMode::Writable)
    {
        sqlite3_exec(database, "PRAGMA synchronous = off", nullptr, nullptr, nullptr);
        sqlite3_exec(database, "PRAGMA journal_mode = off", nullptr, nullptr, nullptr);
    }
    sqlite3_exec(database, "PRAGMA cache_size = 100", nullptr, nullptr, nullptr);
}

Connection OpenConnection(const std::string& realPath, EOpenMode mode)
{
    const int flags = mode == EOpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(realPath.c_str(), &opened, flags, nullptr);
    Connection connection(opened);  // SQLite makes a connection also when the open fails
    if (result != SQLITE_OK || (mode == EOpenMode::ReadOnly && !HardenUntrusted(connection.get())))
        return nullptr;
    ApplySettings(connection.get(), mode);
    return connection;
}

// The file and mode of every handle the layer opened, and the connections other threads use for it. A handle
// leaves when it is closed, before SQLite can hand its address out again.
class CHandleRegistry
{
public:
    // Never destroyed: a thread that ends after the process's static objects still finds it.
    static CHandleRegistry& Instance()
    {
        static CHandleRegistry* const registry = new CHandleRegistry;
        return *registry;
    }

    void Add(sqlite3* handle, std::string realPath, EOpenMode mode)
    {
        const std::lock_guard lock(m_mutex);
        m_entries.insert_or_assign(handle, CEntry{std::move(realPath), mode, std::this_thread::get_id(), {}});
    }

    // The connections of the other threads, for the caller to close outside the lock.
    std::vector<Connection> Remove(sqlite3* handle)
    {
        std::vector<Connection> connections;
        const std::lock_guard lock(m_mutex);
        const auto entry = m_entries.find(handle);
        if (entry == m_entries.end())
            return connections;
        for (auto& [thread, connection] : entry->second.threadConnections)
            connections.push_back(std::move(connection));
        m_entries.erase(entry);
        return connections;
    }

    // The calling thread's connection for the handle, opened on its first use; a handle the layer did not open is
    // used as it is. Null when no connection opens for this thread.
    sqlite3* Resolve(sqlite3* handle)
    {
        std::string realPath;
        EOpenMode mode = EOpenMode::ReadOnly;
        {
            const std::lock_guard lock(m_mutex);
            const auto entry = m_entries.find(handle);
            if (sqlite3* const known = KnownConnection(handle, entry))
                return known;
            realPath = entry->second.realPath;
            mode = entry->second.mode;
        }
        // Opening reads the file: not under the lock.
        Connection opened = OpenConnection(realPath, mode);
        if (!opened)
            return nullptr;
        CloseThreadConnectionsAtExit();
        const std::lock_guard lock(m_mutex);
        const auto entry = m_entries.find(handle);
        if (entry == m_entries.end())
            return nullptr;  // closed meanwhile
        return entry->second.threadConnections.try_emplace(std::this_thread::get_id(), std::move(opened))
            .first->second.get();
    }

    // As Resolve, but the handle itself where this thread has no connection of its own yet.
    sqlite3* Find(sqlite3* handle)
    {
        const std::lock_guard lock(m_mutex);
        sqlite3* const known = KnownConnection(handle, m_entries.find(handle));
        return known != nullptr ? known : handle;
    }

private:
    struct CEntry
    {
        std::string realPath;
        EOpenMode mode;
        std::thread::id opener;
        std::unordered_map<std::thread::id, Connection> threadConnections;
    };
    using Entries = std::unordered_map<sqlite3*, CEntry>;

    // Null when the calling thread has to open a connection of its own.
    sqlite3* KnownConnection(sqlite3* handle, Entries::iterator entry) const
    {
        if (entry == m_entries.end() || entry->second.opener == std::this_thread::get_id())
            return handle;
        const auto own = entry->second.threadConnections.find(std::this_thread::get_id());
        return own != entry->second.threadConnections.end() ? own->second.get() : nullptr;
    }

    void ForgetThread(std::thread::id thread)
    {
        std::vector<Connection> connections;
        const std::lock_guard lock(m_mutex);
        for (auto& [handle, entry] : m_entries)
        {
            if (const auto own = entry.threadConnections.find(thread); own != entry.threadConnections.end())
            {
                connections.push_back(std::move(own->second));
                entry.threadConnections.erase(own);
            }
        }
    }

    // A thread's connections close when the thread ends, so that a thread pool's turnover leaves none behind.
    static void CloseThreadConnectionsAtExit()
    {
        struct CThreadExit
        {
            ~CThreadExit() { Instance().ForgetThread(std::this_thread::get_id()); }
        };
        thread_local const CThreadExit atExit;
        (void)atExit;
    }

    std::mutex m_mutex;
    Entries m_entries;
};

sqlite3* Resolve(sqlite3* handle)
{
    return handle != nullptr ? CHandleRegistry::Instance().Resolve(handle) : nullptr;
}

CLowSql::Database OpenRegistered(const Root::CFilePath& path, EOpenMode mode)
{
    // The text of the platform's real path ends in NUL characters; SQLite reads it up to the first.
    const std::string realPath = PAL::Filesystem::getRealPath(path.GetBuffer()).c_str();
    if (realPath.empty())
        return nullptr;  // outside the writable root; SQLite would open an empty temporary database instead
    Connection connection = OpenConnection(realPath, mode);
    if (!connection)
        return nullptr;
    CHandleRegistry::Instance().Add(connection.get(), realPath, mode);
    return CLowSql::Database(connection.release());
}

int32_t SingleIntRow(sqlite3_stmt* command)
{
    return sqlite3_step(command) == SQLITE_ROW ? sqlite3_column_int(command, 0) : 0;
}
}  // namespace

void CLowSql::CloseDatabase::operator()(sqlite3* database) const
{
    // The other threads' connections close first; each waits for its own commands to be finished.
    CHandleRegistry::Instance().Remove(database);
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

CLowSql::Database CLowSql::SqlDatabaseOpen(const Root::CFilePath& path)
{
    return OpenRegistered(path, EOpenMode::Writable);
}

CLowSql::Database CLowSql::SqlDatabaseOpenReadOnly(const Root::CFilePath& path)
{
    return OpenRegistered(path, EOpenMode::ReadOnly);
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
    return database != nullptr ? sqlite3_errmsg(CHandleRegistry::Instance().Find(database)) : "no database";
}

bool CLowSql::SqlExecute(sqlite3* database, const char* sql, int* code)
{
    sqlite3* const connection = Resolve(database);
    const int result = connection != nullptr ? sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) : SQLITE_MISUSE;
    if (code != nullptr)
        *code = result;
    return result == SQLITE_OK;
}

int64_t CLowSql::SqlLastInsertRowId(sqlite3* database)
{
    sqlite3* const connection = Resolve(database);
    return connection != nullptr ? sqlite3_last_insert_rowid(connection) : 0;
}

bool CLowSql::SqlIsTransactionActive(sqlite3* database)
{
    sqlite3* const connection = Resolve(database);
    return connection != nullptr && sqlite3_get_autocommit(connection) == 0;
}

bool CLowSql::SqlCompactDB(sqlite3* database)
{
    return SqlExecute(database, "VACUUM");
}

CLowSql::Command CLowSql::SqlCommandPrepare(sqlite3* database, const char* sql)
{
    sqlite3* const connection = Resolve(database);
    sqlite3_stmt* prepared = nullptr;
    if (connection == nullptr || sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr) != SQLITE_OK)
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

bool CLowSql::SqlCommandBind(sqlite3_stmt* command, int index, int64_t value)
{
    return sqlite3_bind_int64(command, index, value) == SQLITE_OK;
}

bool CLowSql::SqlCommandBind(sqlite3_stmt* command, int index, double value)
{
    return sqlite3_bind_double(command, index, value) == SQLITE_OK;
}

bool CLowSql::SqlCommandBind(sqlite3_stmt* command, int index, const char* text, int length)
{
    return sqlite3_bind_text(command, index, text, length, SQLITE_TRANSIENT) == SQLITE_OK;
}

bool CLowSql::SqlCommandBind(sqlite3_stmt* command, int index, const void* data, int length)
{
    if (length < 0 || (data == nullptr && length > 0))
        return false;
    // SQLite would bind NULL for an empty blob without bytes.
    if (length == 0)
        return sqlite3_bind_zeroblob(command, index, 0) == SQLITE_OK;
    return sqlite3_bind_blob(command, index, data, length, SQLITE_TRANSIENT) == SQLITE_OK;
}

bool CLowSql::SqlCommandBindNull(sqlite3_stmt* command, int index)
{
    return sqlite3_bind_null(command, index) == SQLITE_OK;
}

int CLowSql::SqlColumnCount(sqlite3_stmt* command)
{
    return sqlite3_column_count(command);
}

int32_t CLowSql::SqlColumnValueInt(sqlite3_stmt* command, int column)
{
    return sqlite3_column_int(command, column);
}

int64_t CLowSql::SqlColumnValueInt64(sqlite3_stmt* command, int column)
{
    return sqlite3_column_int64(command, column);
}

double CLowSql::SqlColumnValueDouble(sqlite3_stmt* command, int column)
{
    return sqlite3_column_double(command, column);
}

const char* CLowSql::SqlColumnValueText(sqlite3_stmt* command, int column)
{
    const unsigned char* text = sqlite3_column_text(command, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

const void* CLowSql::SqlColumnValueBlob(sqlite3_stmt* command, int column)
{
    return sqlite3_column_blob(command, column);
}

int CLowSql::SqlColumnBytesLength(sqlite3_stmt* command, int column)
{
    return sqlite3_column_bytes(command, column);
}

int64_t CLowSql::SqlMemoryUsed()
{
    return sqlite3_memory_used();
}

int CLowSql::SqlMemoryRelease(int bytes)
{
    return sqlite3_release_memory(bytes);
}

int64_t CLowSql::SqlMemoryLimit(int64_t bytes)
{
    return sqlite3_soft_heap_limit64(bytes);
}

#pragma once

#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// SQLite for the engine's database files, which come from outside (downloads): they are opened for reading only and
// their schema is not trusted. Commands are compiled once and run again with new values bound; a connection may be
// used from any thread, one thread at a time.
//
//   CLowSql::Database db = CLowSql::SqlDatabaseOpenReadOnly(path);
//   CLowSql::Command query = CLowSql::SqlCommandPrepare(db.get(), "SELECT Name FROM Item WHERE Id==?");
//   CLowSql::SqlCommandBind(query.get(), 1, 7);
//   while (CLowSql::SqlCommandStep(query.get()) == CLowSql::SqlRow)
//       Use(CLowSql::SqlColumnValueText(query.get(), 0));
class CLowSql
{
public:
    // SQLite's own result codes, passed through; these are the ones callers test for.
    enum ESqlResultCode : int
    {
        SqlOk = 0,
        SqlRow = 100,
        SqlDone = 101,
    };

    struct CloseDatabase
    {
        void operator()(sqlite3* database) const;
    };
    struct FinishCommand
    {
        void operator()(sqlite3_stmt* command) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    // Belongs to the database it was compiled on and must go before it.
    using Command = std::unique_ptr<sqlite3_stmt, FinishCommand>;

    // Configures the library for the process (small lookaside buffers, a soft heap limit of 3 MiB) and starts it.
    // Must come before the first open to take effect; false when the library refused.
    static bool SqlInitialize();
    // Only when no database is open any more.
    static void SqlDeinitialize();

    // Opens an existing file for reading only, in defensive mode and with an untrusted schema, so that the file
    // cannot be changed through the connection and its schema runs no functions with side effects. Null when it
    // does not open.
    static Database SqlDatabaseOpenReadOnly(const Root::CFilePath& path);
    // Whether the database holds an ordinary table of that name (not a view nor a virtual table), so that a
    // query of it reads stored rows and runs nothing the file defines.
    static bool SqlIsPlainTable(sqlite3* database, const char* name);
    // Whether SQLite finds the file sound (its quick integrity check).
    static bool SqlIsIntact(sqlite3* database);
    // The last error of the database, for messages.
    static const char* SqlErrorMessage(sqlite3* database);

    // Null when the text does not compile.
    static Command SqlCommandPrepare(sqlite3* database, const char* sql);
    // SqlRow when a row is ready, SqlDone at the end, any other code on failure.
    static int SqlCommandStep(sqlite3_stmt* command);
    // Ready to run again; the values bound stay.
    static void SqlCommandReset(sqlite3_stmt* command);
    // Parameters are numbered from 1.
    static bool SqlCommandBind(sqlite3_stmt* command, int index, int32_t value);
    static int SqlColumnCount(sqlite3_stmt* command);
    // Columns of the current row are numbered from 0.
    static int32_t SqlColumnValueInt(sqlite3_stmt* command, int column);
    // Empty for NULL; valid until the next step or reset.
    static const char* SqlColumnValueText(sqlite3_stmt* command, int column);
};

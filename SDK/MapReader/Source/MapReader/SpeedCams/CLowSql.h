#pragma once

#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// SQLite for the engine's database files. Files that come from outside (downloads) are opened for reading only and
// their schema is not trusted; files the engine writes itself are opened for writing, created when missing, and
// run without journal. Commands are compiled once and run again with new values bound.
//
// A database handle may be used from any thread: every operation that takes one works on a connection of the
// calling thread, which the thread that opened the handle shares with it and any other thread gets opened for it
// on its first use (in the same mode, with the same settings). A command belongs to the connection it was compiled
// on; a caller that steps one command from several threads serialises its use.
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

    // Closes the handle with every connection other threads opened for it.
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

    // Opens a file the engine writes itself for reading and writing, created when missing (its folder is not),
    // without journal nor synchronous writes and with a cache of 100 pages. Null when it does not open.
    static Database SqlDatabaseOpen(const Root::CFilePath& path);
    // Opens an existing file for reading only, in defensive mode and with an untrusted schema, so that the file
    // cannot be changed through the connection and its schema runs no functions with side effects. Null when it
    // does not open.
    static Database SqlDatabaseOpenReadOnly(const Root::CFilePath& path);
    // Whether the database holds an ordinary table of that name (not a view nor a virtual table), so that a
    // query of it reads stored rows and runs nothing the file defines.
    static bool SqlIsPlainTable(sqlite3* database, const char* name);
    // Whether SQLite finds the file sound (its quick integrity check).
    static bool SqlIsIntact(sqlite3* database);
    // The last error of the calling thread's connection, or of the handle's own when this thread has none, for
    // messages; a failed command reports on the connection it was compiled on.
    static const char* SqlErrorMessage(sqlite3* database);

    // Runs every statement of the text; code, when given, receives SQLite's result.
    static bool SqlExecute(sqlite3* database, const char* sql, int* code = nullptr);
    // The row id of the last insert through the calling thread's connection.
    static int64_t SqlLastInsertRowId(sqlite3* database);
    // Whether a transaction is open on the calling thread's connection.
    static bool SqlIsTransactionActive(sqlite3* database);
    // Rebuilds the file without its free pages.
    static bool SqlCompactDB(sqlite3* database);

    // Null when the text does not compile.
    static Command SqlCommandPrepare(sqlite3* database, const char* sql);
    // SqlRow when a row is ready, SqlDone at the end, any other code on failure.
    static int SqlCommandStep(sqlite3_stmt* command);
    // Ready to run again; the values bound stay.
    static void SqlCommandReset(sqlite3_stmt* command);

    // Parameters are numbered from 1. Texts and blobs are copied before the call returns; a length of -1 takes a
    // text up to its NUL, and a blob may not have a negative length.
    static bool SqlCommandBind(sqlite3_stmt* command, int index, int32_t value);
    static bool SqlCommandBind(sqlite3_stmt* command, int index, int64_t value);
    static bool SqlCommandBind(sqlite3_stmt* command, int index, double value);
    static bool SqlCommandBind(sqlite3_stmt* command, int index, const char* text, int length);
    static bool SqlCommandBind(sqlite3_stmt* command, int index, const void* data, int length);
    static bool SqlCommandBindNull(sqlite3_stmt* command, int index);

    static int SqlColumnCount(sqlite3_stmt* command);
    // Columns of the current row are numbered from 0. Texts and blobs stay valid until the next step or reset;
    // their length in bytes comes after them.
    static int32_t SqlColumnValueInt(sqlite3_stmt* command, int column);
    static int64_t SqlColumnValueInt64(sqlite3_stmt* command, int column);
    static double SqlColumnValueDouble(sqlite3_stmt* command, int column);
    // Empty for NULL.
    static const char* SqlColumnValueText(sqlite3_stmt* command, int column);
    // Null for NULL and for an empty blob.
    static const void* SqlColumnValueBlob(sqlite3_stmt* command, int column);
    static int SqlColumnBytesLength(sqlite3_stmt* command, int column);

    // Bytes of memory SQLite holds for the process.
    static int64_t SqlMemoryUsed();
    // Frees up to that many bytes of caches; the number freed.
    static int SqlMemoryRelease(int bytes);
    // Sets the soft heap limit, returns the one before.
    static int64_t SqlMemoryLimit(int64_t bytes);
};

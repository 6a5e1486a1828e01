/*
 * Runs the CLowSql functions against real SQLite files, both files from outside, opened for
 * reading only, and a file the engine writes itself. Database and Command own their SQLite
 * objects, while the functions take the raw pointers. A command is prepared, bound, stepped and
 * read, then reset before it is stepped or bound again. The handle of a database also serves other
 * threads: a call from one of them works on a connection of that thread's own to the same file,
 * which lasts until the thread ends or the handle closes.
 */
#include "MapReader/Source/MapReader/SpeedCams/CLowSql.h"

#include "Support/Roots/FileLayerFixture.h"
#include "Support/Samples/SqliteDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Runs work on a thread of its own, which has ended when this returns.
template <class Work> auto OnAnotherThread(Work work)
{
    // The async policy is needed: a deferred task would run in get() on the calling thread, and
    // the tests would see the caller's own connection. After ten seconds the expectation fails,
    // but get() still waits for the result.
    auto done = std::async(std::launch::async, work);
    EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return done.get();
}

class CLowSqlTest : public MorvaTest::FileLayerFixture
{
protected:
    // A database below the writable root, opened the way the engine opens files from outside.
    CLowSql::Database Open(const std::string& script)
    {
        MorvaTest::WriteSqliteDatabase(m_roots.Writable("db/test.sqlite"), script);
        return CLowSql::SqlDatabaseOpenReadOnly(Root::CFilePath("db/test.sqlite"));
    }

    static int SingleInt(sqlite3* database, const char* sql)
    {
        // A failed prepare or a query without a row gives -1, so a test should not expect -1 as a
        // real value. The command is finalized on return.
        const CLowSql::Command command = CLowSql::SqlCommandPrepare(database, sql);
        EXPECT_NE(command, nullptr) << sql;
        if (!command || CLowSql::SqlCommandStep(command.get()) != CLowSql::SqlRow)
            return -1;
        return CLowSql::SqlColumnValueInt(command.get(), 0);
    }
};

TEST_F(CLowSqlTest, AFileFromOutsideCannotBeChangedThroughTheConnection)
{
    const CLowSql::Database database = Open("CREATE TABLE Item(Id INTEGER); INSERT INTO Item VALUES(1);");
    ASSERT_NE(database, nullptr);

    const CLowSql::Command insert = CLowSql::SqlCommandPrepare(database.get(), "INSERT INTO Item VALUES(2)");
    // Preparing a write succeeds even on a read-only connection; SQLite refuses it when the
    // statement is stepped.
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(CLowSql::SqlCommandStep(insert.get()), SQLITE_READONLY);
    EXPECT_EQ(SingleInt(database.get(), "SELECT count(*) FROM Item"), 1);

    // The schema stays out of reach of plain statements as well.
    for (const int option : {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA})
    {
        // A value of -1 asks sqlite3_db_config to report the option without changing it. Starting
        // enabled at -1 keeps an unwritten result from passing as 0 or 1.
        int enabled = -1;
        ASSERT_EQ(sqlite3_db_config(database.get(), option, -1, &enabled), SQLITE_OK);
        EXPECT_EQ(enabled, option == SQLITE_DBCONFIG_DEFENSIVE ? 1 : 0) << option;
    }
}

TEST_F(CLowSqlTest, AFileWhoseSchemaCallsFunctionsWithSideEffectsDoesNotOpen)
{
    // json() is no innocuous function: a file's schema may not call it, here in a computed column; abs() is.
    EXPECT_EQ(Open("CREATE TABLE Item(Id INTEGER, Shown AS (json(Id))); INSERT INTO Item(Id) VALUES(1);"), nullptr);

    const CLowSql::Database innocuous =
        Open("CREATE TABLE Item(Id INTEGER, Shown AS (abs(Id))); INSERT INTO Item(Id) VALUES(-1);");
    ASSERT_NE(innocuous, nullptr);
    // The column is computed when it is read: abs(-1) gives 1, so the allowed function does run.
    EXPECT_EQ(SingleInt(innocuous.get(), "SELECT Shown FROM Item"), 1);
}

TEST_F(CLowSqlTest, OnlyOrdinaryTablesArePlain)
{
    const CLowSql::Database database =
        Open("CREATE TABLE Stored(Id INTEGER); CREATE TABLE lower(Id INTEGER);"
             "CREATE VIEW Shown AS SELECT Id FROM Stored;"
             "CREATE VIRTUAL TABLE Indexed USING fts4(Text);");
    ASSERT_NE(database, nullptr);

    struct Case
    {
        const char* name;
        bool plain;
    };
    // LOWER finds the table lower, so case does not matter. The last name holds quotes that would
    // make a condition true for every row if it were pasted into the SQL text; it has to be
    // compared as a plain value.
    for (const Case& c : {Case{"Stored", true}, Case{"LOWER", true}, Case{"Shown", false}, Case{"Indexed", false},
                          Case{"Missing", false}, Case{"Stored' OR '1'='1", false}})
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CLowSql::SqlIsPlainTable(database.get(), c.name), c.plain);
    }
}

TEST_F(CLowSqlTest, AMissingFileIsNeitherOpenedNorCreated)
{
    EXPECT_EQ(CLowSql::SqlDatabaseOpenReadOnly(Root::CFilePath("db/missing.sqlite")), nullptr);
    EXPECT_EQ(CLowSql::SqlDatabaseOpenReadOnly(Root::CFilePath("nofolder/missing.sqlite")), nullptr);
    // The writable root is the folder "data" below the fixture's folder. SQLite's default open
    // mode would leave a new file here.
    EXPECT_FALSE(m_roots.Folder().Exists("data/db/missing.sqlite"));

    // A file the engine writes is created, but not its folder.
    EXPECT_EQ(CLowSql::SqlDatabaseOpen(Root::CFilePath("nofolder/engine.sqlite")), nullptr);
    EXPECT_FALSE(m_roots.Folder().Exists("data/nofolder"));
}

TEST_F(CLowSqlTest, ACommandRunsAgainWithItsValuesAfterAReset)
{
    const CLowSql::Database database =
        Open("CREATE TABLE Item(Id INTEGER, Name TEXT); INSERT INTO Item VALUES(1, 'one'), (2, NULL);");
    ASSERT_NE(database, nullptr);
    const CLowSql::Command query = CLowSql::SqlCommandPrepare(database.get(), "SELECT Name FROM Item WHERE Id==?");
    ASSERT_NE(query, nullptr);

    // The value is bound once, before the loop. Each run resets the command and finds row 1 again,
    // because a reset rewinds the statement but keeps its bindings.
    ASSERT_TRUE(CLowSql::SqlCommandBind(query.get(), 1, 1));
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        CLowSql::SqlCommandReset(query.get());
        ASSERT_EQ(CLowSql::SqlCommandStep(query.get()), CLowSql::SqlRow);
        EXPECT_STREQ(CLowSql::SqlColumnValueText(query.get(), 0), "one");
        EXPECT_EQ(CLowSql::SqlCommandStep(query.get()), CLowSql::SqlDone);
    }

    // The reset has to come before the new binding, as SQLite refuses to bind to a statement that
    // has been stepped and not reset.
    CLowSql::SqlCommandReset(query.get());
    ASSERT_TRUE(CLowSql::SqlCommandBind(query.get(), 1, 2));
    ASSERT_EQ(CLowSql::SqlCommandStep(query.get()), CLowSql::SqlRow);
    // SQLite returns a null pointer for the text of a NULL value; the wrapper turns it into an
    // empty string, so callers can't tell NULL from "" this way.
    EXPECT_STREQ(CLowSql::SqlColumnValueText(query.get(), 0), "");
}

TEST_F(CLowSqlTest, ADamagedFileIsNotIntact)
{
    const CLowSql::Database sound = Open("CREATE TABLE Item(Id INTEGER); INSERT INTO Item VALUES(1);");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(CLowSql::SqlIsIntact(sound.get()));

    // The header of a database, then its pages cut off.
    const std::string bytes = m_roots.Folder().ReadFile("data/db/test.sqlite");
    WriteWritable("db/cut.sqlite", bytes.substr(0, 1500));
    const CLowSql::Database cut = CLowSql::SqlDatabaseOpenReadOnly(Root::CFilePath("db/cut.sqlite"));
    // SQLite reads pages only when it needs them, so damage may show at the open or not before the
    // check. Either outcome is accepted here and for the text file below.
    EXPECT_TRUE(cut == nullptr || !CLowSql::SqlIsIntact(cut.get()));

    WriteWritable("db/text.sqlite", "no database at all, only some text of a failed download");
    const CLowSql::Database text = CLowSql::SqlDatabaseOpenReadOnly(Root::CFilePath("db/text.sqlite"));
    EXPECT_TRUE(text == nullptr || !CLowSql::SqlIsIntact(text.get()));
}

// A file the engine writes itself, at the top of the writable root.
class CLowSqlEngineFileTest : public CLowSqlTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the roots that the open below relies on. If the assertion after
        // it fails, gtest skips the test body, so the tests use m_database without checking it.
        CLowSqlTest::SetUp();
        m_database = CLowSql::SqlDatabaseOpen(Root::CFilePath("engine.sqlite"));
        ASSERT_NE(m_database, nullptr);
    }

    // Connections that have the file open, counted in the process's descriptor table.
    int OpenDescriptors() const
    {
        // The links in /proc/self/fd hold resolved paths, so the file's path has to be resolved
        // too before the two are compared.
        const std::filesystem::path file = std::filesystem::canonical(m_roots.Writable("engine.sqlite"));
        int count = 0;
        for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd"))
        {
            std::error_code error;
            // A descriptor may be gone by the time its link is read. The error code overload then
            // yields an empty path, which doesn't count, instead of throwing.
            count += std::filesystem::read_symlink(descriptor.path(), error) == file ? 1 : 0;
        }
        return count;
    }

    CLowSql::Database m_database;
};

TEST_F(CLowSqlEngineFileTest, EveryKindOfValueIsStoredAsBoundAndBoundDataMayBeFreedAtOnce)
{
    // The columns after Id have no declared type, so SQLite converts nothing on storing. Id is the
    // row id, and the NULL inserted for it lets SQLite choose the next number.
    ASSERT_TRUE(CLowSql::SqlExecute(
        m_database.get(), "CREATE TABLE Item(Id INTEGER PRIMARY KEY, Small, Big, Real, Name, Bytes, Empty, None)"));
    const CLowSql::Command insert =
        CLowSql::SqlCommandPrepare(m_database.get(), "INSERT INTO Item VALUES(NULL, ?, ?, ?, ?, ?, ?, ?)");
    ASSERT_NE(insert, nullptr);

    // This is 1099511627779, too big for 32 bits; cut to 32 bits it would come back as 3.
    constexpr int64_t kBig = (int64_t{1} << 40) + 3;
    auto name = std::make_unique<char[]>(16);
    std::strcpy(name.get(), "caf\xc3\xa9 au lait");
    auto bytes = std::make_unique<uint8_t[]>(4);
    std::memcpy(bytes.get(), "\x00\x01\x00\xff", 4);
    ASSERT_TRUE(CLowSql::SqlCommandBind(insert.get(), 1, int32_t{-7}));
    ASSERT_TRUE(CLowSql::SqlCommandBind(insert.get(), 2, kBig));
    ASSERT_TRUE(CLowSql::SqlCommandBind(insert.get(), 3, 2.5));
    // The length counts bytes, not characters: three letters and two bytes for the é. The rest of
    // the buffer must not be stored.
    ASSERT_TRUE(CLowSql::SqlCommandBind(insert.get(), 4, name.get(), 5));  // "café"
    ASSERT_TRUE(CLowSql::SqlCommandBind(insert.get(), 5, static_cast<const void*>(bytes.get()), 4));
    // SQLite's own blob binding makes a null pointer a NULL. Here it has to stay an empty blob,
    // which typeof(Empty) confirms below.
    ASSERT_TRUE(CLowSql::SqlCommandBind(insert.get(), 6, static_cast<const void*>(nullptr), 0));
    ASSERT_TRUE(CLowSql::SqlCommandBindNull(insert.get(), 7));
    // A negative length is refused and leaves the NULL bound just before in place, as typeof(None)
    // shows.
    EXPECT_FALSE(CLowSql::SqlCommandBind(insert.get(), 7, static_cast<const void*>(bytes.get()), -1));
    name.reset();  // the sanitizer reports any later read of these
    bytes.reset();

    // A reset keeps the values, so the same row goes in twice.
    for (const int64_t id : {1, 2})
    {
        CLowSql::SqlCommandReset(insert.get());
        ASSERT_EQ(CLowSql::SqlCommandStep(insert.get()), CLowSql::SqlDone);
        EXPECT_EQ(CLowSql::SqlLastInsertRowId(m_database.get()), id);
    }

    // Row 2 comes from the second run, after a reset and long after the buffers were freed, so its
    // values prove both the copies and the kept bindings.
    const CLowSql::Command query = CLowSql::SqlCommandPrepare(
        m_database.get(), "SELECT Small, Big, Real, Name, Bytes, typeof(Empty), typeof(None) FROM Item WHERE Id==2");
    ASSERT_EQ(CLowSql::SqlCommandStep(query.get()), CLowSql::SqlRow);
    EXPECT_EQ(CLowSql::SqlColumnValueInt(query.get(), 0), -7);
    EXPECT_EQ(CLowSql::SqlColumnValueInt64(query.get(), 1), kBig);
    EXPECT_EQ(CLowSql::SqlColumnValueDouble(query.get(), 2), 2.5);
    EXPECT_STREQ(CLowSql::SqlColumnValueText(query.get(), 3), "caf\xc3\xa9");
    EXPECT_EQ(CLowSql::SqlColumnBytesLength(query.get(), 3), 5);
    const auto* stored = static_cast<const char*>(CLowSql::SqlColumnValueBlob(query.get(), 4));
    ASSERT_EQ(CLowSql::SqlColumnBytesLength(query.get(), 4), 4);
    // The blob starts with a zero byte, so both strings are built with an explicit length;
    // otherwise they would end at once and compare as empty.
    EXPECT_EQ(std::string(stored, 4), std::string("\x00\x01\x00\xff", 4));
    EXPECT_STREQ(CLowSql::SqlColumnValueText(query.get(), 5), "blob");
    EXPECT_STREQ(CLowSql::SqlColumnValueText(query.get(), 6), "null");
}

TEST_F(CLowSqlEngineFileTest, ExecuteReportsItsResultWithAndWithoutACode)
{
    struct Case
    {
        const char* sql;
        int code;
    };
    // The order matters: the first statement creates the table that the DELETE and the last case
    // use. Each statement runs twice, hence IF NOT EXISTS.
    for (const Case& c : {Case{"CREATE TABLE IF NOT EXISTS Item(Id INTEGER)", SQLITE_OK},
                          Case{"SELEC nonsense", SQLITE_ERROR}, Case{"INSERT INTO Missing VALUES(1)", SQLITE_ERROR},
                          Case{"INSERT INTO Item VALUES(1); INSERT INTO Item VALUES(2)", SQLITE_OK}})
    {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(CLowSql::SqlExecute(m_database.get(), c.sql), c.code == SQLITE_OK);
        // The value -1 is not among the expected codes, so the check below notices a code that was
        // never written.
        int code = -1;
        CLowSql::SqlExecute(m_database.get(), "DELETE FROM Item");
        EXPECT_EQ(CLowSql::SqlExecute(m_database.get(), c.sql, &code), c.code == SQLITE_OK);
        EXPECT_EQ(code, c.code);
    }

    // Nothing to work on is a failure, never a crash.
    int code = -1;
    EXPECT_FALSE(CLowSql::SqlExecute(nullptr, "SELECT 1", &code));
    EXPECT_EQ(code, SQLITE_MISUSE);
    EXPECT_EQ(CLowSql::SqlCommandPrepare(nullptr, "SELECT 1"), nullptr);
    EXPECT_EQ(CLowSql::SqlLastInsertRowId(nullptr), 0);
    EXPECT_FALSE(CLowSql::SqlIsTransactionActive(nullptr));
}

TEST_F(CLowSqlEngineFileTest, ATransactionIsSeenAndCompactionGivesFreedPagesBack)
{
    ASSERT_TRUE(CLowSql::SqlExecute(m_database.get(), "CREATE TABLE Item(Bytes BLOB)"));
    EXPECT_FALSE(CLowSql::SqlIsTransactionActive(m_database.get()));
    ASSERT_TRUE(CLowSql::SqlExecute(m_database.get(), "BEGIN"));
    EXPECT_TRUE(CLowSql::SqlIsTransactionActive(m_database.get()));
    // This fills about 800,000 bytes: 200 rows of 4000 bytes each.
    ASSERT_TRUE(CLowSql::SqlExecute(m_database.get(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                                                      "WHERE i<200) INSERT INTO Item SELECT zeroblob(4000) FROM n"));
    ASSERT_TRUE(CLowSql::SqlExecute(m_database.get(), "COMMIT"));
    EXPECT_FALSE(CLowSql::SqlIsTransactionActive(m_database.get()));

    ASSERT_TRUE(CLowSql::SqlExecute(m_database.get(), "DELETE FROM Item"));
    const auto size = [&] { return std::filesystem::file_size(m_roots.Writable("engine.sqlite")); };
    // Measured after the DELETE, which only marks pages as free and leaves the file at its full
    // length. Compaction must therefore do the shrinking, and it runs after the COMMIT because
    // SQLite can't vacuum inside a transaction.
    const auto filled = size();
    EXPECT_TRUE(CLowSql::SqlCompactDB(m_database.get()));
    EXPECT_LT(size(), filled / 10);
}

TEST_F(CLowSqlEngineFileTest, AnotherThreadWorksOnAConnectionOfItsOwnWithTheSameSettings)
{
    ASSERT_TRUE(CLowSql::SqlExecute(m_database.get(), "CREATE TABLE Item(Id INTEGER PRIMARY KEY, Name TEXT)"));
    ASSERT_TRUE(CLowSql::SqlExecute(m_database.get(), "INSERT INTO Item(Name) VALUES('first')"));
    sqlite3* const handle = m_database.get();
    // On the thread that opened the database, commands belong to the handle itself.
    EXPECT_EQ(sqlite3_db_handle(CLowSql::SqlCommandPrepare(handle, "SELECT 1").get()), handle);

    // Carries the findings back to the test's thread. The texts are copied into strings because
    // SQLite's pointers end with the commands, which the worker finalizes before it returns.
    struct Seen
    {
        bool ownConnection;
        bool sameOnReuse;
        std::string settings;
        int64_t rowId;
        std::string names;
    };
    const Seen seen = OnAnotherThread(
        [handle]
        {
            const CLowSql::Command settings = CLowSql::SqlCommandPrepare(
                handle, "SELECT journal_mode, synchronous, cache_size FROM pragma_journal_mode, pragma_synchronous, "
                        "pragma_cache_size");
            // Prepared before the insert but stepped after it. A statement starts reading at its
            // first step, so it sees "second" as well.
            const CLowSql::Command again = CLowSql::SqlCommandPrepare(handle, "SELECT group_concat(Name) FROM Item");
            Seen result{};
            // An early return leaves the flags false and the texts empty, which fails the
            // expectations below.
            if (!settings || !again || CLowSql::SqlCommandStep(settings.get()) != CLowSql::SqlRow)
                return result;
            result.ownConnection = sqlite3_db_handle(settings.get()) != handle;
            result.sameOnReuse = sqlite3_db_handle(again.get()) == sqlite3_db_handle(settings.get());
            result.settings = std::string(CLowSql::SqlColumnValueText(settings.get(), 0)) + " " +
                              CLowSql::SqlColumnValueText(settings.get(), 1) + " " +
                              CLowSql::SqlColumnValueText(settings.get(), 2);
            CLowSql::SqlExecute(handle, "INSERT INTO Item(Name) VALUES('second')");
            result.rowId = CLowSql::SqlLastInsertRowId(handle);
            if (CLowSql::SqlCommandStep(again.get()) == CLowSql::SqlRow)
                result.names = CLowSql::SqlColumnValueText(again.get(), 0);
            return result;
        });
    EXPECT_TRUE(seen.ownConnection);
    EXPECT_TRUE(seen.sameOnReuse);
    // The journal is off, synchronous is 0 and the cache holds 100 pages. These settings belong to
    // a connection, not to the file, so each new connection has to be given them again. Without a
    // journal SQLite can't reliably roll back.
    EXPECT_EQ(seen.settings, "off 0 100");
    EXPECT_EQ(seen.rowId, 2);
    EXPECT_EQ(seen.names, "first,second");
    // The row id is the connection's own.
    EXPECT_EQ(CLowSql::SqlLastInsertRowId(handle), 1);
}

TEST_F(CLowSqlTest, AnotherThreadOpensAFileFromOutsideForReadingOnlyToo)
{
    const CLowSql::Database database = Open("CREATE TABLE Item(Id INTEGER); INSERT INTO Item VALUES(1);");
    ASSERT_NE(database, nullptr);
    sqlite3* const handle = database.get();
    // The handle was opened for reading only, and the worker's connection has to inherit that. A
    // writable one would insert the row and return SQLITE_OK.
    EXPECT_EQ(OnAnotherThread(
                  [handle]
                  {
                      int code = -1;
                      CLowSql::SqlExecute(handle, "INSERT INTO Item VALUES(2)", &code);
                      return code;
                  }),
              SQLITE_READONLY);
    EXPECT_EQ(SingleInt(handle, "SELECT count(*) FROM Item"), 1);
}

TEST_F(CLowSqlEngineFileTest, AThreadsConnectionClosesWhenTheThreadEndsOrTheHandleCloses)
{
    sqlite3* const handle = m_database.get();
    ASSERT_EQ(OpenDescriptors(), 1);
    // The count is taken inside the worker, while its connection is open: one for the handle and
    // one for the thread. SELECT 1 is there to make the thread open it, and -1 marks a failed
    // statement.
    EXPECT_EQ(OnAnotherThread([&] { return CLowSql::SqlExecute(handle, "SELECT 1") ? OpenDescriptors() : -1; }), 2);
    EXPECT_EQ(OpenDescriptors(), 1);

    // A thread still running loses its connection with the handle.
    std::promise<void> closed;
    // The worker uses the handle once and then stays alive until the promise is set. Were it to
    // end earlier, its connection would close for that reason and the test would prove nothing
    // about the handle.
    auto worker = std::async(std::launch::async,
                             [&, closedFuture = closed.get_future()]
                             {
                                 CLowSql::SqlExecute(handle, "SELECT 1");
                                 closedFuture.wait_for(std::chrono::seconds(10));
                             });
    // Waits for the worker's connection to appear. The wait of 5 ms paces the loop, and a worker
    // that has already finished ends it.
    while (OpenDescriptors() < 2 && worker.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    {
    }
    EXPECT_EQ(OpenDescriptors(), 2);
    // One reset on this thread has to close both connections, so the count drops from 2 to 0 while
    // the worker still waits.
    m_database.reset();
    EXPECT_EQ(OpenDescriptors(), 0);
    // Released only after the count. The worker now ends with its connection already closed, and
    // must do so without trouble.
    closed.set_value();
    EXPECT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(CLowSqlEngineFileTest, MemoryFiguresAndTheLimit)
{
    EXPECT_GT(CLowSql::SqlMemoryUsed(), 0);
    // The result is the number of bytes freed, which may be 0 when nothing can be given back.
    EXPECT_GE(CLowSql::SqlMemoryRelease(1 << 20), 0);
    // Setting a limit returns the former one. The second call puts that back and must return the
    // 8388608 bytes set here; SQLite's limit holds for the whole process, so a changed one would
    // reach later tests.
    const int64_t before = CLowSql::SqlMemoryLimit(8 << 20);
    EXPECT_EQ(CLowSql::SqlMemoryLimit(before), 8 << 20);
}
}  // namespace

#include "MapReader/Source/MapReader/SpeedCams/CLowSql.h"

#include "Support/FileLayerFixture.h"
#include "Support/SqliteDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace
{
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
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(CLowSql::SqlCommandStep(insert.get()), SQLITE_READONLY);
    EXPECT_EQ(SingleInt(database.get(), "SELECT count(*) FROM Item"), 1);

    // The schema stays out of reach of plain statements as well.
    for (const int option : {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA})
    {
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
    EXPECT_FALSE(m_roots.Folder().Exists("data/db/missing.sqlite"));
}

TEST_F(CLowSqlTest, ACommandRunsAgainWithItsValuesAfterAReset)
{
    const CLowSql::Database database =
        Open("CREATE TABLE Item(Id INTEGER, Name TEXT); INSERT INTO Item VALUES(1, 'one'), (2, NULL);");
    ASSERT_NE(database, nullptr);
    const CLowSql::Command query = CLowSql::SqlCommandPrepare(database.get(), "SELECT Name FROM Item WHERE Id==?");
    ASSERT_NE(query, nullptr);

    ASSERT_TRUE(CLowSql::SqlCommandBind(query.get(), 1, 1));
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        CLowSql::SqlCommandReset(query.get());
        ASSERT_EQ(CLowSql::SqlCommandStep(query.get()), CLowSql::SqlRow);
        EXPECT_STREQ(CLowSql::SqlColumnValueText(query.get(), 0), "one");
        EXPECT_EQ(CLowSql::SqlCommandStep(query.get()), CLowSql::SqlDone);
    }

    CLowSql::SqlCommandReset(query.get());
    ASSERT_TRUE(CLowSql::SqlCommandBind(query.get(), 1, 2));
    ASSERT_EQ(CLowSql::SqlCommandStep(query.get()), CLowSql::SqlRow);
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
    EXPECT_TRUE(cut == nullptr || !CLowSql::SqlIsIntact(cut.get()));

    WriteWritable("db/text.sqlite", "no database at all, only some text of a failed download");
    const CLowSql::Database text = CLowSql::SqlDatabaseOpenReadOnly(Root::CFilePath("db/text.sqlite"));
    EXPECT_TRUE(text == nullptr || !CLowSql::SqlIsIntact(text.get()));
}
}  // namespace

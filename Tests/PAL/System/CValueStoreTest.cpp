/*
 * Checks a text key-value store that keeps its values in a JSON file, from plain restarts to
 * damaged files, failing writes and concurrent changes. A restart is played by constructing
 * another store on the same path, since the constructor loads the file. Set writes before it
 * returns and reports whether that worked. A file that cannot be used in full is moved to a name
 * beginning with the store's own plus ".damaged-", and the tests check both the kept contents and
 * the messages on stderr.
 */
#include "PAL/System/CValueStore.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace
{
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class CValueStoreTest : public ::testing::Test
{
protected:
    std::string StorePath() const { return m_folder.Path("prefs/values.json"); }

    // Counts files and folders directly inside the folder, without descending, so a folder put in
    // place of the file counts as one.
    size_t EntriesIn(std::string_view folder) const
    {
        const std::filesystem::directory_iterator entries(m_folder.Path(folder));
        return static_cast<size_t>(std::distance(begin(entries), end(entries)));
    }

    // The contents of the files kept aside beside the store's file.
    std::multiset<std::string> AsideContents() const
    {
        // A multiset, because directory order is unspecified and two kept files with equal
        // contents must count as two.
        std::multiset<std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path("prefs")))
        {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("values.json.damaged-"))
                contents.insert(m_folder.ReadFile("prefs/" + name));
        }
        return contents;
    }

    MorvaTest::TempFolder m_folder;
};

TEST_F(CValueStoreTest, ValuesSurviveARestart)
{
    // Holds characters that JSON has to escape, a two-byte UTF-8 letter, and a %s that would be
    // mangled if the value were used as a format string.
    const std::string awkward = "quote \" backslash \\ newline \n tab \t umlaut \xC3\xBC percent %s";
    {
        CValueStore store(StorePath());
        EXPECT_TRUE(store.Set("plain", "1"));
        EXPECT_TRUE(store.Set("awkward", awkward));
        EXPECT_TRUE(store.Set("gone", "x"));
        EXPECT_TRUE(store.Remove("gone"));
        // Removing a key that is not there counts as success.
        EXPECT_TRUE(store.Remove("never there"));
    }
    const CValueStore restarted(StorePath());
    EXPECT_EQ(restarted.Get("plain"), "1");
    EXPECT_EQ(restarted.Get("awkward"), awkward);
    EXPECT_EQ(restarted.Get("gone"), std::nullopt);
}

TEST_F(CValueStoreTest, FileIsOwnerOnlyAndNoTemporaryFileRemains)
{
    CValueStore store(StorePath());
    ASSERT_TRUE(store.Set("k", "v"));
    struct stat status = {};
    ASSERT_EQ(stat(StorePath().c_str(), &status), 0);
    // The mask leaves the permission bits: read and write for the owner, nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // One entry means that only the store's file is left in the folder.
    EXPECT_EQ(EntriesIn("prefs"), 1u);
}

TEST_F(CValueStoreTest, DamagedFileIsKeptAsideBeforeTheNextChangeReplacesIt)
{
    // All within a second or so: each kept file must get a name of its own.
    const std::vector<std::string> damaged = {
        "", "{\"token\": \"b\"", "garbage", "[\"a\", \"b\"]", "{\"token\": \"b\"} trailing", "\"text\""};
    for (const std::string& content : damaged)
    {
        SCOPED_TRACE(content);
        // Overwrites the good file that the previous round's Set left behind, so every round loads
        // damaged content.
        m_folder.WriteFile("prefs/values.json", content);
        // Capturing has to start before the store is constructed, because loading and its messages
        // happen in the constructor.
        CaptureStderr();
        CValueStore store(StorePath());
        const std::string messages = GetCapturedStderr();
        EXPECT_NE(messages.find("is damaged"), std::string::npos);
        EXPECT_NE(messages.find("is kept as '" + StorePath() + ".damaged-"), std::string::npos);
        // Nothing is salvaged, even where a complete object with this key comes before the
        // trailing text.
        EXPECT_EQ(store.Get("token"), std::nullopt);

        EXPECT_TRUE(store.Set("fresh", "1"));
        EXPECT_EQ(CValueStore(StorePath()).Get("fresh"), "1");
    }
    EXPECT_EQ(AsideContents(), std::multiset<std::string>(damaged.begin(), damaged.end()));
}

TEST_F(CValueStoreTest, UnreadableFileIsKeptAside)
{
    // A folder where the file should be cannot be read as one, even by root.
    m_folder.WriteFile("prefs/values.json/inside", "x");
    CaptureStderr();
    CValueStore store(StorePath());
    EXPECT_NE(GetCapturedStderr().find("is kept as"), std::string::npos);
    EXPECT_TRUE(store.Set("fresh", "1"));
    EXPECT_EQ(CValueStore(StorePath()).Get("fresh"), "1");
    // The folder that was moved aside and the new file.
    EXPECT_EQ(EntriesIn("prefs"), 2u);
}

TEST_F(CValueStoreTest, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver)
{
    // The aside name would pass the file system's limit on the length of a name, so the rename fails.
    const std::string name = "prefs/" + std::string(240, 'v');
    m_folder.WriteFile(name, "{\"token\": ");
    CaptureStderr();
    CValueStore store(m_folder.Path(name));
    EXPECT_NE(GetCapturedStderr().find("it will not be written over"), std::string::npos);
    CaptureStderr();
    EXPECT_FALSE(store.Set("fresh", "1"));
    EXPECT_NE(GetCapturedStderr().find("cannot be written"), std::string::npos);
    // A failed Set still changes the value in memory; its result speaks only of the file.
    EXPECT_EQ(store.Get("fresh"), "1");
    EXPECT_EQ(m_folder.ReadFile(name), "{\"token\": ");
}

TEST_F(CValueStoreTest, EntriesThatAreNotTextAreDroppedAndTheFileIsKeptAside)
{
    // Two of the three top-level entries are not text. The nested object counts once, and the text
    // inside it does not rescue it.
    const std::string original = R"({"kept": "yes", "number": 5, "nested": {"x": "y"}})";
    m_folder.WriteFile("prefs/values.json", original);
    CaptureStderr();
    const CValueStore store(StorePath());
    EXPECT_NE(GetCapturedStderr().find("2 entries were dropped"), std::string::npos);
    EXPECT_EQ(store.Get("kept"), "yes");
    EXPECT_EQ(store.Get("number"), std::nullopt);
    EXPECT_EQ(AsideContents(), std::multiset<std::string>{original});
    // No Set has run, so loading itself must have left a readable file with the surviving entry at
    // the original path.
    EXPECT_EQ(CValueStore(StorePath()).Get("kept"), "yes");
}

TEST_F(CValueStoreTest, AFailedWriteSaysSoAndLeavesNoTemporaryFile)
{
    {
        CValueStore store(StorePath());
        ASSERT_TRUE(store.Set("old", "1"));
    }
    // Opened while the file is still good, so the failure below comes from writing and not from
    // loading.
    CValueStore store(StorePath());
    // A folder in the way of the file makes the rename fail.
    std::filesystem::remove(StorePath());
    std::filesystem::create_directories(StorePath() + "/blocker");
    CaptureStderr();
    EXPECT_FALSE(store.Set("new", "2"));
    EXPECT_NE(GetCapturedStderr().find("cannot be written"), std::string::npos);
    EXPECT_EQ(store.Get("new"), "2");
    // Only the blocking folder may remain; a leftover temporary file would make it two.
    EXPECT_EQ(EntriesIn("prefs"), 1u);
}

TEST_F(CValueStoreTest, ChangesFromManyThreadsAreAllKept)
{
    constexpr int kThreads = 4;
    constexpr int kKeysEach = 20;
    {
        CValueStore store(StorePath());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
        {
            // The thread number is captured by value because the loop goes on changing it. The
            // keys contain it, so no two threads write the same key.
            threads.emplace_back(
                [&store, t]
                {
                    for (int k = 0; k < kKeysEach; ++k)
                        store.Set(std::to_string(t) + "/" + std::to_string(k), std::to_string(k));
                });
        }
        for (auto& thread : threads)
            thread.join();
    }
    // Reads the file afresh once the first store is gone, so a change that reached only memory, or
    // was overwritten by another thread's write, shows up as a missing key.
    const CValueStore restarted(StorePath());
    for (int t = 0; t < kThreads; ++t)
    {
        for (int k = 0; k < kKeysEach; ++k)
            EXPECT_EQ(restarted.Get(std::to_string(t) + "/" + std::to_string(k)), std::to_string(k));
    }
}

TEST(CValueStore, WithoutAPathValuesLiveInMemory)
{
    CValueStore store("");
    EXPECT_TRUE(store.Set("k", "v"));
    EXPECT_EQ(store.Get("k"), "v");
}
}  // namespace

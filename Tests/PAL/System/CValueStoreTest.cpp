#include "PAL/System/CValueStore.h"

#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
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

    size_t EntriesIn(std::string_view folder) const
    {
        const std::filesystem::directory_iterator entries(m_folder.Path(folder));
        return static_cast<size_t>(std::distance(begin(entries), end(entries)));
    }

    MorvaTest::TempFolder m_folder;
};

TEST_F(CValueStoreTest, ValuesSurviveARestart)
{
    const std::string awkward = "quote \" backslash \\ newline \n tab \t umlaut \xC3\xBC percent %s";
    {
        CValueStore store(StorePath());
        EXPECT_TRUE(store.Set("plain", "1"));
        EXPECT_TRUE(store.Set("awkward", awkward));
        EXPECT_TRUE(store.Set("gone", "x"));
        EXPECT_TRUE(store.Remove("gone"));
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
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(EntriesIn("prefs"), 1u);
}

TEST_F(CValueStoreTest, DamagedFileReadsAsEmptyAndIsReplacedByTheNextChange)
{
    const char* damaged[] = {"", "{\"a\": \"b\"", "garbage", "[\"a\", \"b\"]", "{\"a\": \"b\"} trailing", "\"text\""};
    for (const char* content : damaged)
    {
        SCOPED_TRACE(content);
        m_folder.WriteFile("prefs/values.json", content);
        CaptureStderr();
        CValueStore store(StorePath());
        EXPECT_NE(GetCapturedStderr().find("is damaged"), std::string::npos);
        EXPECT_EQ(store.Get("a"), std::nullopt);

        EXPECT_TRUE(store.Set("fresh", "1"));
        EXPECT_EQ(CValueStore(StorePath()).Get("fresh"), "1");
    }
}

TEST_F(CValueStoreTest, EntriesThatAreNotTextAreDropped)
{
    m_folder.WriteFile("prefs/values.json", R"({"kept": "yes", "number": 5, "nested": {"x": "y"}})");
    CaptureStderr();
    const CValueStore store(StorePath());
    EXPECT_NE(GetCapturedStderr().find("2 entries were dropped"), std::string::npos);
    EXPECT_EQ(store.Get("kept"), "yes");
    EXPECT_EQ(store.Get("number"), std::nullopt);
}

TEST_F(CValueStoreTest, AFailedWriteSaysSoAndLeavesNoTemporaryFile)
{
    {
        CValueStore store(StorePath());
        ASSERT_TRUE(store.Set("old", "1"));
    }
    CValueStore store(StorePath());
    // A folder in the way of the file makes the rename fail.
    std::filesystem::remove(StorePath());
    std::filesystem::create_directories(StorePath() + "/blocker");
    CaptureStderr();
    EXPECT_FALSE(store.Set("new", "2"));
    EXPECT_NE(GetCapturedStderr().find("cannot be written"), std::string::npos);
    EXPECT_EQ(store.Get("new"), "2");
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

/*
 * Feeds hand-built chunks into a CFileOpStats and compares the counters with values worked out in
 * the tests. The fixture holds the stats object, and Counters reads the whole filter range, so a
 * test also notices a counter that moved when it should not have. The level of detail is static
 * state in CStatOnline that AddRecieved picks up, so it has to be set before the chunk is added,
 * and the fixture puts it back to 0 afterwards.
 */
#include "Library/Source/Debug/CFileOpStats.h"
#include "Library/Source/Debug/CStatOnline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::CFileOpStats;

CFileOpStats::TChunk Chunk(const char* file, int32_t index)
{
    return {file, index};
}

class CFileOpStatsTest : public ::testing::Test
{
protected:
    ~CFileOpStatsTest() override { Library::CStatOnline::SetLevelOfDetail(0); }

    // Every counter, in filter order.
    std::vector<unsigned long> Counters()
    {
        std::vector<unsigned long> counters;
        // Both ends are included. The result is compared with a vector indexed by raw filter
        // value, so this relies on RoadsChunks being 0.
        for (uint32_t filter = CFileOpStats::RoadsChunks; filter <= CFileOpStats::Level3Bytes; ++filter)
            counters.push_back(m_stats.GetFilteredStats(static_cast<CFileOpStats::StatsFilter>(filter)));
        return counters;
    }

    CFileOpStats m_stats;
};

TEST_F(CFileOpStatsTest, ChunksCountByKindAndLevel)
{
    struct Case
    {
        const char* file;
        int level;
        CFileOpStats::StatsFilter kind;
        int levelRow;  // -1: none
    };
    // A level without a row, such as 5 or -1, still counts under its kind and in the total.
    const Case cases[] = {
        {"cze.gr1", 1, CFileOpStats::GraphChunks, 1},     {"cze.lv1", 0, CFileOpStats::RoadsChunks, 0},
        {"aut.nar", 3, CFileOpStats::AreasChunks, 3},     {"aut.poi", 2, CFileOpStats::PoisChunks, 2},
        {"usa.hgt", 5, CFileOpStats::OtherChunks, -1},    {"usa.lv0", -1, CFileOpStats::RoadsChunks, -1},
        {"toolongname", 0, CFileOpStats::OtherChunks, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + " at level " + std::to_string(c.level));
        // The cases share m_stats, so each starts from zero.
        m_stats.ResetFilteredStats();
        Library::CStatOnline::SetLevelOfDetail(c.level);
        m_stats.AddRecieved(Chunk(c.file, 7), 2048);

        std::vector<unsigned long> expected(20, 0);
        for (uint32_t chunks : {uint32_t(CFileOpStats::TotalChunks), uint32_t(c.kind)})
        {
            expected[chunks] = 1;
            expected[chunks + 1] = 2048;
        }
        if (c.levelRow >= 0)
        {
            // Chunk and byte counters alternate, hence the step of 2: level 3 lands 6 places after
            // Level0Chunks.
            expected[CFileOpStats::Level0Chunks + 2 * c.levelRow] = 1;
            expected[CFileOpStats::Level0Bytes + 2 * c.levelRow] = 2048;
        }
        EXPECT_EQ(Counters(), expected);
    }
}

TEST_F(CFileOpStatsTest, LatencyCountsEveryReceiptButOnlyKnownRequests)
{
    EXPECT_EQ(m_stats.GetLatency(), 0u);
    // Never requested: counted, adds no time.
    m_stats.AddRecieved(Chunk("cze.lv1", 1), 10);
    EXPECT_EQ(m_stats.GetLatency(), 0u);

    m_stats.AddRequested(Chunk("cze.lv1", 2));
    m_stats.AddRequested(Chunk("cze.lv1", 2));
    // The repeated request above counts once, while the same index in another file is a new chunk,
    // which makes 2.
    m_stats.AddRequested(Chunk("cze.lv2", 2));
    EXPECT_EQ(m_stats.GetNumOfChunksRequested(), 2u);
    m_stats.AddRecieved(Chunk("cze.lv1", 2), 10);
    // Two receipts; the requested one came within the test's own run time.
    EXPECT_LT(m_stats.GetLatency(), 60000u);
    EXPECT_EQ(m_stats.GetNumOfChunksRequested(), 2u);
}

TEST_F(CFileOpStatsTest, ResetClearsOnlyTheCounters)
{
    m_stats.AddRequested(Chunk("cze.lv1", 1));
    m_stats.AddRecieved(Chunk("cze.lv1", 1), 100);
    m_stats.AddRead({"cze.lv1", 1});
    m_stats.AddRead({"cze.lv1", 1});
    m_stats.AddRead({"cze.lv1", 2});
    m_stats.SetNumOfPendingRequests(7);
    // The pending number is the last value set; the peak keeps the 7.
    m_stats.SetNumOfPendingRequests(3);

    m_stats.ResetFilteredStats();
    EXPECT_EQ(Counters(), std::vector<unsigned long>(20, 0));
    EXPECT_EQ(m_stats.GetNumOfChunksRequested(), 1u);
    EXPECT_EQ(m_stats.GetNumOfChunksRead(), 2u);
    EXPECT_EQ(m_stats.GetNumOfPendingRequests(), 3u);
    EXPECT_EQ(m_stats.GetPendingRequestsPeak(), 7u);
}
}  // namespace

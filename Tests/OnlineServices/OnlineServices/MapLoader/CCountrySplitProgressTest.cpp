#include "OnlineServices/OnlineServices/Source/MapLoader/CCountrySplitProgress.h"

#include <gtest/gtest.h>

#include <optional>

using Online::CCountrySplitProgress;
using Online::InstallProgress;

namespace
{
// Total and downloaded of a country's progress; (0, 0) for none.
std::pair<uint64_t, uint64_t> Sum(const std::optional<InstallProgress>& progress)
{
    return progress ? std::pair{progress->mTotalSize, progress->mDownloadedSize} : std::pair<uint64_t, uint64_t>{};
}

// A country of three regions of 100, 200 and 300 bytes, all starting.
class CCountrySplitProgressTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_store.Prepare("ita", {}, /*bSplitCountry=*/true, 600), Root::CString("ita"));
        m_store.AddRegion("ita", "ita01", 100);
        m_store.AddRegion("ita", "ita02", 200);
        m_store.AddRegion("ita", "ita03", 300);
    }

    CCountrySplitProgress m_store;
};

TEST_F(CCountrySplitProgressTest, EveryRegionsProgressGivesTheSumOverTheRegions)
{
    const std::optional<InstallProgress> country = m_store.Report({"ita02", 210, 21}, "ita");
    ASSERT_TRUE(country);
    EXPECT_EQ(country->mPackageId, Root::CString("ita"));
    EXPECT_EQ(Sum(country), (std::pair<uint64_t, uint64_t>{610, 21}));
    // A region reported twice counts once, with its last record.
    EXPECT_EQ(Sum(m_store.Report({"ita02", 210, 105}, "ita")), (std::pair<uint64_t, uint64_t>{610, 105}));
    // A region the start did not list comes in with its first progress.
    EXPECT_EQ(Sum(m_store.Report({"ita04", 40, 4}, "ita")), (std::pair<uint64_t, uint64_t>{650, 109}));
}

TEST_F(CCountrySplitProgressTest, FinishedRegionsCountWholeFailedOnesLeaveAndTheLastEndRemovesTheCountry)
{
    EXPECT_TRUE(m_store.Complete("ita01", "ita", /*bFailed=*/false));
    EXPECT_EQ(Sum(m_store.Report({"ita02", 200, 50}, "ita")), (std::pair<uint64_t, uint64_t>{600, 150}));
    EXPECT_TRUE(m_store.Complete("ita03", "ita", /*bFailed=*/true));
    EXPECT_EQ(Sum(m_store.Report({"ita02", 200, 60}, "ita")), (std::pair<uint64_t, uint64_t>{300, 160}));
    EXPECT_TRUE(m_store.Complete("ita02", "ita", /*bFailed=*/false));
    // Every record left is complete: the country is gone, and a later progress of a region has no country's.
    EXPECT_FALSE(m_store.Report({"ita02", 200, 200}, "ita"));
    EXPECT_FALSE(m_store.Complete("ita02", "ita", /*bFailed=*/false));
}

TEST_F(CCountrySplitProgressTest, ARegionOfNoCountryOrARecordlessRegionIsReportedAsMissing)
{
    EXPECT_FALSE(m_store.Report({"fra01", 10, 1}, "fra"));
    EXPECT_FALSE(m_store.Complete("fra01", "fra", /*bFailed=*/false));
    EXPECT_FALSE(m_store.Complete("ita09", "ita", /*bFailed=*/true));
    EXPECT_TRUE(m_store.Report({"ita01", 100, 1}, "ita"));
}

TEST(CCountrySplitProgressPrepareTest, ARegionMakesItsCountrysEntryAPlainPackageNone)
{
    CCountrySplitProgress store;
    EXPECT_EQ(store.Prepare("mco", {}, /*bSplitCountry=*/false, 10), std::nullopt);
    EXPECT_FALSE(store.Report({"mco", 10, 1}, "mco"));

    // One region installed alone: the country's sum is that region's, until a sibling joins.
    EXPECT_EQ(store.Prepare("deu02", "deu", /*bSplitCountry=*/false, 200), Root::CString("deu"));
    EXPECT_EQ(Sum(store.Report({"deu02", 200, 20}, "deu")), (std::pair<uint64_t, uint64_t>{200, 20}));
    // Preparing the region again starts its record anew; the other region stays.
    store.AddRegion("deu", "deu01", 100);
    EXPECT_EQ(store.Prepare("deu02", "deu", /*bSplitCountry=*/false, 200), Root::CString("deu"));
    EXPECT_EQ(Sum(store.Report({"deu01", 100, 10}, "deu")), (std::pair<uint64_t, uint64_t>{300, 10}));
    // An entry the country already has stays as it is.
    EXPECT_EQ(store.Prepare("deu", {}, /*bSplitCountry=*/true, 300), Root::CString("deu"));
    EXPECT_EQ(Sum(store.Report({"deu01", 100, 20}, "deu")), (std::pair<uint64_t, uint64_t>{300, 20}));
}
}  // namespace

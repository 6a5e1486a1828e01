#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CIncidentCells.h"

#include "Library/Source/Async/CPromise.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/VirtualTime.h"

#include "Library/Source/Geo/Heading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace std::chrono_literals;
using Cameras = Online::CIncidentCells::Cameras;

namespace
{
MapReader::CSpeedCamera Camera(int32_t id, int32_t x, int32_t y, int32_t speedLimit = 50)
{
    return MapReader::CSpeedCamera({x, y}, id, 0, MapReader::CSpeedCamera::ERadarType(1), speedLimit, false,
                                   Library::Heading(90), false);
}

std::vector<int32_t> Ids(const Cameras& cameras)
{
    std::vector<int32_t> ids;
    for (const MapReader::CSpeedCamera& camera : cameras)
        ids.push_back(camera.GetCameraId());
    return ids;
}

// The cells with downloads that the test answers by hand, on the virtual clock: nothing else runs.
class CIncidentCellsTest : public ::testing::Test
{
protected:
    explicit CIncidentCellsTest(std::chrono::nanoseconds tick = {}) : m_time(MorvaTest::kVirtualWall, tick) {}

    void MakeCells(int32_t updateIntervalSec)
    {
        m_pCells = Online::CIncidentCells::Create(
            updateIntervalSec,
            [this](const Library::LONGRECT& cell)
            {
                m_requested.push_back(cell);
                m_promises.emplace_back();
                return m_promises.back().GetFuture();
            },
            [this](const Library::LONGRECT& cell) { m_changed.push_back(cell); });
    }
    // Answers the download of that index.
    void Answer(size_t index, const Cameras& cameras) { m_promises.at(index).SetValue(cameras); }
    void Fail(size_t index) { m_promises.at(index).SetException(std::make_exception_ptr(std::runtime_error("500"))); }

    MorvaTest::CVirtualTime m_time;
    std::shared_ptr<Online::CIncidentCells> m_pCells;
    std::vector<Library::LONGRECT> m_requested;
    std::vector<Library::CPromise<Cameras>> m_promises;
    std::vector<Library::LONGRECT> m_changed;
};

// One cell of 0.3 degrees; a camera inside it.
const Library::LONGRECT kCell(1620000, 4830000, 1650000, 4800000);
const Library::LONGRECT kInside(1630000, 4820000, 1640000, 4810000);
}  // namespace

// A vehicle at 16.25 E, 48.15 N grown by 30000 units: 3 x 3 cells, north-west first; on a grid corner 2 x 2.
TEST(IncidentCellsGridTest, CellsAroundTheVehicle)
{
    const std::vector<Library::LONGRECT> around = Online::CIncidentCells::CellsOf({1595000, 4845000, 1655000, 4785000});
    ASSERT_EQ(around.size(), 9u);
    EXPECT_EQ(around[0], Library::LONGRECT(1590000, 4860000, 1620000, 4830000));
    EXPECT_EQ(around[1], Library::LONGRECT(1620000, 4860000, 1650000, 4830000));
    EXPECT_EQ(around[8], Library::LONGRECT(1650000, 4800000, 1680000, 4770000));
    EXPECT_EQ(Online::CIncidentCells::GetUniqueId(around[0]), 6828998005500000u);
    EXPECT_EQ(Online::CIncidentCells::CellsOf({1590000, 4830000, 1650000, 4770000}).size(), 4u);
    EXPECT_EQ(Online::CIncidentCells::GetUniqueId({-30000, -30000, 0, -60000}), 18446615224690641616u);
    EXPECT_TRUE(Online::CIncidentCells::CellsOf({17990000, 100000, -17990000, 0}).empty());
}

TEST_F(CIncidentCellsTest, QueryAnswersOnceItsCellsAreDownloaded)
{
    MakeCells(300);
    Library::CFuture<Cameras> first = m_pCells->GetSpeedCameras(kInside);
    Library::CFuture<Cameras> second = m_pCells->GetSpeedCameras(kInside);
    ASSERT_EQ(m_requested, std::vector<Library::LONGRECT>({kCell}));  // one download for both
    EXPECT_FALSE(first.IsReady());
    Answer(0, {Camera(1, 1635000, 4815000), Camera(2, 1645000, 4805000)});
    EXPECT_EQ(Ids(TakeInTime(first)), std::vector<int32_t>({1}));
    EXPECT_EQ(Ids(TakeInTime(second)), std::vector<int32_t>({1}));
    EXPECT_EQ(Ids(TakeInTime(m_pCells->GetSpeedCameras(kCell))), std::vector<int32_t>({1, 2}));
    EXPECT_EQ(m_requested.size(), 1u);
    EXPECT_EQ(m_changed, std::vector<Library::LONGRECT>({kCell}));
    ASSERT_NE(m_pCells->GetSpeedCamera(Camera(2, 0, 0).GetObjectId()), nullptr);
    EXPECT_EQ(m_pCells->GetSpeedCamera(Camera(2, 0, 0).GetObjectId())->GetPosition(),
              Library::LONGPOSITION(1645000, 4805000));
    EXPECT_EQ(m_pCells->GetSpeedCamera(Camera(3, 0, 0).GetObjectId()), nullptr);
}

// A failed cell answers what is cached and is asked for again by the next query.
TEST_F(CIncidentCellsTest, FailedCellIsAskedForAgain)
{
    MakeCells(300);
    Library::CFuture<Cameras> waiting = m_pCells->GetSpeedCameras(kInside);
    Library::CFuture<Cameras> joined = m_pCells->GetSpeedCameras(kInside);
    Fail(0);
    EXPECT_TRUE(TakeInTime(waiting).empty());
    EXPECT_TRUE(TakeInTime(joined).empty());
    m_pCells->GetSpeedCameras(kInside);
    EXPECT_EQ(m_requested.size(), 2u);
    EXPECT_TRUE(m_changed.empty());
}

TEST_F(CIncidentCellsTest, QueryAcrossTheMeridianAnswersFromTheCacheAlone)
{
    MakeCells(300);
    EXPECT_TRUE(TakeInTime(m_pCells->GetSpeedCameras({17990000, 100000, -17990000, 0})).empty());
    EXPECT_TRUE(m_requested.empty());
}

// Requests lapse after the update interval, cameras after twice of it (300 s at least); an unchanged list is not
// announced, a changed one and a lapsed cell are.
TEST_F(CIncidentCellsTest, LifetimesFollowTheUpdateInterval)
{
    struct TCase
    {
        int32_t intervalSec;
        std::chrono::seconds refetch;
        std::chrono::seconds lapse;
    };
    const TCase cases[] = {{300, 300s, 600s}, {100, 100s, 300s}};
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.intervalSec);
        MakeCells(test.intervalSec);
        m_requested.clear();
        m_promises.clear();
        m_changed.clear();
        m_pCells->GetSpeedCameras(kInside);
        Answer(0, {Camera(1, 1635000, 4815000)});

        ASSERT_TRUE(m_time.Advance(test.refetch - 1ms));
        m_pCells->RemoveCachedCellRefs();
        m_pCells->GetSpeedCameras(kInside);
        EXPECT_EQ(m_requested.size(), 1u);
        ASSERT_TRUE(m_time.Advance(1ms));
        m_pCells->RemoveCachedCellRefs();
        m_pCells->GetSpeedCameras(kInside);
        ASSERT_EQ(m_requested.size(), 2u);
        Answer(1, {Camera(1, 1635000, 4815000)});
        EXPECT_EQ(m_changed.size(), 1u);  // the same list again

        // The refresh restarted the cameras' lifetime.
        ASSERT_TRUE(m_time.Advance(test.lapse - 1ms));
        m_pCells->RemoveExpiredTiles();
        EXPECT_EQ(Ids(m_pCells->GetDownloadedCameras(kCell)), std::vector<int32_t>({1}));
        ASSERT_TRUE(m_time.Advance(1ms));
        m_pCells->RemoveExpiredTiles();
        EXPECT_TRUE(m_pCells->GetDownloadedCameras(kCell).empty());
        EXPECT_EQ(m_changed, std::vector<Library::LONGRECT>({kCell, kCell}));
    }
}

TEST_F(CIncidentCellsTest, ChangedListIsAnnouncedAndAnEmptyFirstOneIsNot)
{
    MakeCells(0);
    m_pCells->GetSpeedCameras(kInside);
    Answer(0, {});
    EXPECT_TRUE(m_changed.empty());
    m_pCells->RemoveCachedCellRefs();
    m_pCells->GetSpeedCameras(kInside);
    Answer(1, {Camera(1, 1635000, 4815000)});
    m_pCells->RemoveCachedCellRefs();
    m_pCells->GetSpeedCameras(kInside);
    Answer(2, {Camera(1, 1635000, 4815000, 70)});
    EXPECT_EQ(m_changed, std::vector<Library::LONGRECT>({kCell, kCell}));
    EXPECT_EQ(m_pCells->GetDownloadedCameras(kCell).at(0).GetSpeedLimit(), 70);
}

// The tick started this long before its 32-bit wrap (of milliseconds, every 49.7 days).
class CIncidentCellsAtTheWrapTest : public CIncidentCellsTest,
                                    public ::testing::WithParamInterface<std::chrono::seconds>
{
protected:
    CIncidentCellsAtTheWrapTest() : CIncidentCellsTest(std::chrono::milliseconds(1ll << 32) - GetParam()) {}
};

// Asked and answered shortly before the tick wraps: the cell is neither asked again nor its cameras dropped a second
// later, and it is asked again once its interval passed, on the far side of the wrap.
TEST_P(CIncidentCellsAtTheWrapTest, LifetimesHoldAcrossTheWrap)
{
    MakeCells(300);
    m_pCells->GetSpeedCameras(kInside);
    Answer(0, {Camera(1, 1635000, 4815000)});
    ASSERT_TRUE(m_time.Advance(1s));
    m_pCells->RemoveCachedCellRefs();
    m_pCells->RemoveExpiredTiles();
    m_pCells->GetSpeedCameras(kInside);
    EXPECT_EQ(m_requested.size(), 1u);
    EXPECT_EQ(Ids(m_pCells->GetDownloadedCameras(kCell)), std::vector<int32_t>({1}));
    ASSERT_TRUE(m_time.Advance(399s));
    m_pCells->RemoveCachedCellRefs();
    m_pCells->GetSpeedCameras(kInside);
    EXPECT_EQ(m_requested.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BeforeTheWrap, CIncidentCellsAtTheWrapTest, ::testing::Values(200s, 350s));

// An area of more than 64 cells (9 x 9 here) downloads nothing and answers what is cached; one of 8 x 8 downloads
// each of its cells.
TEST_F(CIncidentCellsTest, ALargeAreaIsAnsweredFromTheCacheAlone)
{
    MakeCells(300);
    m_pCells->GetSpeedCameras(kInside);
    Answer(0, {Camera(1, 1635000, 4815000)});
    const Library::LONGRECT nine(1620000 - 4 * 30000, 4830000 + 4 * 30000, 1650000 + 4 * 30000, 4800000 - 4 * 30000);
    EXPECT_EQ(Ids(TakeInTime(m_pCells->GetSpeedCameras(nine))), std::vector<int32_t>({1}));
    EXPECT_EQ(m_requested.size(), 1u);
    const Library::LONGRECT eight(1620000 - 3 * 30000, 4830000 + 4 * 30000, 1650000 + 4 * 30000, 4800000 - 3 * 30000);
    m_pCells->GetSpeedCameras(eight);
    EXPECT_EQ(m_requested.size(), 64u);
}

// The cells go while a download runs: its late answer finds nothing to store into.
TEST_F(CIncidentCellsTest, LateAnswerAfterTheCellsWentIsDropped)
{
    MakeCells(300);
    Library::CFuture<Cameras> waiting = m_pCells->GetSpeedCameras(kInside);
    m_pCells.reset();
    Answer(0, {Camera(1, 1635000, 4815000)});
    EXPECT_TRUE(TakeInTime(waiting).empty());
    EXPECT_TRUE(m_changed.empty());
}

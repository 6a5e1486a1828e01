// The speed cameras of one cell over a camera source whose answers the test gives: one query however often asked,
// records in the answer's order, an empty cell ready, a failed query sent again and given up after the third, an
// answer for dropped data dropped even when new data took its key, what a cell books, and the room a camera's view
// claims among the labels.
#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamRectangleData.h"

#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/SpeedCams/CSpeedCamsGroup.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/MapView/MapViewFixture.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/SpeedCams/ISpeedCamerasProvider.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
using Cameras = MapReader::ISpeedCamerasProvider::Cameras;

// A cell of the layer's grid over Monaco.
const Library::LONGRECT kCell(720000, 4380000, 750000, 4350000);

// A camera source that keeps every query it is asked, to be answered by the test.
class CAnsweredCameras final : public MapReader::ISpeedCamerasProvider
{
public:
    Library::CFuture<Cameras> GetSpeedCameras(const Library::LONGRECT& rect) override
    {
        asked.push_back(rect);
        answers.emplace_back();
        return answers.back().GetFuture();
    }
    std::shared_ptr<MapReader::CSpeedCamera> GetSpeedCamera(const MapReader::CObjectId& /*id*/) override
    {
        return nullptr;
    }

    std::vector<Library::LONGRECT> asked;
    std::deque<Library::CPromise<Cameras>> answers;
};

// Cameras at the positions with ids from 1, of the radar type 1.
Cameras CamerasAt(const std::vector<Library::LONGPOSITION>& positions)
{
    Cameras cameras;
    for (size_t i = 0; i < positions.size(); ++i)
        cameras.emplace_back(positions[i], static_cast<int32_t>(i + 1), 0,
                             static_cast<MapReader::CSpeedCamera::ERadarType>(1), 50, true, Library::Heading::Invalid,
                             false);
    return cameras;
}

// Cameras with ids from 1 along the cell's middle row, 100 apart.
Cameras CamerasOf(size_t count)
{
    std::vector<Library::LONGPOSITION> positions;
    for (size_t i = 0; i < count; ++i)
        positions.emplace_back(730000 + static_cast<int32_t>(i + 1) * 100, 4365000);
    return CamerasAt(positions);
}

std::vector<int32_t> XsOf(const std::vector<Map::SpeedCamData>& records)
{
    std::vector<int32_t> xs;
    for (const Map::SpeedCamData& record : records)
        xs.push_back(record.m_SurfacePosition.GetPosition().lX);
    return xs;
}

class SpeedCamRectangleDataTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        // The test alone fills the speed-camera cache.
        OnEngine([&] { View().ToggleGeometryGroup(Map::EGeometryGroup::SpeedCams, false); });
        m_manager->RegisterSpeedCamerasProvider(m_pCameras);
    }
    void TearDown() override
    {
        m_manager->UnregisterSpeedCamerasProvider(m_pCameras);
        MorvaTest::MapViewFixture::TearDown();
    }

    Map::CSpeedCamsGroup& Layer() const
    {
        return *static_cast<Map::CSpeedCamsGroup*>(View().GetGeometryGroupByClass(&Map::CSpeedCamsGroup::m_ClassInfo));
    }
    // The cell's data in the cache, made when there is none; engine thread.
    Map::SpeedCamRectangleData& Data()
    {
        return *Map::CachedTileData<Map::SpeedCamRectangleData>(View().GetPointTiles().speedCams,
                                                                Map::SpeedCamCellKey(kCell), kCell);
    }
    bool Load()
    {
        const Map::SpeedCamLoading loading{View().GetMapReader(), View().GetPointTiles().speedCams,
                                           Library::InlineExecutor()};
        return Data().LoadSpeedCams(loading);
    }

    const std::shared_ptr<CAnsweredCameras> m_pCameras = std::make_shared<CAnsweredCameras>();
};

// However often a frame asks, the cell is queried once; its answer becomes one record per camera in the answer's
// order and, for the view, one camera view per record; an empty answer leaves the cell ready with nothing.
TEST_F(SpeedCamRectangleDataTest, OneQueryAndARecordPerCamera)
{
    for (const size_t count : {size_t{3}, size_t{0}})
    {
        SCOPED_TRACE(count);
        OnEngine(
            [&]
            {
                View().GetPointTiles().speedCams.ClearAllHolders();
                m_pCameras->asked.clear();
                m_pCameras->answers.clear();
                EXPECT_TRUE(Load());
                EXPECT_TRUE(Load());
                ASSERT_EQ(m_pCameras->asked, std::vector<Library::LONGRECT>{kCell});
                EXPECT_FALSE(Data().HasDataReady());
                m_pCameras->answers[0].SetValue(CamerasOf(count));
                EXPECT_FALSE(Load());
                EXPECT_TRUE(Data().HasDataReady());
                EXPECT_EQ(m_pCameras->asked.size(), 1u);
                std::vector<int32_t> xs;
                for (size_t i = 0; i < count; ++i)
                    xs.push_back(730000 + static_cast<int32_t>(i + 1) * 100);
                EXPECT_EQ(XsOf(Data().GetRecords()), xs);
                const std::vector<Map::SpeedCamView>& views = Data().GetSpeedCams(Layer());
                ASSERT_EQ(views.size(), count);
                for (size_t i = 0; i < count; ++i)
                    EXPECT_EQ(views[i].GetPosition().lX, xs[i]);
                EXPECT_EQ(&Data().GetSpeedCams(Layer()), &views);
            });
    }
}

// A failed query leaves the cell unread; the next frame asks again, until an answer comes.
TEST_F(SpeedCamRectangleDataTest, AFailedQueryIsSentAgain)
{
    OnEngine(
        [&]
        {
            Load();
            m_pCameras->answers[0].SetException(std::make_exception_ptr(std::runtime_error("no database")));
            EXPECT_FALSE(Data().HasDataReady());
            Load();
            Load();
            ASSERT_EQ(m_pCameras->asked.size(), 2u);
            m_pCameras->answers[1].SetValue(CamerasOf(2));
            EXPECT_TRUE(Data().HasDataReady());
            EXPECT_EQ(Data().GetRecords().size(), 2u);
        });
}

// A query that keeps failing is sent three times in all; then the cell is ready, without cameras, and asks no more.
TEST_F(SpeedCamRectangleDataTest, AQueryThatKeepsFailingIsGivenUpAfterTheThird)
{
    constexpr size_t kTries = Map::SpeedCamRectangleData::kReadTries;
    OnEngine(
        [&]
        {
            for (size_t query = 0; query < kTries; ++query)
            {
                EXPECT_FALSE(Data().HasDataReady());
                Load();
                ASSERT_EQ(m_pCameras->asked.size(), query + 1);
                m_pCameras->answers[query].SetException(std::make_exception_ptr(std::runtime_error("no database")));
            }
            Load();
            EXPECT_TRUE(Data().HasDataReady());
            EXPECT_TRUE(Data().GetRecords().empty());
            EXPECT_EQ(m_pCameras->asked.size(), kTries);
        });
}

// Data dropped while its query runs, and new data filed under the same key that sent its own: the first answer
// changes nothing, the second fills the new data once.
TEST_F(SpeedCamRectangleDataTest, AnAnswerForDroppedDataIsDropped)
{
    OnEngine(
        [&]
        {
            Load();
            View().GetPointTiles().speedCams.ClearAllHolders();
            Load();
            ASSERT_EQ(m_pCameras->asked.size(), 2u);
            m_pCameras->answers[0].SetValue(CamerasOf(2));
            EXPECT_FALSE(Data().HasDataReady());
            EXPECT_TRUE(Data().GetRecords().empty());
            m_pCameras->answers[1].SetValue(CamerasOf(1));
            EXPECT_TRUE(Data().HasDataReady());
            EXPECT_EQ(Data().GetRecords().size(), 1u);
        });
}

// A cell books its records and, per view, the view's id and its camera views; nothing of video memory.
TEST_F(SpeedCamRectangleDataTest, ACellBooksItsRecordsAndViews)
{
    OnEngine(
        [&]
        {
            Load();
            m_pCameras->answers[0].SetValue(CamerasOf(3));
            Data().GetSpeedCams(Layer());
            EXPECT_EQ(
                Data().GetSize(Library::CResource::MtMem),
                static_cast<int32_t>(3 * sizeof(Map::SpeedCamData) + sizeof(int) + 3 * sizeof(Map::SpeedCamView)));
            EXPECT_EQ(Data().GetSize(Library::CResource::MtVideoMem), 0);
        });
}

// Speed cameras seen as navigation shows them, from low over Monaco with the centre near the screen's foot, looking
// north to the horizon: one ahead claims its rectangle among the labels; one 5 km behind does not project, though its
// point, mirrored, lies in the sky of the screen: it claims no room there.
TEST_F(SpeedCamRectangleDataTest, ACameraThatDoesNotProjectClaimsNoRoom)
{
    LookDown(Library::DOUBLEPOSITION{742460.0, 4373840.0}, 500.0f);
    OnEngine(
        [&]
        {
            View().GetViewCamera().SetTilt(-0.52f, {});
            View().GetViewCamera().SetScreenCenter(Library::Point2(0.5f, 0.2f), {});
        });
    Frames(2);
    OnEngine(
        [&]
        {
            Load();
            m_pCameras->answers[0].SetValue(CamerasAt({{742460, 4374840}, {742460, 4368840}}));
            std::vector<Map::SpeedCamView>& views = Data().GetSpeedCams(Layer());
            ASSERT_EQ(views.size(), 2u);
            Library::Point2 mirrored;
            ASSERT_FALSE(View().GeoToScreen(mirrored, views[1].GetData().m_SurfacePosition.GetSurfacePoint(View())));
            ASSERT_TRUE(mirrored.x > 0.0f && mirrored.x < 256.0f && mirrored.y > 0.0f && mirrored.y < 192.0f)
                << mirrored.x << ", " << mirrored.y;
            const struct
            {
                const char* name;
                size_t view;
                size_t claimed;
            } cases[] = {{"ahead", 0, 1}, {"behind", 1, 0}};
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.name);
                Map::CCollectionRegion region;
                region.m_Bounds = Library::TRect<float>{0, 0, 256, 192};
                views[c.view].UpdateAndDraw(View(), region, /*bDraw=*/true);
                EXPECT_EQ(region.m_vecRects.size(), c.claimed);
            }
        });
}
}  // namespace

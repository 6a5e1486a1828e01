/*
 * Runs speed camera queries and change signals through the map manager's facade over a real SQLite
 * camera file. The manager starts and stops on the engine thread, while the test bodies query it,
 * swap its database and register providers from outside. Changes are recorded as they are emitted,
 * so a test first flushes the engine thread's queue and then compares the recorded rectangles.
 */
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"
#include "MapReader/Source/MapReader/SpeedCams/ISpeedCamerasProvider.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/MapFixtures/FakeSpeedCamsProvider.h"
#include "Support/MapFixtures/RectSignalRecorder.h"
#include "Support/MapFixtures/SpeedCamDescriptions.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Support/Samples/SqliteDatabase.h"
#include "Support/Threads/WaitUntil.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using ChangedRects = std::vector<Library::LONGRECT>;

const Library::LONGRECT kPragueBox(1440000, 5010000, 1445000, 5005000);
const std::string kPragueCamera = "7 at 1442000,5008000 type 3 limit 50 heading 90";

// The map manager started on the engine thread over a camera database with one camera in Prague; the facade's
// camera changes recorded.
class SpeedCamQueriesTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        // The database has to be in place before Start initializes the manager, and the dispatcher
        // thread has to exist before Start can run on it.
        WriteCameras("maps/speedcams/offlinespeedcams.dat",
                     {{.id = 7, .latitude = 5008000, .longitude = 1442000, .type = 3, .angle = "90"}});
        ASSERT_NE(nullptr, Library::CDispatcher::CreateThread());
        OnDispatcher([this] { Start(); });
    }
    void TearDown() override
    {
        // Deinitialize belongs on the engine thread, so it runs while the dispatcher is still
        // alive.
        OnDispatcher([this] { m_manager->Deinitialize(); });
        StopDispatcher();
        FileLayerFixture::TearDown();
    }

    void Start()
    {
        m_manager->Initialize();
        // Connected again on every start, because a facade does not outlive Deinitialize.
        m_changes.Connect(Facade().SpeedCamDataChanged);
    }
    void WriteCameras(const std::string& path, const std::vector<MorvaTest::SpeedCamRow>& rows) const
    {
        MorvaTest::WriteSqliteDatabase(m_roots.Writable(path), MorvaTest::SpeedCamsScript(rows, 2));
    }
    MapReader::ISDKMapReader& Facade() const { return m_manager->Facade(); }
    Strings CamerasIn(const Library::LONGRECT& rect) const
    {
        Library::CFuture<MapReader::ISpeedCamerasProvider::Cameras> cameras = Facade().GetSpeedCameras(rect);
        // Does not wait: a pending answer turns into "not ready" and fails the comparison, so the
        // tests also require the cameras at once.
        return cameras.IsReady() ? MorvaTest::Describe(cameras.GetValue()) : Strings{"not ready"};
    }
    // The changes the engine thread has emitted so far, once it has run what was queued before.
    ChangedRects ChangesSoFar()
    {
        OnDispatcher([] {});
        // Take also empties the record, so the next call reports only later changes.
        return m_changes.Take();
    }

    const std::shared_ptr<MapReader::MapManagerImpl> m_manager = MapReader::MapManagerImpl::Create();
    MorvaTest::RectSignalRecorder m_changes;
};

TEST_F(SpeedCamQueriesTest, TheOfflineCamerasThroughTheFacade)
{
    EXPECT_TRUE(m_manager->SpeedCamerasDBExist());
    EXPECT_EQ(CamerasIn(kPragueBox), Strings{kPragueCamera});
    const std::shared_ptr<MapReader::CSpeedCamera> camera =
        Facade().GetSpeedCamera(MapReader::CSpeedCamIdImpl::Create(7));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(MorvaTest::Describe(*camera), kPragueCamera);
}

TEST_F(SpeedCamQueriesTest, AnUpdateIsAnnouncedOnTheEngineThread)
{
    WriteCameras("download/cams.tmp", {{.id = 8, .latitude = 5009000, .longitude = 1443000}});
    WriteWritable("download/broken.tmp", "not a database");

    EXPECT_FALSE(m_manager->UpdateSpeedCamerasDB(Root::CFilePath("download/broken.tmp")));
    EXPECT_EQ(ChangesSoFar(), ChangedRects());
    ASSERT_TRUE(m_manager->UpdateSpeedCamerasDB(Root::CFilePath("download/cams.tmp")));

    // Camera 8 replaces camera 7 instead of joining it. Type 0 and heading none stand for fields
    // the row leaves unset.
    EXPECT_EQ(CamerasIn(kPragueBox), Strings{"8 at 1443000,5009000 type 0 limit 50 heading none"});
    // A swapped database can change cameras anywhere, so one World rectangle is announced, not the
    // box of the new camera.
    EXPECT_EQ(ChangesSoFar(), ChangedRects{Library::LONGRECT::World});
    EXPECT_TRUE(m_changes.AllOnMainThread());
}

TEST_F(SpeedCamQueriesTest, AnotherCameraSourceJoinsUntilItIsUnregistered)
{
    const auto mobile = std::make_shared<MorvaTest::FakeSpeedCamsProvider>(std::vector<int32_t>{1442500});
    m_manager->RegisterSpeedCamerasProvider(mobile);
    const Library::LONGRECT tile(1440000, 5010000, 1450000, 5000000);
    // Joining the thread ensures that the emit has returned before ChangesSoFar flushes the engine
    // thread.
    std::thread([&] { mobile->DataChanged.emit(tile); }).join();

    // The fake's camera lies at latitude 1442500, outside the box's 5005000 to 5010000, and is
    // still expected: what the provider returns is joined as it is.
    EXPECT_EQ(CamerasIn(kPragueBox),
              (Strings{kPragueCamera, "1442500 at 1442500,1442500 type 0 limit 50 heading none"}));
    EXPECT_EQ(ChangesSoFar(), ChangedRects{tile});
    EXPECT_TRUE(m_changes.AllOnMainThread());

    m_manager->UnregisterSpeedCamerasProvider(mobile);
    std::thread([&] { mobile->DataChanged.emit(tile); }).join();
    EXPECT_EQ(CamerasIn(kPragueBox), Strings{kPragueCamera});
    EXPECT_EQ(ChangesSoFar(), ChangedRects());
}

TEST_F(SpeedCamQueriesTest, AChangeQueuedWhileTheMapManagerStopsReachesNoFacade)
{
    // No cameras are needed here, only the provider's signal.
    const auto mobile = std::make_shared<MorvaTest::FakeSpeedCamsProvider>(std::vector<int32_t>{});
    m_manager->RegisterSpeedCamerasProvider(mobile);
    OnDispatcher(
        [&]
        {
            // Queued behind this handler, so it runs once the facade is gone.
            std::thread([&] { mobile->DataChanged.emit(Library::LONGRECT::World); }).join();
            m_manager->Deinitialize();
        });
    // The restart connects m_changes to the new facade, so a change carried over to it would be
    // recorded, and TearDown gets a running manager to stop.
    OnDispatcher([this] { Start(); });
    EXPECT_EQ(ChangesSoFar(), ChangedRects());
}
}  // namespace

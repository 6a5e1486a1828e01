/*
 * Checks how CSpeedCamManager turns several registered providers into one source of cameras: one
 * joined future for a box, one lookup by id, and nothing from a provider once it is removed. The
 * fake providers answer from a list of ids or hand out a future the test supplies, so a test
 * decides when and how a provider answers. Describe turns cameras into text, which lets one
 * comparison check a whole list along with its order.
 */
#include "MapReader/Source/MapReader/SpeedCams/CSpeedCamManager.h"

#include "Library/Source/Async/CPromise.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/FakeSpeedCamsProvider.h"
#include "Support/MapFixtures/RectSignalRecorder.h"
#include "Support/MapFixtures/SpeedCamDescriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using Cameras = MapReader::ISpeedCamerasProvider::Cameras;
using Strings = std::vector<std::string>;

using MorvaTest::Camera;
using CFakeProvider = MorvaTest::FakeSpeedCamsProvider;

const Library::LONGRECT kAnywhere = Library::LONGRECT::World;

TEST(CSpeedCamManagerTest, WithoutProvidersThereAreNoCameras)
{
    const CSpeedCamManager manager;
    const Library::CFuture<Cameras> cameras = manager.GetCameras(kAnywhere);
    ASSERT_TRUE(cameras.IsReady());
    EXPECT_TRUE(Library::CFuture<Cameras>(cameras).GetValue().empty());
    EXPECT_EQ(manager.GetCamera(MapReader::CSpeedCamIdImpl::Create(1)), nullptr);
}

TEST(CSpeedCamManagerTest, TheCamerasOfAllProvidersJoinedInRegistrationOrder)
{
    CSpeedCamManager manager;
    // The promise keeps the second provider's answer open until the test sets it, so the joined
    // future can be seen while it is still waiting.
    Library::CPromise<Cameras> later;
    const auto first = std::make_shared<CFakeProvider>(std::vector<int32_t>{1, 2, 3});
    manager.RegisterSpeedCamerasProvider(first);
    manager.RegisterSpeedCamerasProvider(std::make_shared<CFakeProvider>(later.GetFuture()));
    // Registering the same provider again must not list its cameras twice: the result below has 3
    // + 2 = 5 entries, not 8.
    manager.RegisterSpeedCamerasProvider(first);  // once only

    Library::CFuture<Cameras> joined = manager.GetCameras(kAnywhere);
    EXPECT_FALSE(joined.IsReady());
    // The value comes from another thread, as it would from a loader. Joining at once ends the
    // thread before the promise it refers to goes out of scope.
    std::thread([&later] { later.SetValue({Camera(10), Camera(11)}); }).join();

    ASSERT_TRUE(ResolvesInTime(joined));
    EXPECT_EQ(MorvaTest::Describe(joined.GetValue()),
              (Strings{"1 at 1,1 type 0 limit 50 heading none", "2 at 2,2 type 0 limit 50 heading none",
                       "3 at 3,3 type 0 limit 50 heading none", "10 at 10,10 type 0 limit 50 heading none",
                       "11 at 11,11 type 0 limit 50 heading none"}));
}

TEST(CSpeedCamManagerTest, OneFailingProviderFailsTheJoinedCameras)
{
    CSpeedCamManager manager;
    manager.RegisterSpeedCamerasProvider(std::make_shared<CFakeProvider>(std::vector<int32_t>{1, 2}));
    // The error must reach the caller with its message unchanged; the two cameras of the first
    // provider are not handed out as a partial result.
    manager.RegisterSpeedCamerasProvider(std::make_shared<CFakeProvider>(
        Library::MakeExceptionalFuture<Cameras>(ReadError("camera tile unreadable"))));

    const Library::CFuture<Cameras> joined = manager.GetCameras(kAnywhere);
    ASSERT_TRUE(ResolvesInTime(joined));
    EXPECT_EQ(MessageOf(joined.GetException()), "camera tile unreadable");
}

TEST(CSpeedCamManagerTest, ACameraFromTheFirstProviderThatKnowsIt)
{
    CSpeedCamManager manager;
    const auto none = std::make_shared<CFakeProvider>(std::vector<int32_t>{});
    // Both providers know id 7, and the limits 30 and 80 show which of them answered.
    const auto knows = std::make_shared<CFakeProvider>(std::vector<int32_t>{7}, 30);
    const auto alsoKnows = std::make_shared<CFakeProvider>(std::vector<int32_t>{7}, 80);
    for (const auto& provider : {none, knows, alsoKnows})
        manager.RegisterSpeedCamerasProvider(provider);

    const std::shared_ptr<MapReader::CSpeedCamera> camera = manager.GetCamera(MapReader::CSpeedCamIdImpl::Create(7));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(MorvaTest::Describe(*camera), "7 at 7,7 type 0 limit 30 heading none");
    // The search stops at the first hit. This has to be checked before the lookup of id 9, which
    // nobody knows and which therefore goes through the whole list.
    EXPECT_EQ(alsoKnows->m_nLookups, 0);
    EXPECT_EQ(manager.GetCamera(MapReader::CSpeedCamIdImpl::Create(9)), nullptr);
    // Two lookups, for 7 and 9, each asked the first provider.
    EXPECT_EQ(none->m_nLookups, 2);
}

TEST(CSpeedCamManagerTest, AnUnregisteredProviderIsNotAskedAndReachesNoReceiver)
{
    CSpeedCamManager manager;
    const auto gone = std::make_shared<CFakeProvider>(std::vector<int32_t>{1});
    const auto stays = std::make_shared<CFakeProvider>(std::vector<int32_t>{2});
    manager.RegisterSpeedCamerasProvider(gone);
    manager.RegisterSpeedCamerasProvider(stays);
    MorvaTest::RectSignalRecorder receiver;
    // The recorder listens to the provider's own signal, not to the manager, so removing a
    // provider also has to cut the receivers connected to that signal.
    receiver.Connect(gone->DataChanged);

    manager.UnregisterSpeedCamerasProvider(gone);
    manager.UnregisterSpeedCamerasProvider(gone);  // not registered any more: nothing changes
    gone->DataChanged.emit(kAnywhere);

    EXPECT_TRUE(receiver.Take().empty());
    EXPECT_EQ(MorvaTest::Describe(manager.GetCameras(kAnywhere).GetValue()),
              Strings{"2 at 2,2 type 0 limit 50 heading none"});

    // With no provider left the answer is an empty list again, not a failure.
    manager.UnregisterAllSpeedCamerasProviders();
    EXPECT_TRUE(manager.GetCameras(kAnywhere).GetValue().empty());
}
}  // namespace

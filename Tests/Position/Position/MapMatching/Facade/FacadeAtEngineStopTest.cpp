#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"

#include "Position/Support/PictureMapFixture.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/MapsReleasedFlag.h"

#include "Library/Source/Threading/LFThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

// The data facade's work on the engine's common pool while the engine stops: the maps it reads go only once no
// such work can run any more.
namespace
{
using Position::MapMatching::FacadeImpl;
using units::length::meter_t;

// One worker on the common pool: a task posted behind a running one waits in the queue.
class FacadeAtEngineStopTest : public PositionTest::PictureMapFixture
{
protected:
    FacadeAtEngineStopTest() : PictureMapFixture({.modules = {Context::EModule::Search}, .commonWorkers = 1}) {}
};

// A network distance, as a match's pass asks it on the pool, held there until the stop has begun (its pool told to
// stop, or its maps released): the stop waits for it with the map reader still there, and a pass only queued behind
// it never runs.
//
//   A-------B-------C
//     1           2
TEST_F(FacadeAtEngineStopTest, APassOnThePoolEndsBeforeTheMapsGoAndAQueuedOneNeverRuns)
{
    LoadPicture({.picture = "A-------B-------C\n  1           2"});
    const auto facade = std::make_shared<FacadeImpl>(FacadeAccess());
    const FacadeImpl::Candidates candidates =
        TakeInTime(facade->GetCandidatesInRange({Fix(1).d(), Fix(2).d()}, {meter_t(32.0), meter_t(32.0)}));
    ASSERT_FALSE(candidates.at(0).empty());
    ASSERT_FALSE(candidates.at(1).empty());

    Library::LFThreadPool& pool = m_engine->CommonPool();
    const MorvaTest::MapsReleasedFlag released(m_manager->m_signals);
    std::promise<void> started;
    std::atomic<bool> measuredOverMaps{false};  // with the maps still there
    std::atomic<bool> queuedRan{false};
    pool.Post(
        [&]
        {
            started.set_value();
            while (!pool.QueueDone() && !released.IsSet())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            facade->GetNetworkDistance(candidates[0].front().node, candidates[1].front().node, meter_t(1000.0));
            measuredOverMaps = !released.IsSet();
        });
    pool.Post([&] { queuedRan = true; });
    started.get_future().wait();
    m_manager.reset();
    m_engine.reset();

    EXPECT_TRUE(measuredOverMaps);
    EXPECT_FALSE(queuedRan);
}
}  // namespace

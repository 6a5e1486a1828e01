#include "Position/Source/Position/Modifiers/RoadSnapping/CRoadSnapping.h"

#include "Position/Position/MapMatching/Traces/MonacoMatchingFixture.h"
#include "Position/Source/Position/MapMatching/Filter/LocationHistory.h"
#include "Position/Source/Position/Modifiers/RoadSnapping/SnapConstraints.h"
#include "Position/Source/Position/Module/CSDKPosition.h"

#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Traces/MonacoTraces.h"
#include "Support/Traces/TraceBundle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

// Road snapping as the position module runs it, fix by fix over the Monaco drives with ground truth: the real
// trajectory ahead (road appender through the map reader and the search module), the data facade and the matcher.
// Its time limits run on a virtual clock that moves only once every step has run: no search runs late, however
// loaded the machine.
namespace
{
using MorvaTest::Traces::ECondition;
using MorvaTest::Traces::GroundTruthTrace;
using MorvaTest::Traces::MonacoRoadId;
using MorvaTest::Traces::MonacoTraces;
using MorvaTest::Traces::TraceFix;
using units::length::meter_t;

// A published road agrees when the drive was on it within this many metres of the fix (noise moves a fix along
// its road past a junction as much as across it).
constexpr double kSnapAlongTolerance = 20.0;

// A snapper of the test's own over the engine's search module and the position module's trajectories.
class RoadSnappingMonacoTest : public MonacoMatchingFixture
{
protected:
    RoadSnappingMonacoTest() : MonacoMatchingFixture({.modules = {Context::EModule::Position}}) {}

    void SetUp() override
    {
        MonacoMatchingFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (uint32_t road = 0; road < MorvaTest::Monaco().network.roads.size(); ++road)
            m_roads.emplace(MonacoRoadId(road), road);
        m_snapping = std::make_unique<Position::MapMatching::CRoadSnapping>(
            Position::MapMatching::CRoadSnapping::Executors{m_engine->CommonPool(), m_engine->Dispatcher()},
            std::make_unique<Position::MapMatching::FacadeImpl>(MonacoAccess()),
            std::make_unique<Position::MapMatching::LocationHistory>(meter_t(100.0)), [](meter_t, uint32_t, bool) {},
            m_engine->Position().Trajectories());
    }

    void TearDown() override
    {
        m_snapping.reset();
        MonacoMatchingFixture::TearDown();
    }

    // The bundle published for the fix: snapped, or nothing when the module would publish the raw fix.
    std::optional<Position::CLocationBundle> Publish(const TraceFix& fix)
    {
        Library::CFuture<Position::CLocationBundle> snapped;
        OnDispatcher([&] { snapped = m_snapping->Modify(BundleOf(fix)); });
        if (!m_time.RunUntil([&] { return snapped.IsReady(); }, std::chrono::seconds(20)))
            throw std::runtime_error("the snap did not end within 20 s");
        if (snapped.GetException())
            return std::nullopt;
        return snapped.GetValue();
    }

    bool Agrees(const GroundTruthTrace& trace, const TraceFix& fix,
                const std::optional<Position::CLocationBundle>& published) const
    {
        if (!published || !published->m_snapped.IsValid())
            return false;
        const auto road = m_roads.find(published->m_roadId);
        return road != m_roads.end() && trace.OnRouteNear(fix, road->second, kSnapAlongTolerance);
    }

    MorvaTest::CVirtualTime m_time;
    std::map<MapReader::CObjectId, uint32_t> m_roads;
    std::unique_ptr<Position::MapMatching::CRoadSnapping> m_snapping;
};

TEST_F(RoadSnappingMonacoTest, PublishedRoadsAgreeWithTheDrivesAndNeverJumpBack)
{
    int open = 0;
    int agreeing = 0;
    int published = 0;
    int backwardJumps = 0;
    for (const GroundTruthTrace& trace : MonacoTraces())
    {
        SCOPED_TRACE(trace.name);
        OnDispatcher([this] { m_snapping->Reset(); });
        m_engine->Position().Trajectories().Cache().Clear();
        std::optional<Library::DOUBLEPOSITION> last;
        for (const TraceFix& fix : trace.fixes)
        {
            const std::optional<Position::CLocationBundle> bundle = Publish(fix);
            // The snapper clears its flag on the pool once a snap failed; the next fix waits for that, as the next
            // fix a second later does.
            ASSERT_TRUE(m_time.RunUntil([&] { return !m_snapping->IsRunning(); }, std::chrono::seconds(1)));
            if (fix.Moving() && fix.condition == ECondition::Open)
            {
                ++open;
                agreeing += Agrees(trace, fix, bundle) ? 1 : 0;
                published += bundle ? 1 : 0;
                if (bundle && last &&
                    Position::MapMatching::Detail::DistanceBehind(*last, bundle->m_snapped.m_position, fix.course) >
                        5.0)
                    ++backwardJumps;
            }
            if (bundle && bundle->m_snapped.IsValid())
                last = bundle->m_snapped.m_position;
        }
    }
    std::printf("road snapping over %d open moving fixes: %.1f%% on the drive's roads, %.1f%% snapped at all, %d "
                "backward jumps over 5 m\n",
                open, 100.0 * agreeing / open, 100.0 * published / open, backwardJumps);
    EXPECT_EQ(backwardJumps, 0);
    // Monaco's short roads, one-way pairs and stacked roads keep even the offline Newson-Krumm reference over whole
    // traces at 92% here (MonacoTracesTest prints it); snapping sees only the last 100 m and nothing after the
    // newest fix.
    EXPECT_GE(double(agreeing) / open, 0.85);
}
}  // namespace

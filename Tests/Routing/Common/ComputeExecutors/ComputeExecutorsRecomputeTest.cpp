#include "Routing/Source/Routing/Common/ComputeExecutors/ExecutorFactory.h"

#include "Routing/Common/ComputeExecutors/ExecutorParts.h"
#include "Routing/Support/GridRouting.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Support/Library/VirtualTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Routing::CComputeStatus;

// A part over the graded grid computed, then recomputed from a point on it, as navigation does when the vehicle
// has left the route. The clock stands still meanwhile: a recompute's time limits fall the same way on any machine.
class ComputeExecutorsRecomputeTest : public RoutingTest::GridRouting
{
protected:
    PAL::CVirtualClock m_clock{MorvaTest::kVirtualWall};
    const PAL::CInstalledClock m_installed{m_clock};

    using PartPtr = std::shared_ptr<Routing::CTrackWPPartInterface>;

    PartPtr Part(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to)
    {
        return RoutingTest::PartBetween(*m_provider, m_settings, from, to);
    }

    static RouteCompute::IComputeExecutor::Ptr Executor(const Routing::CTrackWPPartInterface& part)
    {
        return RoutingTest::ExecutorOf(part);
    }

    // The place where each element ends, artificial ones in brackets, those the recompute found marked with +.
    std::string Text(const Routing::CTrackWPPartInterface& part) const
    {
        std::string text;
        for (size_t i = 0; i < part.GetPartsCount(); ++i)
        {
            const auto& element = static_cast<const RouteCompute::Track::CWPPartElementCommon&>(*part.GetPart(i));
            std::string place = PlaceAt(element.GetElementInfo().GetToPosition());
            if (element.IsRecomputePart())
                place += "+";
            text += (text.empty() ? "" : " ") + (element.IsArtificial() ? "[" + place + "]" : place);
        }
        return text;
    }
};

// 140 km along row 8, recomputed 20 km on from the start: long enough and near enough for a partial recompute.
// With no time gone, the search has not run long enough to stop where it rejoins the old part: it reaches the
// target, so every element is its own and none is reused.
TEST_F(ComputeExecutorsRecomputeTest, ALongCarPartIsRecomputedUntilItRejoinsTheOldOne)
{
    UseVehicle(Routing::CarBasic, Routing::Shortest);
    PartPtr current = Part(RequestOn(West(), "c0r8", "c1r8"), RequestOn(East(), "c14r8", "c15r8"));
    ASSERT_TRUE(Executor(*current)->ExecuteCompute(*m_provider, m_status, current->GetFromWaypoint(),
                                                   current->GetToWaypoint(), current))
        << m_status.GetLastError();
    EXPECT_EQ(Text(*current),
              "[c1r8] c2r8 c3r8 c4r8 c5r8 c6r8 c7r8 border.8 c8r8 c9r8 c10r8 c11r8 c12r8 c13r8 c14r8 [?]");

    PartPtr recomputed = RouteCompute::PathUtils::UncomputedPathCopy(*current);
    const uint32_t id = recomputed->GetID();
    m_status.Reset();
    ASSERT_TRUE(Executor(*recomputed)
                    ->ExecuteRecompute(*m_provider, m_status, current, recomputed, RequestOn(West(), "c2r8", "c3r8")))
        << m_status.GetLastError();
    EXPECT_EQ(Text(*recomputed), "[c3r8] c4r8+ c5r8+ c6r8+ c7r8+ border.8+ c8r8+ c9r8+ c10r8+ c11r8+ c12r8+ c13r8+ "
                                 "c14r8+ [?]");
    EXPECT_EQ(m_status.GetRecomputeType(), CComputeStatus::PartialApproved);
    EXPECT_TRUE(recomputed->IsValid());
    EXPECT_EQ(recomputed->GetRecoumpteCount(), 1u);
    EXPECT_NE(recomputed->GetID(), id);
}
}  // namespace

namespace
{
// A walker's recompute is never partial: the part is searched again whole from the new start.
TEST_F(ComputeExecutorsRecomputeTest, AWalkersRecomputeIsNeverPartial)
{
    UseVehicle(Routing::Pedestrian, Routing::Shortest);
    PartPtr current = Part(RequestOn(West(), "c1r2", "c2r2", Routing::Pedestrian),
                           RequestOn(West(), "c3r2", "c4r2", Routing::Pedestrian));
    ASSERT_TRUE(Executor(*current)->ExecuteCompute(*m_provider, m_status, current->GetFromWaypoint(),
                                                   current->GetToWaypoint(), current))
        << m_status.GetLastError();
    EXPECT_EQ(Text(*current), "[c2r2] c3r2 [?]");

    PartPtr recomputed = RouteCompute::PathUtils::UncomputedPathCopy(*current);
    m_status.Reset();
    ASSERT_TRUE(Executor(*recomputed)
                    ->ExecuteRecompute(*m_provider, m_status, current, recomputed,
                                       RequestOn(West(), "c1r2", "c1r3", Routing::Pedestrian)))
        << m_status.GetLastError();
    EXPECT_EQ(m_status.GetRecomputeType(), CComputeStatus::PartialRefused);
    EXPECT_EQ(Text(*recomputed), "[c1r2] c2r2 c3r2 [?]");
    EXPECT_TRUE(recomputed->IsValid());
}
}  // namespace

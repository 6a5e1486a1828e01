/*
 * Pins down which geometry an online appender offers next for matching, under each policy and when
 * its route has nothing to match. The tests build an appender on a small hand-made route and look
 * at the stretch it hands out; a batch is requested only from an appender that is already
 * finished, so no maps are needed.
 */
#include "Position/Source/PathBrowse/OnlineRoute/OnlineAppender.h"

#include "Routing/Support/LineRoute.h"

#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Support/Engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Position::OnlineAppender;
using Position::Trajectory::Policy;
using Points = std::vector<Library::LONGPOSITION>;

//   first leg:  (0,0) -- (100,0) -- (200,0)        second leg:  (200,0) -- (200,100)
std::shared_ptr<RouteCompute::CRoute> ThreeElements()
{
    return RoutingTest::LineRoute({{{{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}}, {{{200, 0}, {200, 100}}}});
}

// The stretches of a route, whose matching would read the engine's maps (none here).
class OnlineAppenderStretches : public MorvaTest::EngineFixture
{
protected:
    OnlineAppenderStretches() : EngineFixture({.modules = {Context::EModule::Search}}) {}

    std::shared_ptr<OnlineAppender> Appender(const std::shared_ptr<RouteCompute::CRoute>& route, Policy policy) const
    {
        return std::make_shared<OnlineAppender>(route, policy, Facade(), ReverseGeocoder(), m_engine->CommonPool());
    }
};

TEST_F(OnlineAppenderStretches, ThePolicyDecidesTheStretches)
{
    struct Case
    {
        const char* name;
        Policy policy;
        bool finished;
        Points front;
    };
    // Incremental offers element (0,0)-(100,0) together with the next element of its part, hence
    // the extra point (200,0). Whole joins both legs, and their shared point (200,0) stands once.
    const std::vector<Case> cases = {
        {"incremental: element by element", Policy::Incremental, false, {{0, 0}, {100, 0}, {200, 0}}},
        {"whole: the route at once", Policy::Whole, false, {{0, 0}, {100, 0}, {200, 0}, {200, 100}}},
        {"an unknown policy: nothing", static_cast<Policy>(5), true, {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const auto appender = Appender(ThreeElements(), test.policy);
        EXPECT_EQ(appender->Finished(), test.finished);
        EXPECT_EQ(appender->GetNextToMatchGeom().points, test.front);
    }
    // Asking for the geometry does not use the stretch up: the second call still sees the end at
    // (200,100).
    const auto whole = Appender(ThreeElements(), Policy::Whole);
    EXPECT_EQ(whole->GetNextToMatchGeom().start, Library::LONGPOSITION(0, 0));
    EXPECT_EQ(whole->GetNextToMatchGeom().end, Library::LONGPOSITION(200, 100));
}

TEST_F(OnlineAppenderStretches, AFinishedAppenderAnswersAtOnceWithNothing)
{
    // A route without parts leaves no stretch, so the appender is finished before its first batch.
    const auto route = RoutingTest::LineRoute({});
    const auto appender = Appender(route, Policy::Incremental);
    EXPECT_EQ(appender->GetId(), route->GetId());
    ASSERT_TRUE(appender->Finished());
    const auto stretch = appender->GetNextToMatchGeom();
    EXPECT_TRUE(stretch.points.empty());
    EXPECT_FALSE(stretch.start.IsValid());
    EXPECT_FALSE(stretch.end.IsValid());
    auto batch = appender->GetNextMatch(nullptr);
    // Checked without waiting: the future must already hold its empty batch when it is returned.
    ASSERT_TRUE(batch.IsReady());
    EXPECT_TRUE(batch.GetValue().empty());
}
}  // namespace

// A walker's instructions on a real Monaco walk from the casino to the stadium by the port: each plain manoeuvre
// and the destination are said twice, first between 70 m and 20 m before them, then within the last 20 m.
#include "Navigation/Source/Instructions/CVoiceInstructionsPed.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace
{
using Audio::CInstructionData;
using Routing::CJunctionBaseData;
using Routing::CJunctionEntry;

// One announcement as the builder gave it, noted during a walk so that the tests can check
// afterwards what was said and where.
struct Said
{
    // Compared by address with the junctions read from the route, so the route has to outlive the
    // list.
    const CJunctionEntry* junction;
    double distance;  // to the junction, metres
};

// Walks a route on paper: Walk puts the module at one point after another and collects what the
// builder says, and the tests match that against the route's own junctions from Junctions, with
// IsPlain telling which of them may be spoken.
class VoiceInstructionsPed : public PositionTest::MonacoOfflineRoutes
{
protected:
    // The builder's announcements at every metre of the route from start metres on.
    std::vector<Said> Walk(const std::shared_ptr<Routing::IRoute>& route, Navigation::CVoiceInstructionsPed& builder,
                           double start = 0.0)
    {
        std::vector<Said> said;
        const double length = Routing::CRouteTrace(route, 0, 0).GetRouteLength();
        // The metre grid sets the precision of the expected distances: a limit is noticed at the
        // first step past it, so up to one metre late.
        for (double along = start; along < length; along += 1.0)
        {
            // The position has to be set before the builder is asked, since the location bundle
            // handed to UpdateStatus is empty and the place on the route comes from the module
            // alone.
            Module().SetCurrentRoute(route, along);
            builder.PrepareParams(nullptr);
            // Fresh at each step, so that the comparison below shows that a refused update left it
            // at its defaults.
            CInstructionData data;
            if (!builder.UpdateStatus(data, Position::CLocationBundle()))
            {
                EXPECT_EQ(data, CInstructionData()) << "nothing said, nothing filled";
                continue;
            }
            EXPECT_EQ(data.m_eSoundFlag, CInstructionData::SoundFlagPrepare);
            EXPECT_EQ(data.m_eVehicle, Routing::Pedestrian);
            EXPECT_EQ(data.m_pRoute, route);
            said.push_back({data.m_pJunction, data.m_dJunctionDistance});
        }
        return said;
    }

    // The junctions of all parts in travel order, so neighbours in the list may lie on different
    // parts.
    static std::vector<const CJunctionEntry*> Junctions(const Routing::IRoute& route)
    {
        std::vector<const CJunctionEntry*> junctions;
        for (size_t p = 0; p < route.PartCount(); ++p)
            for (size_t j = 0; j < route.At(p)->GetJunctionsCount(); ++j)
                junctions.push_back(route.At(p)->GetJunctionAt(int(j)));
        return junctions;
    }

    // Start, straight on, left, right, and an end that is no waypoint.
    static bool IsPlain(const CJunctionEntry& junction)
    {
        const std::set<int> plain = {1, 5, 7, 11};
        // The end is tested apart from the set because its type alone is not enough: a waypoint on
        // the way carries it too.
        return plain.count(junction.type) != 0 ||
               (junction.type == CJunctionBaseData::JTEnd && junction.info != CJunctionBaseData::JIWaypoint);
    }

    void SetUp() override
    {
        MonacoOfflineRoutes::SetUp();
        m_builder.emplace(Module());
    }

    // Optional because it needs the module and so can be made only in SetUp; each test gets its
    // own, with nothing remembered from another walk.
    std::optional<Navigation::CVoiceInstructionsPed> m_builder;
};

TEST_F(VoiceInstructionsPed, EachPlainManoeuvreIsSaidTwiceWithin70MetresAndNothingElse)
{
    const std::shared_ptr<Routing::IRoute> route = RouteOf(Routing::Pedestrian, {PositionTest::kCasino,
                                                                                 PositionTest::kPort,
                                                                                 PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    const std::vector<Said> said = Walk(route, *m_builder);
    // Distances are kept in walking order, so the first one of a junction is the farther.
    std::map<const CJunctionEntry*, std::vector<double>> byJunction;
    for (const Said& one : said)
        byJunction[one.junction].push_back(one.distance);

    size_t clean = 0;
    size_t silent = 0;
    const std::vector<const CJunctionEntry*> junctions = Junctions(*route);
    for (size_t i = 0; i < junctions.size(); ++i)
    {
        const CJunctionEntry& junction = *junctions[i];
        // A junction never spoken of gets an empty list here, which the checks below rely on.
        const std::vector<double>& distances = byJunction[&junction];
        ASSERT_LE(distances.size(), 2u) << "junction " << i;
        for (const double distance : distances)
            EXPECT_LT(distance, 70.0);
        if (!IsPlain(junction))
        {
            EXPECT_TRUE(distances.empty()) << "junction " << i << " of type " << junction.type;
            // Counts junctions that were given an announced distance although nothing was said for
            // them.
            silent += junction.announcedDistance >= 0 ? 1 : 0;
            continue;
        }
        // The junction itself records what was said: the prepare flag after any announcement,
        // nothing otherwise.
        EXPECT_EQ(junction.AnnouncedSet(), distances.empty() ? 0u : uint32_t(CInstructionData::SoundFlagPrepare));
        // Far from the junction before it on its part (or the part's start), the two chances come at their edges.
        const bool first = i == 0 || junctions[i - 1]->partIndex != junction.partIndex;
        // Distances from the start begin anew with each part, so the first junction of a part is
        // measured from zero. With the one before at 100 m and this at 250 m on the same part, the
        // gap is 150 m.
        const double gap = junction.fromStartDistance - (first ? 0.0 : junctions[i - 1]->fromStartDistance);
        // With less room the first announcement may come late or the second not at all, so only
        // the upper limits above are checked. The 80 m leave 10 m beyond the 70 m limit.
        if (i == 0 || gap < 80.0)
            continue;
        ++clean;
        // For a junction at 250.4 m, the step at 180 m is still 70.4 m away, so the first comes at
        // 181 m with 69.4 m left; likewise the second comes at 231 m with 19.4 m left.
        ASSERT_EQ(distances.size(), 2u) << "junction " << i << " " << gap << " m after the one before";
        EXPECT_GE(distances[0], 69.0);
        EXPECT_GT(distances[1], 19.0);
        EXPECT_LE(distances[1], 20.0);
    }
    // Guards against a pass in which the gap condition skipped nearly everything.
    EXPECT_GE(clean, 8u) << "the walk has plain manoeuvres to check";
    EXPECT_EQ(silent, 1u) << "the waypoint at the port, not said, its chances spent";
    ASSERT_FALSE(junctions.empty());
    EXPECT_EQ(junctions.back()->type, CJunctionBaseData::JTEnd);
    EXPECT_EQ(byJunction[junctions.back()].size(), 2u) << "the destination";
}

TEST_F(VoiceInstructionsPed, AManoeuvreFirstSaidNearIsSaidAgainOnlyTwentyMetresCloser)
{
    const std::shared_ptr<Routing::IRoute> route = RouteOf(Routing::Pedestrian, {PositionTest::kCasino,
                                                                                 PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    // Begin 30 m before the first plain manoeuvre that lies well clear of the one before it.
    const std::vector<const CJunctionEntry*> junctions = Junctions(*route);
    const CJunctionEntry* target = nullptr;
    // Starts at one because each junction is compared with its predecessor, and stops at the first
    // match.
    for (size_t i = 1; i < junctions.size() && !target; ++i)
        if (IsPlain(*junctions[i]) && junctions[i]->fromStartDistance - junctions[i - 1]->fromStartDistance > 80.0)
            target = junctions[i];
    ASSERT_NE(target, nullptr);
    // The first step lies inside the 70 m limit already, so the first announcement is due at once.
    const std::vector<Said> said = Walk(route, *m_builder, target->fromStartDistance - 30.0);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[0].junction, target);
    EXPECT_NEAR(said[0].distance, 30.0, 0.5);
    EXPECT_EQ(said[1].junction, target);
    // Being within 20 m is not enough here: that point is only 10 m after the first announcement
    // at 30 m. The second waits until 20 m have been walked, which leaves 10 m.
    EXPECT_LE(said[1].distance, 10.0);
    EXPECT_GT(said[1].distance, 9.0);
}

TEST_F(VoiceInstructionsPed, NothingIsSaidWithoutARouteOrOffTheRoute)
{
    Module().SetCurrentRoute(nullptr, 0);
    m_builder->PrepareParams(nullptr);
    CInstructionData data;
    EXPECT_FALSE(m_builder->UpdateStatus(data, Position::CLocationBundle()));
    EXPECT_EQ(data, CInstructionData());
}

// Only the forcing of the base is looked at.
struct Bare : Navigation::CVoiceInstructions
{
    // Stubs only: the test calls nothing but the forcing methods inherited from the base.
    bool UpdateStatus(CInstructionData&, const Position::CLocationBundle&) override { return false; }
    void PrepareParams(std::unique_ptr<Position::ITrajectory>&&) override {}
};

// A forced run makes the junction's last announcement due again, one at a time, never the start.
TEST(VoiceInstructionsForce, TheLastAnnouncementIsTakenOutOnceAndTheJunctionCountsAsSeenLongAgo)
{
    struct Case
    {
        // Flags already announced before the forcing; after holds those expected to remain.
        uint32_t set;
        bool always;
        uint32_t after;
        // Expected first seen tick: 1 once a forced run has reset it, 777 where it stays as
        // marked.
        uint32_t tick;
    };
    const uint32_t start = CInstructionData::SoundFlagStart;
    const uint32_t prepare = CInstructionData::SoundFlagPrepare;
    const uint32_t approach = CInstructionData::SoundFlagApproaching;
    const uint32_t early = CInstructionData::SoundFlagEarly;
    const uint32_t follow = CInstructionData::SoundFlagFollow;
    const uint32_t frontier = CInstructionData::SoundFlagFrontier;
    // Together the cases fix the order of removal: frontier goes before approaching, approaching
    // before prepare, prepare before early, and early before follow. With start alone no flag is
    // removed, yet the tick is still reset.
    for (const Case& c : {Case{start | prepare | approach, false, start | prepare, 1},
                          Case{start | prepare | early, false, start | early, 1},
                          Case{follow | early, false, follow, 1},
                          Case{frontier | approach, false, approach, 1},
                          Case{start, false, start, 1},
                          Case{prepare | approach, true, prepare | approach, 777}})
    {
        CJunctionEntry junction;
        junction.AddAnnounced(c.set);
        junction.MarkFirstSeen(777);
        Bare builder;
        // An always forced builder leaves both the flags and the tick alone, even when SetForced
        // follows, as the last case shows.
        builder.SetAlwaysForced(c.always);
        builder.PrepareForceInstruction(&junction);  // not forced yet: nothing changes
        EXPECT_EQ(junction.AnnouncedSet(), c.set);
        builder.SetForced(true);
        builder.PrepareForceInstruction(&junction);
        EXPECT_EQ(junction.AnnouncedSet(), c.after) << c.set;
        EXPECT_EQ(junction.FirstSeenTick(), c.tick) << c.set;
    }
}
}  // namespace

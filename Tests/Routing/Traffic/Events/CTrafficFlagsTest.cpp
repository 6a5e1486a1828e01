/*
 * Checks how one traffic event becomes road avoids with penalties for a route search, a delay for
 * a single road, and a yes or no on whether it counts for a computation. Each test builds an event
 * over AB and BC and wraps it in CTrafficFlags, whose junction reads go through the fixture. These
 * reads are counted and can be made to fail, which shows whether a request built its avoids or
 * reused those it had, and what happens when building breaks off. The user's choice, the event's
 * own avoid flag and the compute type together decide the penalty.
 */
#include "Routing/Source/Routing/Traffic/Events/CTrafficFlags.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/FacadeJunctionReads.h"
#include "Routing/Support/PictureRouting.h"

#include "Library/Source/Async/CFuture.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using RouteCompute::ComputeTrafficEvents::CTrafficFlags;

//   A-------B------------------------C      AB 80 m, BC 250 m, both on graph level 0 only
class CTrafficFlagsTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture(RoutingTest::ClassedPicture("A-------B------------------------C"));
    }

    // An event on AB along it and on BC against it, of length metres and delay seconds.
    std::shared_ptr<Traffic::CTrafficEntry> Event(double metres, double delay, uint16_t eventCode = 101) const
    {
        auto entry = std::make_shared<Traffic::CTrafficEntry>();
        entry->m_nId = 7;
        entry->m_nEventCode = eventCode;
        entry->m_dLength = metres;
        entry->m_dDelay = delay;
        entry->m_vecPolyline = {Junction('A'), Junction('C')};
        // BC is marked as run against its direction, so its avoid goes from C to B, which is why
        // the expected texts below read "C>B".
        entry->SetRoadInfo({Road("AB"), Road("BC")}, {MapReader::OrientationSet, MapReader::OrientationClear});
        entry->SetValid(true);
        return entry;
    }

    // The flags of an entry, counting their junction reads; reads fail while m_bFailReads is set.
    std::shared_ptr<CTrafficFlags> Flags(std::shared_ptr<Traffic::CTrafficEntry> entry)
    {
        // The reader gets pointers to the fixture's members, so a test can switch failures on and
        // off after the flags are made.
        auto flags = std::make_shared<CTrafficFlags>(
            RoutingTest::FacadeJunctionReads(m_manager->Facade(), &m_bFailReads, &m_nReads));
        flags->SetEntry(std::move(entry));
        return flags;
    }

    // "penalty from>to" per avoid, the ends named by their letters.
    std::string Avoids(CTrafficFlags& flags, Routing::ERouteComputeType type) const
    {
        Library::CFuture<std::list<CRoadAvoid>> avoids = flags.GetAvoids(type);
        // The future is expected to be finished when GetAvoids returns, so taking the value below
        // does not wait.
        EXPECT_TRUE(avoids.IsReady());
        std::string text;
        for (const CRoadAvoid& avoid : avoids.GetValue())
        {
            // Both roads lie on level 0, so the ends are looked up there. An offset that belongs
            // to no junction shows as '?' in the text and makes the comparison fail readably.
            const auto from = m_map->JunctionAt(0, avoid.GetFromPointOffset());
            const auto to = m_map->JunctionAt(0, avoid.GetToPointOffset());
            text += (text.empty() ? "" : " ") + std::to_string(avoid.GetPenalty()) + " " + (from ? *from : '?') + ">" +
                    (to ? *to : '?');
        }
        return text;
    }

    // A rise between two points of a test means that avoids were built in between.
    int m_nReads = 0;
    bool m_bFailReads = false;
};

TEST_F(CTrafficFlagsTest, FlagsWithoutEntryAnswerNothing)
{
    // With no entry set, the queries answer false, zero or an empty list; none of them needs
    // SetEntry to have been called first.
    CTrafficFlags flags(RoutingTest::FacadeJunctionReads(m_manager->Facade()));
    EXPECT_FALSE(flags.IsValid() || flags.IsTestMessage() || flags.IsRoadDimensionalRestriction() ||
                 flags.NeedAvoid() || flags.IsValidForCompute(Junction('A')));
    EXPECT_EQ(flags.GetOnRoadDelay(Road("AB")->GetId()), 0.0);
    EXPECT_TRUE(flags.GetAvoids(Routing::Fastest).GetValue().empty());
}

// The penalty by the avoid decision and the compute type; plain events get avoids for the fastest type alone.
TEST_F(CTrafficFlagsTest, PenaltiesFollowTheAvoidDecision)
{
    struct Case
    {
        const char* name;
        bool userAvoid;
        bool autoAvoid;
        Routing::ERouteComputeType type;
        const char* avoids;
    };
    // A plain event's penalty is its delay in hours: 1800 / 3600 = 0.5. The avoid decisions
    // replace it with a fixed value whatever the compute type is, and the user's 200 wins over the
    // event's own 254 when both are set.
    const Case cases[] = {
        {"plain, fastest", false, false, Routing::Fastest, "0.500000 A>B 0.500000 C>B"},
        {"plain, shortest", false, false, Routing::Shortest, ""},
        {"plain, economic", false, false, Routing::Economic, ""},
        {"auto-avoid, shortest", false, true, Routing::Shortest, "254.000000 A>B 254.000000 C>B"},
        {"auto-avoid, fastest", false, true, Routing::Fastest, "254.000000 A>B 254.000000 C>B"},
        {"user avoid, economic", true, false, Routing::Economic, "200.000000 A>B 200.000000 C>B"},
        {"user avoid of an auto-avoid event", true, true, Routing::Fastest, "200.000000 A>B 200.000000 C>B"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // At 50 m the event is shorter than either road, so its delay is not shared out and each
        // road carries the full 1800 s.
        auto entry = Event(/*metres=*/50, /*delay=*/1800);
        entry->m_bAutoAvoid = c.autoAvoid;
        const auto flags = Flags(entry);
        if (c.userAvoid)
            flags->SetUserAvoid();
        EXPECT_EQ(flags->NeedAvoid(), c.userAvoid || c.autoAvoid);
        EXPECT_EQ(Avoids(*flags, c.type), c.avoids);
    }
}

TEST_F(CTrafficFlagsTest, ALongerEventSharesItsDelayByLength)
{
    // 600 s over 1000 m is 0.6 s per metre, so AB with 80 m gets about 48 s and BC with 250 m
    // about 150 s, a penalty near 0.042 hours. The two roads cover just 330 m of the event, and
    // the rest of its delay falls on neither.
    const auto flags = Flags(Event(/*metres=*/1000, /*delay=*/600));
    const std::list<CRoadAvoid> avoids = flags->GetAvoids(Routing::Fastest).GetValue();
    // Stops the test on a wrong count, since back() on an empty list is undefined.
    ASSERT_EQ(avoids.size(), 2u);
    const double ab = Road("AB")->GetRoadLength();
    const double bc = Road("BC")->GetRoadLength();
    EXPECT_NEAR(flags->GetOnRoadDelay(Road("AB")->GetId()), ab * 0.6, 1e-9);
    EXPECT_NEAR(bc, 250.0, 1.0);
    EXPECT_FLOAT_EQ(avoids.back().GetPenalty(), static_cast<float>(bc * 0.6) / 3600.0f);
    // A road that is not part of the event has no delay.
    EXPECT_EQ(flags->GetOnRoadDelay(RoadId(12345)), 0.0);
}

TEST_F(CTrafficFlagsTest, DimensionalAndTestEventsMarkTheirAvoids)
{
    // For the first code the avoid carries the code itself as its restriction and the event's 1800
    // s delay as its value. The other two carry restriction 0 and value 5, and differ in the test
    // mark.
    const struct
    {
        uint16_t eventCode;
        int32_t restriction;
        double value;
        bool test;
    } cases[] = {{1861, 1861, 1800.0, false}, {1915, 0, 5.0, true}, {101, 0, 5.0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.eventCode);
        const auto flags = Flags(Event(50, 1800, c.eventCode));
        // Without the user's avoid, a plain event gets no avoids for the shortest type and there
        // would be nothing to check.
        flags->SetUserAvoid();
        const std::list<CRoadAvoid> avoids = flags->GetAvoids(Routing::Shortest).GetValue();
        ASSERT_EQ(avoids.size(), 2u);
        for (const CRoadAvoid& avoid : avoids)
        {
            EXPECT_EQ(avoid.HasRoadDimensionsChanged(), c.restriction);
            EXPECT_EQ(avoid.GetAvoidValue(), c.value);
            EXPECT_EQ(avoid.IsTestMessage(), c.test);
        }
    }
}

TEST_F(CTrafficFlagsTest, OnlyEventsNearTheVehicleOrAvoidedCountForAComputation)
{
    const Library::LONGPOSITION near = Junction('A');
    const Library::LONGPOSITION far(near.lX + 1000000, near.lY);  // 10 degrees east
    const Library::LONGPOSITION invalid(INT32_MIN, INT32_MIN);
    // A plain event with a delay needs a valid vehicle position near it.
    const auto plain = Flags(Event(50, 1800));
    EXPECT_TRUE(plain->IsValidForCompute(near));
    EXPECT_FALSE(plain->IsValidForCompute(far));
    EXPECT_FALSE(plain->IsValidForCompute(invalid));
    // A zero or negative delay rules a plain event out even when the vehicle is right beside it.
    for (const double delay : {0.0, -1.0})
        EXPECT_FALSE(Flags(Event(50, delay))->IsValidForCompute(near));

    auto ending = Event(50, 1800);
    // The polyline now starts far away and ends near the vehicle, so its last point has to be
    // looked at as well as its first.
    ending->m_vecPolyline = {far, near};
    EXPECT_TRUE(Flags(ending)->IsValidForCompute(near));
    // With a single point, the first and the last are the same.
    ending->m_vecPolyline = {near};
    EXPECT_TRUE(Flags(ending)->IsValidForCompute(near));

    // An avoid decision goes before the checks of delay and distance: this event has no delay and
    // is far away, and the user's avoid below holds even for an invalid position.
    auto automatic = Event(50, 0);
    automatic->m_bAutoAvoid = true;
    EXPECT_TRUE(Flags(automatic)->IsValidForCompute(far));
    const auto avoided = Flags(Event(50, 0));
    avoided->SetUserAvoid();
    EXPECT_TRUE(avoided->IsValidForCompute(invalid));
}

// Avoids are made again only when the decision, or for the fastest type the delay or the last type, changed.
TEST_F(CTrafficFlagsTest, AvoidsAreMadeAgainOnlyWhenTheyChange)
{
    const auto flags = Flags(Event(50, 1800));
    // Compares the read count before and after one request; GetValue makes sure the request is
    // finished before the second look.
    const auto made = [&](Routing::ERouteComputeType type)
    {
        const int before = m_nReads;
        flags->GetAvoids(type).GetValue();
        return m_nReads != before;
    };
    EXPECT_TRUE(made(Routing::Fastest));
    EXPECT_FALSE(made(Routing::Fastest));
    EXPECT_FALSE(made(Routing::Shortest));
    // A new entry with the same 1800 s delay keeps the avoids, and so does the request for the
    // shortest type made in between. Halving the delay to 900 s below changes the penalty, so they
    // are built again.
    flags->SetEntry(Event(50, 1800));
    EXPECT_FALSE(made(Routing::Fastest));
    flags->SetEntry(Event(50, 900));
    EXPECT_TRUE(made(Routing::Fastest));

    flags->SetUserAvoid();
    // Under the user's avoid, a change of decision and then a change of type to Fastest each build
    // the avoids once; asking for Fastest again reuses them.
    EXPECT_TRUE(made(Routing::Shortest));
    EXPECT_TRUE(made(Routing::Fastest));
    EXPECT_FALSE(made(Routing::Fastest));
    // An ignored event still yields its avoids, with penalty 0, and not an empty list.
    flags->SetUserIgnore();
    EXPECT_EQ(Avoids(*flags, Routing::Shortest), "0.000000 A>B 0.000000 C>B");
}

// A failed avoid creation fails the request and keeps nothing: the next request makes the avoids again.
TEST_F(CTrafficFlagsTest, AFailedAvoidCreationFailsTheRequest)
{
    const auto flags = Flags(Event(50, 1800));
    flags->SetUserAvoid();
    m_bFailReads = true;
    Library::CFuture<std::list<CRoadAvoid>> failed = flags->GetAvoids(Routing::Shortest);
    ASSERT_TRUE(failed.IsReady());
    // The failure reaches the caller inside the future; GetAvoids itself returns normally.
    EXPECT_TRUE(failed.HasException());
    m_bFailReads = false;
    // The same flags are used again: the user's choice has outlived the failure, and the avoids
    // are complete.
    EXPECT_EQ(Avoids(*flags, Routing::Shortest), "200.000000 A>B 200.000000 C>B");
}
}  // namespace

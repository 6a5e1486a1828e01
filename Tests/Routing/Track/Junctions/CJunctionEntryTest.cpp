/*
 * Checks the record of one manoeuvre at a junction: the icon chosen for it, its reading from names
 * and JSON, the test for a changed street name, the weighing of the roads that meet there, and the
 * marks guidance leaves on it. Junctions are filled by hand, so no map is needed. Significance and
 * priority are worked out from the attributes of the incoming and outgoing road together with the
 * list of roads at the junction. The voice marks are the part written by several threads at once.
 */
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
using Routing::CJunctionBaseData;
using Routing::CJunctionEntry;
using J = Routing::CJunctionBaseData;

CJunctionEntry EntryOf(J::EJunctionType type, J::EJunctionInfo info)
{
    CJunctionEntry junction;
    junction.type = type;
    junction.info = info;
    return junction;
}

MapReader::CRoadFerryAttribute RoadOfClass(int roadClass, bool ramp = false, bool priority = false)
{
    MapReader::CRoadFerryAttribute attributes;
    attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
    attributes.SetAttribute2(0, 0);
    attributes.SetAttributeValue(MapReader::RoadClass, roadClass);
    attributes.SetAttributeValue(MapReader::Ramp, ramp ? 1 : 0);
    attributes.SetAttributeValue(MapReader::PriorityManeuver, priority ? 1 : 0);
    return attributes;
}

TEST(CJunctionEntryTest, ADefaultJunctionIsNoManoeuvre)
{
    // Unset values have markers of their own: toRoadIndex is kNoRoad, since 0 is a real index into
    // the roads, and announcedDistance is -1.0, which no measured distance can be.
    const CJunctionEntry junction;
    EXPECT_FALSE(junction.position.IsValid());
    EXPECT_TRUE(junction.iso.IsEmpty());
    EXPECT_EQ(junction.type, J::JTNone);
    EXPECT_EQ(junction.info, J::JINone);
    EXPECT_EQ(junction.toRoadIndex, J::kNoRoad);
    EXPECT_EQ(junction.turnAngleUsable, 1);
    EXPECT_EQ(junction.announcedDistance, -1.0);
}

TEST(CJunctionEntryTest, TheIconComesFromTheTypeAndSomeQualifiers)
{
    // The icon depends on the pair, not on the type alone: JTNone has no icon (-1) but gives 2
    // with JIKeepleft, and JTEnd gives 15 at a waypoint and 19 without one. Both roundabout rows
    // lie nine above their type: 17 gives 26 and 25 gives 34.
    const struct
    {
        J::EJunctionType type;
        J::EJunctionInfo info;
        int icon;
    } cases[] = {
        {J::JTNone, J::JINone, -1},
        {J::JTNone, J::JIKeepleft, 2},
        {J::JTLeft, J::JIExit, 44},
        {J::JTEARight, J::JIExit, 43},
        {J::JTSharpleft, J::JIExit, 14},
        {J::JTEnd, J::JIWaypoint, 15},
        {J::JTEnd, J::JINone, 19},
        {J::JTStart, J::JIMotorway, 45},
        {J::EJunctionType(17), J::JINone, 26},  // roundabout north
        {J::EJunctionType(25), J::JINone, 34},  // the same, left-hand traffic
        {J::JTStateboundary, J::JINone, 41},
        {J::EJunctionType(32), J::JIFerry, 40},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.info));
        EXPECT_EQ(EntryOf(c.type, c.info).GetJunctionStatus(), c.icon);
    }

    // Type 32 gave 40 with JIFerry above. With JINone it counts as unknown: the answer is 0, not
    // the -1 of an empty junction, and one line is logged.
    CLogCapture log;
    EXPECT_EQ(EntryOf(J::EJunctionType(32), J::JINone).GetJunctionStatus(), 0);
    EXPECT_EQ(log.CountContaining("Unknown junction type"), 1u);
}

TEST(CJunctionEntryTest, NamesReadCaseSensitively)
{
    // Unknown names are no error. A type falls back to JTNone, as "jtleft" does for its lower
    // case, and an info falls back to JIUnassigned, which is a different value from JINone.
    EXPECT_EQ(Routing::GetJunctionType(Root::CString("JTRoundabout_S")), 21);
    EXPECT_EQ(Routing::GetJunctionType(Root::CString("JTStateboundary_left")), J::JTStateboundary);
    EXPECT_EQ(Routing::GetJunctionType(Root::CString("jtleft")), J::JTNone);
    EXPECT_EQ(Routing::GetJunctionInfo(Root::CString("JIRoundaboutInExit")), J::JIRoundaboutInExit);
    EXPECT_EQ(Routing::GetJunctionInfo(Root::CString("JIUnassigned")), J::JIUnassigned);
    EXPECT_EQ(Routing::GetJunctionInfo(Root::CString("")), J::JIUnassigned);
}

TEST(CJunctionEntryTest, JsonKeepsTheManoeuvreAndWholeMetres)
{
    CJunctionBaseData junction;
    junction.position = {742000, 4374000};
    junction.type = J::JTRight;
    junction.info = J::JIExit;
    junction.nextRoad = "Main Street";
    junction.fromStartDistance = 1234.9;
    junction.roundaboutExitIndex = 3;
    junction.iso = Library::CIso("deu");
    junction.toMapIso = Library::CIso("deu");
    Root::JSONObject json;
    junction.SerializeToJson(json);

    // The record goes through text and a second parse, so the check covers what is really written
    // and not just the object in memory.
    Root::JSONObject text;
    ASSERT_TRUE(text.Load(json.ToCString().GetBuffer()));
    CJunctionBaseData read;
    ASSERT_TRUE(read.DeserializeFromJson(text));
    EXPECT_EQ(read.position, junction.position);
    EXPECT_EQ(read.type, J::JTRight);
    EXPECT_EQ(read.info, J::JIExit);
    EXPECT_EQ(std::string(read.nextRoad.GetBuffer()), "Main Street");
    // 1234.9 comes back as 1234: the fraction is cut off, not rounded up to 1235.
    EXPECT_EQ(read.fromStartDistance, 1234.0);
    EXPECT_EQ(read.roundaboutExitIndex, 3);
    EXPECT_EQ(read.iso, Library::CIso("deu"));
    EXPECT_TRUE(read.fromMapIso.IsEmpty());
}

TEST(CJunctionEntryTest, JsonNumbersAreCutAndABadCountryLeavesTheRecordAlone)
{
    Root::JSONObject wide;
    // Numbers may arrive as strings. The exit index keeps the low eight bits, so 300 becomes 300 -
    // 256 = 44, and no failure is reported. The missing country leaves iso empty, which is
    // allowed.
    ASSERT_TRUE(wide.Load(R"({"roundaboutExitIndex":"300","type":"7"})"));
    CJunctionBaseData read;
    ASSERT_TRUE(read.DeserializeFromJson(wide));
    EXPECT_EQ(read.roundaboutExitIndex, 44);
    EXPECT_EQ(read.type, J::JTLeft);
    EXPECT_TRUE(read.iso.IsEmpty());

    Root::JSONObject bad;
    // "de" has two letters and is no country code, so the read fails. The type 2 in the same text
    // must not reach the record, which keeps the JTLeft of the read before: nothing may be stored
    // until the whole text is known to be good.
    ASSERT_TRUE(bad.Load(R"({"type":"2","iso":"de"})"));
    EXPECT_FALSE(read.DeserializeFromJson(bad));
    EXPECT_EQ(read.type, J::JTLeft);
}

TEST(CJunctionEntryTest, BuildJunctionInfoTakesTheCountryForBothMapsWithoutAFromCountry)
{
    // The last two arguments are the from-country and the country. With the first empty, "aut"
    // serves for both maps. The exit comes as text: empty gives 0 and "2" gives 2.
    const auto junction =
        Routing::BuildJunctionInfo(J::JTLeft, J::JINone, Root::CString("A"), Root::CString("B"), Root::CString(),
                                   {1, 2}, 50.0, Library::CIso(), Library::CIso("aut"));
    EXPECT_EQ(junction->fromMapIso, Library::CIso("aut"));
    EXPECT_EQ(junction->toMapIso, Library::CIso("aut"));
    EXPECT_EQ(junction->roundaboutExitIndex, 0);
    EXPECT_EQ(Routing::BuildJunctionInfo(J::JTLeft, J::JINone, {}, {}, Root::CString("2"), {1, 2}, 0.0,
                                         Library::CIso("deu"), Library::CIso("aut"))
                  ->roundaboutExitIndex,
              2);
}

TEST(CJunctionEntryTest, AStreetNameChangeNeedsBothNamesOrBothNumbers)
{
    // Names are compared with names and numbers with numbers, ignoring case, and a pair counts
    // only when both sides are filled. "" to "Side" says nothing by itself, so B1 to b1 is no
    // change and B1 to B2 is one. In the last row neither pair is complete, so the answer is
    // false.
    const struct
    {
        const char *fromRoad, *nextRoad, *fromNumber, *nextNumber;
        bool changed;
    } cases[] = {
        {"Main", "MAIN", "", "", false}, {"Main", "Side", "", "", true}, {"", "Side", "B1", "b1", false},
        {"", "Side", "B1", "B2", true},  {"", "Side", "", "B2", false},
    };
    for (const auto& c : cases)
    {
        CJunctionEntry junction;
        junction.fromRoad = c.fromRoad;
        junction.nextRoad = c.nextRoad;
        junction.fromRoadNumber = c.fromNumber;
        junction.nextRoadNumber = c.nextNumber;
        EXPECT_EQ(junction.StreetNameChanged(), c.changed) << c.fromRoad << c.nextRoad << c.fromNumber << c.nextNumber;
    }
}

// A ramp leaving a class-2 road (index 0 incoming, 1 outgoing) with a class-3 road as the third.
TEST(CJunctionEntryTest, SignificanceWeighsTheOtherRoads)
{
    CJunctionEntry junction;
    junction.fromAttributes = RoadOfClass(2);
    junction.toAttributes = RoadOfClass(2);
    junction.fromRoadIndex = 0;
    junction.toRoadIndex = 1;
    // Entries 0 and 1 repeat the incoming and outgoing road, as the two indices say. Only entry 2
    // is another road, and its class decides the first two results: class 4 is too far from class
    // 2 to matter, class 3 is near enough.
    junction.roads.resize(3);
    junction.roads[0].m_attributes = RoadOfClass(2);
    junction.roads[1].m_attributes = RoadOfClass(2);
    junction.roads[2].m_attributes = RoadOfClass(4);
    EXPECT_FALSE(junction.IsValidInternal());
    EXPECT_FALSE(junction.IsValidNonInternal());

    junction.roads[2].m_attributes = RoadOfClass(3);
    EXPECT_TRUE(junction.IsValidInternal());
    EXPECT_TRUE(junction.IsValidNonInternal());

    // The third road goes back to class 4, which was not enough before, so the ramp alone now
    // makes the junction count.
    junction.roads[2].m_attributes = RoadOfClass(4);
    junction.toAttributes = RoadOfClass(2, /*ramp=*/true);
    EXPECT_TRUE(junction.IsValidInternal());
    EXPECT_TRUE(junction.IsValidNonInternal());
}

TEST(CJunctionEntryTest, PriorityRoadsSilenceTheManoeuvre)
{
    CJunctionEntry junction;
    junction.fromAttributes = RoadOfClass(2, false, true);
    junction.toAttributes = RoadOfClass(2, false, true);
    EXPECT_TRUE(junction.DontSayManeuver());
    EXPECT_FALSE(junction.IsTherePriorityManeuver());

    // The outgoing road loses its priority, so the list of roads decides. While entries 0 and 2
    // both have priority the manoeuvre is spoken; once entry 2 loses it, the manoeuvre is silent
    // again. In all three steps the two methods give opposite answers.
    junction.toAttributes = RoadOfClass(2);
    junction.roads = {{}, {}, {}};
    junction.roads[0].m_attributes = RoadOfClass(2, false, true);
    junction.roads[2].m_attributes = RoadOfClass(3, false, true);
    EXPECT_FALSE(junction.DontSayManeuver());
    EXPECT_TRUE(junction.IsTherePriorityManeuver());
    junction.roads[2].m_attributes = RoadOfClass(3);
    EXPECT_TRUE(junction.DontSayManeuver());
    EXPECT_FALSE(junction.IsTherePriorityManeuver());
}
// Guidance marks a junction from the analyzers' workers and the dispatcher at once: no bit and no tick is lost,
// and the first tick stays.
TEST(CJunctionEntryTest, VoiceMarksFromSeveralThreadsAllHold)
{
    // A lost update shows up only now and then, so the race is run 50 times, each time on a fresh
    // junction.
    for (int round = 0; round < 50; ++round)
    {
        CJunctionEntry junction;
        // Each thread writes just its own element, and the elements are read after the joins, so
        // the vector needs no lock.
        std::vector<uint32_t> seen(8);
        std::vector<std::thread> threads;
        for (uint32_t t = 0; t < 8; ++t)
            threads.emplace_back(
                [&junction, &seen, t]
                {
                    // Thread t sets bits t and t + 8, so eight threads fill sixteen bits and the
                    // set must end as 0xFFFF. A read and write that were not one atomic step could
                    // drop a bit.
                    junction.AddAnnounced(1u << t);
                    // The call returns the tick that holds, not the one passed in. Whichever of
                    // 100 to 107 comes first wins, and all eight threads must get that value back.
                    seen[t] = junction.MarkFirstSeen(100 + t);
                    junction.AddAnnounced(1u << (t + 8));
                });
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(junction.AnnouncedSet(), 0xFFFFu);
        const uint32_t first = junction.FirstSeenTick();
        EXPECT_GE(first, 100u);
        EXPECT_LT(first, 108u);
        for (const uint32_t tick : seen)
            EXPECT_EQ(tick, first);
        // Rearm takes bit 2 out of the set, 0xFFFF becoming 0xFFFD, and puts tick 1 in place of
        // the first one, which MarkFirstSeen would have kept.
        EXPECT_EQ(junction.Rearm({2, 1}, 1), 2u);
        EXPECT_EQ(junction.AnnouncedSet(), 0xFFFDu);
        EXPECT_EQ(junction.FirstSeenTick(), 1u);
    }
}
}  // namespace

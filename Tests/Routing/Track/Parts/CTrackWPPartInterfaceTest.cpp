/*
 * Tests a route part by itself: its ids, the values it shows while valid, sums over its elements,
 * restriction names, junctions and avoids. Two helpers build the parts, one empty and one filled
 * with elements laid end to end and then validated. Validity is the state several cases turn on,
 * as it decides whether lengths and junctions are shown or hidden. The last case loads a drawn
 * map, because it needs two real waypoints.
 */
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Routing/Support/CarSettings.h"

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Routing::CTrackWPPartInterface;
using Routing::CWPPartRestriction;

std::unique_ptr<CTrackWPPartInterface> Part()
{
    return std::make_unique<CTrackWPPartInterface>(RoutingTest::CarSettings(), nullptr, nullptr, false, false);
}

// Elements of the given graph-element lengths, each starting where the one before ends.
std::unique_ptr<CTrackWPPartInterface> PartOfLengths(const std::vector<double>& lengths)
{
    auto part = Part();
    double fromStart = 0.0;
    int32_t x = 0;
    for (const double length : lengths)
    {
        CGraphElement graph;
        graph.m_dLength = length;
        auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>(graph);
        // The geometry is 100 units wide whatever length was asked for, so the element's own
        // length differs from the graph length. That lets the tests tell which of the two a method
        // adds up.
        element->SetGeometry({{x, 0}, {x + 100, 0}});
        element->SetFromStartDistance(fromStart);
        // Adds the element's own length, not the one passed in, so start distances grow by the
        // same step for lengths 10, 20 and 30.
        fromStart += element->GetLength();
        x += 100;
        part->AppendElement(std::move(element));
    }
    // Comes last: until then the part answers -1 for its length and duration and counts no
    // junctions.
    part->Validate();
    return part;
}

TEST(CTrackWPPartInterfaceTest, EveryResetGivesTheNextId)
{
    const auto first = Part();
    const auto second = Part();
    // Construction, reset and copying all draw from one counter. If the first part gets n, the
    // second has n+1, the reset gives the first n+2 and the copy gets n+3. No other part may be
    // made in between.
    EXPECT_EQ(second->GetID(), first->GetID() + 1);
    first->ResetAllComputedInfo();
    EXPECT_EQ(first->GetID(), second->GetID() + 1);
    const CTrackWPPartInterface copy(*second);
    EXPECT_EQ(copy.GetID(), first->GetID() + 1);
}

TEST(CTrackWPPartInterfaceTest, LengthAndDurationCountOnlyOnceValid)
{
    const auto part = Part();
    part->SetLength(1000.0);
    part->SetDuration(60.0);
    // The values are stored but hidden behind -1; Validate brings the 1000 out without setting it
    // again.
    EXPECT_EQ(part->GetLength(), -1.0);
    EXPECT_EQ(part->GetDuration(), -1.0);
    part->Validate();
    EXPECT_EQ(part->GetLength(), 1000.0);
    part->ResetAllComputedInfo();
    EXPECT_FALSE(part->IsValid());
    EXPECT_EQ(part->GetLength(), -1.0);
}

TEST(CTrackWPPartInterfaceTest, PathLengthSumsTheGraphElementsOfARange)
{
    const auto part = PartOfLengths({10.0, 20.0, 30.0, 40.0});
    // Both bounds at -1 mean the whole part, 10+20+30+40. The end is excluded, so 1 to 3 is 20+30,
    // and swapped bounds give the same. An end past the last element is cut off there, so 2 to 99
    // is 30+40. A negative start with a real end gives 0.
    const struct
    {
        int from, to;
        double metres;
    } cases[] = {
        {-1, -1, 100.0}, {1, 3, 50.0}, {3, 1, 50.0}, {2, 2, 0.0}, {2, 99, 70.0}, {-1, 2, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(part->PathLength(c.from, c.to), c.metres) << c.from << ".." << c.to;
}

TEST(CTrackWPPartInterfaceTest, RouteInfoMeasuresBetweenElementStarts)
{
    const auto part = PartOfLengths({10.0, 20.0, 30.0});
    const double element = part->GetPart(0)->GetLength();
    double distance = -1.0;
    // Index 3 is one past the last of three elements and stands for the end of the part, though
    // GetPart gives null for it.
    ASSERT_TRUE(part->GetRouteInfo(0, 3, distance));
    EXPECT_DOUBLE_EQ(distance, 3 * element);
    // A backward range succeeds with distance 0, unlike PathLength, which swaps its bounds.
    ASSERT_TRUE(part->GetRouteInfo(2, 1, distance));
    EXPECT_EQ(distance, 0.0);
    EXPECT_FALSE(Part()->GetRouteInfo(0, 1, distance));
    EXPECT_EQ(part->GetPart(3), nullptr);
}

TEST(CTrackWPPartInterfaceTest, TheSummaryListsTheKindsOfAValidPartInItsOrder)
{
    const auto part = PartOfLengths({10.0});
    part->SetRestrictionFlags({.ferry = true, .motorway = true});
    const auto& summary = part->GetRestrictions();
    // A size of 2 also shows that flags left false add no entry.
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(std::string(summary[0].m_strText.GetBuffer()), "bmp.summaryFerry");
    EXPECT_EQ(summary[1].m_eType, CWPPartRestriction::highways);
}

TEST(CTrackWPPartInterfaceTest, RestrictionNamesReadBackExactly)
{
    for (const auto type : {CWPPartRestriction::roadblock, CWPPartRestriction::useavoid, CWPPartRestriction::tolls})
        EXPECT_EQ(CWPPartRestriction::FromString(CWPPartRestriction::ToString(type)), type);
    // A string that is not exactly a known name yields none instead of an error, and a value
    // without a name yields an empty string.
    EXPECT_EQ(CWPPartRestriction::FromString(Root::CString("Tolls")), CWPPartRestriction::none);
    EXPECT_TRUE(CWPPartRestriction::ToString(CWPPartRestriction::ERestType(3)).IsEmpty());
}

TEST(CTrackWPPartInterfaceTest, JunctionsAreSeenOnlyOnAValidPart)
{
    const auto part = PartOfLengths({10.0});
    auto end = std::make_unique<Routing::CJunctionEntry>();
    end->type = Routing::CJunctionBaseData::JTEnd;
    end->info = Routing::CJunctionBaseData::JIWaypoint;
    end->guidanceFlags = 5;
    part->AppendJunction(std::move(end));
    part->SetEnd();
    // Clears the info and the guidance flags but leaves the type, so the end junction is still
    // known as the end.
    part->ResetJunctionsFlags();
    ASSERT_EQ(part->GetJunctionsCount(), 1u);
    EXPECT_EQ(part->GetJunctionAt(0)->type, Routing::CJunctionBaseData::JTEnd);
    EXPECT_EQ(part->GetJunctionAt(0)->info, Routing::CJunctionBaseData::JINone);
    EXPECT_EQ(part->GetJunctionAt(0)->guidanceFlags, 0u);
    EXPECT_EQ(part->GetJunctionAt(-1), nullptr);
    part->Invalidate();
    EXPECT_EQ(part->GetJunctionsCount(), 0u);
    // Made valid again before the empty copy, so that the count of 0 comes from the copied list
    // and not from the part being invalid.
    part->Validate();
    part->CopyJunctions({});
    EXPECT_EQ(part->GetJunctionsCount(), 0u);
}

TEST(CTrackWPPartInterfaceTest, TheAvoidsAreThoseOfTheSettings)
{
    Routing::CRoutingSettings settings = RoutingTest::CarSettings();
    settings.m_bAvoidFerries = true;
    settings.m_mapCountryAvoids[Library::CIso("aut")].insert(Routing::CAvoids::tolls);
    CTrackWPPartInterface part(settings, nullptr, nullptr, /*passed=*/true, /*alternative=*/false);
    EXPECT_TRUE(part.GetAvoids().m_bAvoidFerries);
    EXPECT_TRUE(part.GetAvoids().IsCountryAvoid(Library::CIso("aut"), Routing::CAvoids::tolls));
    EXPECT_TRUE(part.IsPassed());
    // Removing the avoids must clear both stores: the general flag and the entries kept by
    // country.
    part.Reset(/*removeAvoids=*/true);
    EXPECT_FALSE(part.GetAvoids().m_bAvoidFerries);
    EXPECT_FALSE(part.GetAvoids().IsCountryAvoid(Library::CIso("aut"), Routing::CAvoids::tolls));
}

//   A-------B      a part from A to B that has no elements yet
class CTrackWPPartBoundaryTest : public RoutingTest::PictureRouting
{
};

TEST_F(CTrackWPPartBoundaryTest, APartWithoutElementsSpansItsWaypoints)
{
    LoadPicture("A-------B");
    RouteCompute::MapReaderServiceProvider provider(RoutingMaps());
    const Routing::CRouteComputeSettings compute(RoutingTest::CarSettings());
    const auto request = [&](char at)
    {
        return Routing::CComputeRequest(Road("AB"), Junction(at), Junction(at), 0, Routing::Exact, Routing::CarBasic,
                                        Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
    };
    CTrackWPPartInterface part(RoutingTest::CarSettings(),
                               RouteCompute::Track::CWaypoint::Create(provider, request('A'), compute),
                               RouteCompute::Track::CWaypoint::Create(provider, request('B'), compute), false, false);
    const Library::LONGPOSITION a = Junction('A');
    const Library::LONGPOSITION b = Junction('B');
    // A and B lie on one west-east line, so the box has no height and its corners are the two
    // junctions.
    EXPECT_EQ(part.GetBoundary(), Library::LONGRECT(a.lX, a.lY, b.lX, b.lY));
}
}  // namespace

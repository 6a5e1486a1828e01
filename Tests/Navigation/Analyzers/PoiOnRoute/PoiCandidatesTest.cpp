/*
 * Checks the values behind the search for places along a route by calling the types directly, with
 * no map loaded. Candidates get a split distance and a detour, their remaining distance is updated
 * from the vehicle's position, and that distance with the place's id decides their order in the
 * set. The detour limit and the equality of result records are checked from tables of cases. The
 * last test runs the task that prepares the squares with no trajectory to follow.
 */
#include "Navigation/Source/Analyzers/PoiOnRoute/CAnalyzePoisTask.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/CPoiCandidates.h"
#include "Navigation/Source/Analyzers/Results/CPoiInfo.h"

#include "Navigation/Source/Analyzers/GeometrySearch/CLinearSearch.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "Position/Source/Position/Location/CLocation.h"

#include "Support/Library/FutureTestHelpers.h"

#include "Library/Source/Async/InlineExecutor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>

namespace
{
using MapReader::EPoiType;
using Navigation::CPoiQuickInfo;

TEST(PoiCandidatesTest, TheRemainingDistanceCountsFromTheVehicleAndNeverGoesBelowZero)
{
    const struct
    {
        double split, detour, current, remaining;
    } cases[] = {
        {1200, 300, 1000, 500},                        // split 1200, total 1500
        {1200, 300, 0, 1500},   {1200, 300, 1500, 0},  // at the POI
        {1200, 300, 1600, 0},                          // past it
        {0, 0, 0, 0},
    };
    // UpdateDistance takes the vehicle's distance from the start and yields split + detour -
    // current, cut off at zero: 1200 + 300 - 1000 = 500, while at 1600 the difference of -100
    // becomes 0.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.split << " + " << c.detour << " from " << c.current);
        CPoiQuickInfo candidate;
        candidate.SetDistance(c.split, c.detour);
        // The split distance stays as it was set; the detour is added to the total alone.
        EXPECT_EQ(candidate.GetSplitDistance(), c.split);
        EXPECT_EQ(candidate.UpdateDistance(c.current), c.remaining);
        // UpdateDistance both returns the remaining distance and stores it, so the getter has to
        // agree afterwards.
        EXPECT_EQ(candidate.GetDistance(), c.remaining);
    }
}

// Places at one distance are two places, as two on one road are; the same place met again is one.
TEST(PoiCandidatesTest, OnlyTheSamePlaceAtOneDistanceIsOnePlaceToTheOrderedSet)
{
    const Library::CIso iso("deu");
    const auto place = [&iso](int32_t offset, double split, double detour)
    {
        auto candidate = std::make_shared<CPoiQuickInfo>(Library::LONGPOSITION(), MapReader::EPoiType::Petrol_Station,
                                                         MapReader::EPoiGroup(0), iso,
                                                         MapReader::CPoiIdImpl::Create(0, iso, offset, 0, false));
        // The order compares stored distances, so the update from 0 has to come before the
        // comparison; it makes the distance the full split + detour.
        candidate->SetDistance(split, detour);
        candidate->UpdateDistance(0);
        return candidate;
    };
    // Totals are 100, 950, 100 and 100. Two splits and detours that differ still tie at 100, which
    // leaves the id, made from the offset, to decide.
    const auto near = place(1, 100, 0);
    const auto far = place(2, 900, 50);
    const auto besideNear = place(3, 60, 40);
    const auto nearAgain = place(1, 60, 40);
    // A candidate object doubles as the comparator of the set, called with two shared pointers.
    const CPoiQuickInfo order;
    EXPECT_TRUE(order(near, far));
    EXPECT_FALSE(order(far, near));
    // Exactly one of the two directions must hold. Which one is left open, but if neither held the
    // set would drop one of two different places.
    EXPECT_NE(order(near, besideNear), order(besideNear, near));
    // False in both directions means equivalent to an ordered set, so a second insert of this
    // place is refused.
    EXPECT_FALSE(order(near, nearAgain));
    EXPECT_FALSE(order(nearAgain, near));
    EXPECT_FALSE(order(std::make_shared<CPoiQuickInfo>(), std::make_shared<CPoiQuickInfo>())) << "no id";

    Navigation::PoiSet kept;
    // The farthest goes in first, so the order checked below comes from the comparator and not
    // from the insertion.
    for (const auto& candidate : {far, near, besideNear, nearAgain})
        kept.insert(candidate);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(*kept.rbegin(), far) << "nearest first";
    EXPECT_EQ(kept.count(nearAgain), 1u);
    // The handles are compared as pointers: the lookup by the later object returns the earlier
    // one.
    EXPECT_EQ(*kept.find(nearAgain), near) << "the first of the same place stays";
}

TEST(PoiCandidatesTest, TheDetourLimitFollowsTheRoadAndTheCategory)
{
    // Builds road attributes from zeros, with just the listed ones set to 1.
    const auto with = [](std::initializer_list<MapReader::ERoadAttribute> set)
    {
        MapReader::CRoadFerryAttribute attributes;
        attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
        attributes.SetAttribute2(0, 0);
        for (const MapReader::ERoadAttribute attribute : set)
            attributes.SetAttributeValue(attribute, 1);
        return attributes;
    };
    // These objects must outlive the table below, which holds pointers to them.
    const MapReader::CRoadFerryAttribute motorway = with({MapReader::ControlledAccess});
    const MapReader::CRoadFerryAttribute urban = with({MapReader::Urban});
    const MapReader::CRoadFerryAttribute urbanMotorway = with({MapReader::ControlledAccess, MapReader::Urban});
    const MapReader::CRoadFerryAttribute plain = with({});
    const struct
    {
        const char* what;
        const MapReader::CRoadFerryAttribute* attributes;
        EPoiType category;
        double limit;
    } cases[] = {
        {"no attributes", nullptr, EPoiType::Petrol_Station, 500},
        {"motorway, petrol station", &motorway, EPoiType::Petrol_Station, 2000},
        {"motorway, rest area", &motorway, EPoiType::Rest_Area, 1000},
        {"urban motorway counts as a motorway", &urbanMotorway, EPoiType::Rest_Area, 1000},
        {"urban road", &urban, EPoiType::Petrol_Station, 500},
        {"neither", &plain, EPoiType::Rest_Area, 1000},
    };
    // A null pointer is a valid argument and gives 500 even for a petrol station. A road that is
    // both urban and a motorway gives a rest area 1000, the motorway's figure, not the urban
    // road's 500.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Navigation::CAnalyzePoisTask::GetItemMaxPathDistance(c.category, c.attributes), c.limit);
    }
}

TEST(PoiCandidatesTest, ResultRecordsDifferInAnyFieldEvenOneMetre)
{
    Navigation::CPoiInfo base;
    base.m_iso = Library::CIso("mco");
    // Coordinates are in units of 1e-5 degree, longitude first: 7.423 E, 43.735 N. The position
    // case below moves the latitude by a single unit, roughly a metre.
    base.m_position = Library::LONGPOSITION(742300, 4373500);
    base.m_strName = "Aire de Beausoleil";
    base.m_dwDistance = 1200;
    base.m_eCategory = EPoiType::Rest_Area;
    EXPECT_EQ(base, base);
    const struct
    {
        const char* what;
        void (*change)(Navigation::CPoiInfo&);
    } cases[] = {
        {"a metre", [](Navigation::CPoiInfo& info) { ++info.m_dwDistance; }},
        {"the name", [](Navigation::CPoiInfo& info) { info.m_strName = "Aire"; }},
        {"the brand", [](Navigation::CPoiInfo& info) { info.m_strBrandName = "Chain"; }},
        {"the position", [](Navigation::CPoiInfo& info) { ++info.m_position.lY; }},
        {"the category", [](Navigation::CPoiInfo& info) { info.m_eCategory = EPoiType::Petrol_Station; }},
        {"the map", [](Navigation::CPoiInfo& info) { info.m_iso = Library::CIso("fra"); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the changes from adding up, so a field left out of the
        // comparison makes its own case fail.
        Navigation::CPoiInfo changed = base;
        c.change(changed);
        EXPECT_NE(changed, base);
    }
}

TEST(PoiCandidatesTest, WithoutATrajectoryOrAValidLocationTheWalkIsNotAsked)
{
    // The walk has a shape but no trajectory, and the task gets null for one as well. Its future
    // must still complete, with an empty list.
    auto walk = std::make_shared<Navigation::CLinearSearch>();
    walk->SetShape(1500, 251, Library::LONGPOSITION(742300, 4373500), true);
    Library::IExecutor& pool = Library::InlineExecutor();
    const Position::CLocation valid(Library::DOUBLEPOSITION(7.423, 43.735));
    EXPECT_TRUE(TakeInTime(Navigation::CPreparePoiRectTask::CreateTask(walk, valid, nullptr, pool)).empty());
    EXPECT_TRUE(
        TakeInTime(Navigation::CPreparePoiRectTask::CreateTask(walk, Position::CLocation(), nullptr, pool)).empty());
}
}  // namespace

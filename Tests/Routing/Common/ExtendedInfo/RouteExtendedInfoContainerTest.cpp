/*
 * Exercises a container that files search records by position in a growing tree, merges repeated
 * records, links them to their successors and moves them through JSON. Records are added first;
 * PostprocessEntries then derives each record's successors from the visits stored in the others,
 * so it has to run after the last addition. GetExtendedInfo reads records back by rectangle and
 * level, and the tests do not rely on the order within a leaf.
 */
#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"

#include "Root/Source/Json/JSONObject.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace
{
using Routing::RouteExtendedInfo;
using RouteCompute::RouteExtendedInfoContainerImpl;
constexpr int32_t kX = 742000;
constexpr int32_t kY = 4374000;

// The start lies 10 units west of the end. The container files a record by its end, toPosition,
// which is what the border cases below depend on.
RouteExtendedInfo Record(int32_t x, int32_t y, uint32_t road, uint8_t level = 0)
{
    RouteExtendedInfo info;
    info.toPosition = Library::LONGPOSITION_XYZ(x, y, 0);
    info.fromPosition = Library::LONGPOSITION_XYZ(x - 10, y, 0);
    info.endRoadID = road;
    info.graphLevel = level;
    return info;
}

// The position is where the source element starts, not where it ends. Priority is kept one above
// cost, so the two fields never hold the same value.
RouteExtendedInfo::RouteSuccessfulVisitProfile Visit(double cost, uint32_t source, Library::LONGPOSITION from,
                                                     bool successful)
{
    RouteExtendedInfo::RouteSuccessfulVisitProfile visit;
    visit.cost = cost;
    visit.priority = cost + 1;
    visit.sourceElement = source;
    visit.position = from;
    visit.wasSuccessful = successful;
    return visit;
}

std::vector<uint32_t> Roads(const Routing::RouteExtendedInfoList& list)
{
    std::vector<uint32_t> roads;
    for (const auto& info : list)
        roads.push_back(info->endRoadID);
    return roads;
}

// The first record fixes the first leaf, which reaches 1000 units to each side of it. One growth
// step surrounds that leaf with eight more, so the root then reaches 3000 units each way. An empty
// container must also bear a query and the postprocessing.
TEST(RouteExtendedInfoContainer, TheTreeGrowsOneStepPerRecordAroundTheFirstLeaf)
{
    RouteExtendedInfoContainerImpl container;
    EXPECT_TRUE(container.GetExtendedInfo(Library::LONGRECT::World, 5).empty());
    container.PostprocessEntries();

    container.AddOrModifyExtendedInfo(Record(kX, kY, 1));
    EXPECT_EQ(Roads(container.GetExtendedInfo({kX - 1000, kY + 1000, kX + 1000, kY - 1000}, 5)),
              std::vector<uint32_t>{1});
    container.AddOrModifyExtendedInfo(Record(kX + 10000, kY, 2));  // beyond one growth step: not stored
    container.AddOrModifyExtendedInfo(Record(kX + 3000, kY, 3));   // on the east border of the grown root
    container.AddOrModifyExtendedInfo(Record(kX + 1000, kY, 4));   // on the border of two leaves: the west one
    container.AddOrModifyExtendedInfo(Record(kX, kY, 5, 5));       // level 5 is not kept
    // The first leaf (slot 4) before its east neighbour (slot 5); within a leaf in no particular order.
    const std::vector<uint32_t> all = Roads(container.GetExtendedInfo(Library::LONGRECT::World, 5));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(std::set<uint32_t>(all.begin(), all.begin() + 2), (std::set<uint32_t>{1, 4}));
    EXPECT_EQ(all[2], 3u);
    // The rectangle starts exactly on the border x = kX + 1000. Record 4 lies on it but is stored
    // in the west leaf, so the search has to visit leaves that merely touch the rectangle.
    EXPECT_EQ(Roads(container.GetExtendedInfo({kX + 1000, kY + 10, kX + 2000, kY - 10}, 5)), std::vector<uint32_t>{4});
    // Level 5 in a query means all levels, while a lower number selects that level alone. The
    // stored records are of level 0, so level 2 finds none, and 6 is out of range.
    EXPECT_TRUE(container.GetExtendedInfo(Library::LONGRECT::World, 2).empty());
    EXPECT_TRUE(container.GetExtendedInfo(Library::LONGRECT::World, 6).empty());
}

// Records with the same end and road become one, which keeps the lower cost of 5 and both visits.
// A different height alone, here lZ = 3, makes a separate record.
TEST(RouteExtendedInfoContainer, VisitsOfOneElementMergeAndTheBestFollowsSuccess)
{
    RouteExtendedInfoContainerImpl container;
    RouteExtendedInfo first = Record(kX, kY, 1);
    first.bestCost = 5;
    first.previousNodesLog = {Visit(5, 9, {1, 1}, true)};
    RouteExtendedInfo worse = first;
    worse.bestCost = 7;
    worse.previousNodesLog = {Visit(7, 9, {1, 1}, false)};
    RouteExtendedInfo higher = first;
    higher.toPosition.lZ = 3;
    container.AddOrModifyExtendedInfo(first);
    container.AddOrModifyExtendedInfo(worse);
    container.AddOrModifyExtendedInfo(higher);
    const auto all = container.GetExtendedInfo(Library::LONGRECT::World, 0);
    ASSERT_EQ(all.size(), 2u);
    const auto& merged = all.front()->toPosition.lZ == 0 ? all.front() : all.back();
    EXPECT_EQ(merged->bestCost, 5);
    EXPECT_EQ(merged->previousNodesLog.size(), 2u);
}

// A visit in b names a as its source by road ID and start position, which is enough to write the
// reverse link into a.
TEST(RouteExtendedInfoContainer, PostprocessingLinksEachRecordToItsCheapestSuccessors)
{
    RouteExtendedInfoContainerImpl container;
    RouteExtendedInfo a = Record(kX, kY, 1);
    RouteExtendedInfo b = Record(kX + 100, kY, 2);
    const Library::LONGPOSITION fromA(a.fromPosition.lX, a.fromPosition.lY);
    // Of the two visits from a, the cheaper one at 10.0 wins although it was not successful. The
    // visit at 1.0 has no source element, so it links to nothing despite being the cheapest.
    b.previousNodesLog = {Visit(12.5, 1, fromA, true), Visit(10.0, 1, fromA, false),
                          Visit(1.0, RouteExtendedInfo::kNoSource, fromA, true)};
    container.AddOrModifyExtendedInfo(a);
    container.AddOrModifyExtendedInfo(b);
    container.PostprocessEntries();
    const auto all = container.GetExtendedInfo(Library::LONGRECT::World, 5);
    const auto& recordA = all.front()->endRoadID == 1 ? all.front() : all.back();
    ASSERT_EQ(recordA->nextNodesLog.size(), 1u);
    EXPECT_EQ(recordA->nextNodesLog[0].cost, 10.0);
    EXPECT_EQ(recordA->nextNodesLog[0].sourceElement, 2u);
    // The link holds the successor's end position, whereas the visits it was derived from hold the
    // source's start.
    EXPECT_EQ(recordA->nextNodesLog[0].position, Library::LONGPOSITION(kX + 100, kY));
}

TEST(RouteExtendedInfoJson, RecordsReadBackWithoutTheirSuccessFlags)
{
    RouteExtendedInfo info = Record(-kX, -kY, 3, 2);
    info.realRoadID = 33;
    info.roadClass = 2;
    info.ramp = true;
    info.bestCost = 1.25;
    info.previousNodesLog = {Visit(1.25, RouteExtendedInfo::kNoSource, {-1, -2}, true)};
    info.nextNodesLog = {Visit(2.5, 4, {3, 4}, true)};
    info.costFunctionLog = {Root::CString("length 12 m")};
    RouteExtendedInfoContainerImpl written;
    written.AddOrModifyExtendedInfo(info);
    // Empty logs have to be written as empty arrays, since reading stops with an exception at a
    // record that lacks one.
    written.AddOrModifyExtendedInfo(Record(-kX + 50, -kY, 4));  // with empty logs
    Root::JSONObject json;
    written.ToJson(json, "forwardCompute");
    Root::JSONObject parsed;
    ASSERT_TRUE(parsed.Load(json.ToCString().GetBuffer()));

    RouteExtendedInfoContainerImpl read;
    read.FromJson(parsed, Root::CString("forwardCompute"));
    const auto all = read.GetExtendedInfo(Library::LONGRECT::World, 5);
    ASSERT_EQ(all.size(), 2u);
    RouteExtendedInfo expected = info;
    // The success flag is not part of the JSON and reads back as false, so the expected record is
    // adjusted before the comparison.
    expected.previousNodesLog[0].wasSuccessful = false;
    expected.nextNodesLog[0].wasSuccessful = false;
    EXPECT_TRUE(*all.back() == expected || *all.front() == expected);

    RouteExtendedInfoContainerImpl empty;
    Root::JSONObject nothing;
    empty.ToJson(nothing, "forwardCompute");
    // An empty container adds no key at all, and the untouched JSON object prints as a pair of
    // quotes.
    EXPECT_EQ(std::string(nothing.ToCString().GetBuffer()), "\"\"");
}

// Reading is not all or nothing: records go into the container one by one, so those before the
// faulty one stay after the exception. A caller that catches it holds a partly filled container.
TEST(RouteExtendedInfoJson, ARecordWithoutALogArrayEndsTheReadingAfterTheRecordsBefore)
{
    Root::JSONObject json;
    ASSERT_TRUE(json.Load(R"({"forwardCompute": [
        {"endRoadID": 1, "toPosition": {"lX": 5, "lY": 5}, "previousNodesLog": [], "nextNodesLog": [],
         "costFunctionLog": []},
        {"endRoadID": 2, "toPosition": {"lX": 6, "lY": 5}, "previousNodesLog": [], "costFunctionLog": []}]})"));
    RouteExtendedInfoContainerImpl container;
    EXPECT_THROW(container.FromJson(json, Root::CString("forwardCompute")), std::runtime_error);
    EXPECT_EQ(Roads(container.GetExtendedInfo(Library::LONGRECT::World, 5)), std::vector<uint32_t>{1});
    EXPECT_THROW(container.FromJson(json, Root::CString("missing")), std::runtime_error);
}
}  // namespace

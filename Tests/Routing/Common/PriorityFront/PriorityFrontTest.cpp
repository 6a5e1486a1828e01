#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using RouteCompute::PriorityFront;
using RouteCompute::PriorityFrontEntries;
using RouteCompute::PriorityFrontEntry;
using RouteCompute::PriorityFrontFactory;

const Library::LONGPOSITION kStart(742000, 4374000);

class PriorityFrontTest : public testing::Test
{
protected:
    PriorityFront* Front(PriorityFrontFactory::ERoutingFrontTypes type, const Library::LONGPOSITION& target)
    {
        return PriorityFrontFactory::CreatePriorityFront(m_fronts, type, kStart, target, m_settings);
    }

    // An element ending n units east of the start, of road class 0, one metre long.
    PriorityFrontEntry* Entry(double priority, int n, PriorityFront* front, uint16_t flags = 0,
                              std::vector<PriorityFrontFactory::EPriorityFrontEntryOptions> options = {})
    {
        CGraphElement element;
        element.m_nRoadOffset = uint32_t(n + 1);
        element.m_dLength = 1.0;
        element.SetFromPosition({kStart.lX + n - 1, kStart.lY, 0});
        element.SetToPosition({kStart.lX + n, kStart.lY, 0});
        return PriorityFrontFactory::CreateRegularPriorityFrontEntry(m_entries, priority, priority, element, nullptr,
                                                                     flags, 0, 0, 0.0, {0, 0.0}, options, front,
                                                                     nullptr);
    }

    Routing::CRoutingSettings m_settings{false};
    std::vector<std::unique_ptr<PriorityFront>> m_fronts;
    PriorityFrontEntries m_entries;
};

TEST_F(PriorityFrontTest, OnlyACheaperArrivalImprovesAnElementAndNamesItsPredecessor)
{
    PriorityFront* front = Front(PriorityFrontFactory::SingleQueue, Library::LONGPOSITION::Invalid);
    PriorityFrontEntry* predecessor = Entry(0, 0, nullptr);
    PriorityFrontEntry* better = Entry(1, 10, nullptr);
    EXPECT_TRUE(front->TryUpdateNode(Entry(5, 10, front), predecessor));
    EXPECT_FALSE(front->TryUpdateNode(Entry(5, 10, front), better));
    EXPECT_TRUE(front->TryUpdateNode(Entry(4, 10, front), better));
    EXPECT_EQ(Entry(9, 10, front)->GetPredecessor(), better);
    EXPECT_EQ(Entry(9, 10, nullptr)->GetPredecessor(), nullptr);
    EXPECT_FALSE(front->TryUpdateNode(nullptr, predecessor));
}

TEST_F(PriorityFrontTest, TheSmallestPriorityComesFirst)
{
    PriorityFront* front = Front(PriorityFrontFactory::SingleQueue, Library::LONGPOSITION::Invalid);
    for (const double priority : {3.0, 1.0, 2.0})
        front->Add(Entry(priority, 1, front));
    front->Add(nullptr);
    EXPECT_EQ(front->Size(), 3u);
    std::vector<double> taken;
    while (PriorityFrontEntry* entry = front->RemoveFirstEntry())
        taken.push_back(entry->GetNodePriority());
    EXPECT_EQ(taken, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_TRUE(front->IsEmpty());
}

TEST_F(PriorityFrontTest, ReferencesWithin8000UnitsMakeASingleQueue)
{
    EXPECT_TRUE(Front(PriorityFrontFactory::MultiQueue, {kStart.lX + 8000, kStart.lY})->IsSingleQueue());
    EXPECT_FALSE(Front(PriorityFrontFactory::MultiQueue, {kStart.lX + 8001, kStart.lY})->IsSingleQueue());
    EXPECT_EQ(PriorityFrontFactory::CreatePriorityFront(m_fronts, PriorityFrontFactory::ERoutingFrontTypes(7), kStart,
                                                        kStart, m_settings),
              nullptr);
}

TEST_F(PriorityFrontTest, TheRotationTakes31FromTheMainQueuePer8FromTheFlaggedOne)
{
    PriorityFront* front = Front(PriorityFrontFactory::MultiQueue, {kStart.lX + 100000, kStart.lY});
    for (int i = 0; i < 100; ++i)
    {
        front->Add(Entry(1.0, 1, front));
        front->Add(Entry(1.0, 1, front, uint16_t(1)));
    }
    int fromMain = 0;
    for (int take = 0; take < 60; ++take)
        fromMain += front->RemoveFirstEntry()->GetNodeFlags() == 0 ? 1 : 0;
    EXPECT_EQ(fromMain, 31 + 21);  // 31 from queue 0, 8 flagged, then 21 of the next round from queue 0
}

TEST_F(PriorityFrontTest, ClosedEntriesComeOutOnlyWhenEverythingElseIsEmpty)
{
    PriorityFront* front = Front(PriorityFrontFactory::MultiQueue, {kStart.lX + 100000, kStart.lY});
    front->Add(Entry(0.5, 1, front, 0, {PriorityFrontFactory::Closed}));
    front->Add(Entry(3.0, 1, front, 0, {PriorityFrontFactory::ConnectedToBackCompute}));
    front->Add(Entry(2.0, 1, front));
    EXPECT_EQ(front->RemoveFirstEntry()->GetNodePriority(), 2.0);
    EXPECT_EQ(front->RemoveFirstEntry()->GetNodePriority(), 3.0);
    EXPECT_FALSE(front->IsEmpty());
    EXPECT_EQ(front->RemoveFirstEntry()->GetNodePriority(), 0.5);
    EXPECT_EQ(front->RemoveFirstEntry(), nullptr);
}

TEST_F(PriorityFrontTest, AFrontThatStopsApproachingTheTargetIsStuck)
{
    PriorityFront* front = Front(PriorityFrontFactory::MultiQueue, {kStart.lX + 9000, kStart.lY});
    front->Add(Entry(0, 5000, front));
    front->RemoveFirstEntry();
    EXPECT_TRUE(front->IsTargetClose());
    for (uint32_t i = 1; i < RouteCompute::TargetReachabilityDetector::kStuckTakes; ++i)
    {
        front->Add(Entry(0, 10, front));
        front->RemoveFirstEntry();
    }
    EXPECT_FALSE(front->IsTargetUnreachable());
    front->Add(Entry(0, 10, front));
    front->RemoveFirstEntry();
    EXPECT_TRUE(front->IsTargetUnreachable());
    front->Add(Entry(0, 6000, front));
    front->RemoveFirstEntry();
    EXPECT_FALSE(front->IsTargetUnreachable());
}

// Cells within 0.064 degrees of a pole are narrower than a unit of longitude.
TEST(RouteComputeRectangledStorage, CellsNearThePolesAreKeyedLikeOthers)
{
    RouteCompute::RouteComputeRectangledStorage<PriorityFront::CRoadRectInfo, 1000> grid;
    EXPECT_EQ(grid.RowWidth(0), 900);
    EXPECT_EQ(grid.RowWidth(9999), 1);
    const auto north = grid.AccessRectangleData({1800000, 8999900});
    const auto south = grid.AccessRectangleData({1800000, -9000000});
    EXPECT_NE(north, south);
    EXPECT_EQ(grid.AccessRectangleData({1800000, 8999900}), north);
}

TEST_F(PriorityFrontTest, VisitsAreRecordedWhenTheSettingsAskForExtendedInformation)
{
    m_settings.m_GenerateExtendedInfo = true;
    PriorityFront* front = Front(PriorityFrontFactory::SingleQueue, Library::LONGPOSITION::Invalid);
    front->TryUpdateNode(Entry(5, 10, front), Entry(0, 0, nullptr));
    front->TryUpdateNode(Entry(6, 10, front), nullptr);
    const auto info = front->GetExtendedInfo();
    ASSERT_NE(info, nullptr);
    const auto records = info->GetExtendedInfo(Library::LONGRECT::World, 5);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records.front()->previousNodesLog.size(), 2u);
    EXPECT_TRUE(records.front()->previousNodesLog[0].wasSuccessful);
    EXPECT_EQ(records.front()->previousNodesLog[0].sourceElement, 1u);
    EXPECT_FALSE(records.front()->previousNodesLog[1].wasSuccessful);
    EXPECT_EQ(records.front()->previousNodesLog[1].sourceElement, Routing::RouteExtendedInfo::kNoSource);
    EXPECT_FALSE(records.front()->unpaved);  // an unset attribute set reads as paved
}
}  // namespace

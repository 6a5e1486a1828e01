/*
 * Drives the search's priority front through its factory and checks which arrivals it accepts, the
 * order it hands entries out in, when it calls the target unreachable and what it records for
 * extended information. A front does two separate jobs here: TryUpdateNode and Offer judge an
 * arrival against the best cost known for its element, while Add and RemoveFirstEntry queue
 * entries by priority without that judgement. The fixture keeps the containers that the factory
 * fills, and the tests work with the raw pointers it returns. Settings reach a front when it is
 * created, so a test that wants extended information sets the flag before asking for one.
 */
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace
{
using RouteCompute::PriorityFront;
using RouteCompute::PriorityFrontEntries;
using RouteCompute::PriorityFrontEntry;
using RouteCompute::PriorityFrontFactory;

// Elements and targets lie on one line running east from here, so the distance between two of them
// is the difference of their offsets: an element ending at 5000 is 4000 units short of a target at
// 9000.
const Library::LONGPOSITION kStart(742000, 4374000);

class PriorityFrontTest : public testing::Test
{
protected:
    PriorityFront* Front(PriorityFrontFactory::ERoutingFrontTypes type, const Library::LONGPOSITION& target)
    {
        return PriorityFrontFactory::CreatePriorityFront(m_fronts, type, target, m_settings);
    }

    // An element ending n units east of the start, of road class 0, one metre long.
    static CGraphElement Element(int n)
    {
        CGraphElement element;
        // The offset is one more than n, so Element(0) is road 1; the extended information test
        // finds that 1 again as the source of an arrival.
        element.m_nRoadOffset = uint32_t(n + 1);
        element.m_dLength = 1.0;
        element.SetFromPosition({kStart.lX + n - 1, kStart.lY, 0});
        element.SetToPosition({kStart.lX + n, kStart.lY, 0});
        return element;
    }

    // An entry of Element(n).
    PriorityFrontEntry* Entry(double priority, int n, PriorityFront* front, uint16_t flags = 0,
                              std::vector<PriorityFrontFactory::EPriorityFrontEntryOptions> options = {})
    {
        // The priority is passed for the cost as well, so GetNodeCost and GetNodePriority agree
        // for these entries. The predecessor is given as null: whatever GetPredecessor later
        // returns for an entry made with a front was looked up there.
        return PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            m_entries, priority, priority, Element(n), nullptr, flags, 0, 0, 0.0,
            RouteCompute::PriorityFrontEntry::kNoRC4Stretch, options, front, nullptr);
    }

    Routing::CRoutingSettings m_settings{false};
    // Holds the fronts behind the raw pointers that Front returns, so they live until the test
    // ends.
    std::vector<std::unique_ptr<PriorityFront>> m_fronts;
    PriorityFrontEntries m_entries;
};

TEST_F(PriorityFrontTest, OnlyACheaperArrivalImprovesAnElementAndNamesItsPredecessor)
{
    PriorityFront* front = Front(PriorityFrontFactory::Plain, Library::LONGPOSITION::Invalid);
    PriorityFrontEntry* predecessor = Entry(0, 0, nullptr);
    PriorityFrontEntry* better = Entry(1, 10, nullptr);
    EXPECT_TRUE(front->TryUpdateNode(Entry(5, 10, front), predecessor));
    // An equal cost is no improvement: 5 against 5 is refused, and the predecessor stays the first
    // one until the arrival at 4 replaces it.
    EXPECT_FALSE(front->TryUpdateNode(Entry(5, 10, front), better));
    EXPECT_TRUE(front->TryUpdateNode(Entry(4, 10, front), better));
    // The predecessor belongs to the element and not to the entry: even a dearer entry at 9, never
    // offered as an update, reads the one that came with the cost of 4. Without a front there is
    // nothing to look it up in.
    EXPECT_EQ(Entry(9, 10, front)->GetPredecessor(), better);
    EXPECT_EQ(Entry(9, 10, nullptr)->GetPredecessor(), nullptr);
    EXPECT_FALSE(front->TryUpdateNode(nullptr, predecessor));
}

// An offered arrival is added where it improves its element, as TryUpdateNode decides; a refused one makes no entry
// unless every arrival needs one (the debug log numbers them, the extended information records them).
TEST_F(PriorityFrontTest, AnOfferMakesAnEntryOnlyForAnImprovingArrivalUnlessEveryArrivalNeedsOne)
{
    const struct
    {
        const char* name;
        bool entryPerArrival;
        bool extendedInfo;
    } cases[] = {
        {"decided before the entry is made", false, false},
        {"an entry per arrival", true, false},
        {"the extended information kept", false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Has to come before the front is created, which is handed these settings.
        m_settings.m_GenerateExtendedInfo = c.extendedInfo;
        // A new front for each case, as the costs known for Element(10) from the case before would
        // refuse the first offer at 5.
        PriorityFront* front = Front(PriorityFrontFactory::Plain, Library::LONGPOSITION::Invalid);
        PriorityFrontEntry* const predecessor = Entry(0, 0, nullptr);
        int made = 0;
        const auto offer = [&](double cost, const CGraphElement& element)
        {
            return front->Offer(element, cost, predecessor, c.entryPerArrival,
                                [&]
                                {
                                    // Counts the calls of the callback, which is how the test sees
                                    // whether a refused offer still made an entry.
                                    ++made;
                                    return PriorityFrontFactory::CreateRegularPriorityFrontEntry(
                                        m_entries, cost, cost, element, predecessor, 0, 0, 0, 0.0,
                                        RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, front, nullptr);
                                });
        };
        const bool refusedMakesEntry = c.entryPerArrival || c.extendedInfo;
        PriorityFrontEntry* const first = offer(5, Element(10));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetNodeCost(), 5.0);
        EXPECT_EQ(offer(5, Element(10)), nullptr);
        // Two offers so far, one accepted and one refused: one entry when the decision comes
        // first, two when every arrival needs its own.
        EXPECT_EQ(made, refusedMakesEntry ? 2 : 1);
        EXPECT_NE(offer(4, Element(10)), nullptr);
        CGraphElement nowhere = Element(20);
        // Without an end position the element is refused, although it has never been reached and
        // its cost of 1 is the lowest of all.
        nowhere.SetToPosition({});
        EXPECT_EQ(offer(1, nowhere), nullptr);
        EXPECT_EQ(made, refusedMakesEntry ? 4 : 2);
        // The cheaper arrival does not take the dearer one out of the queue: the entries at 5 and
        // 4 both wait, and the one at 4 leaves first. The refused offers add nothing, even where
        // they made an entry.
        EXPECT_EQ(front->Size(), 2u);
        EXPECT_EQ(Entry(9, 10, front)->GetPredecessor(), predecessor);
        EXPECT_EQ(front->RemoveFirstEntry()->GetNodeCost(), 4.0);
    }
}

TEST_F(PriorityFrontTest, TheSmallestPriorityComesFirst)
{
    PriorityFront* front = Front(PriorityFrontFactory::Plain, Library::LONGPOSITION::Invalid);
    // The three entries share one element and are still all queued, since Add does not ask whether
    // an arrival improves anything.
    for (const double priority : {3.0, 1.0, 2.0})
        front->Add(Entry(priority, 1, front));
    front->Add(nullptr);
    EXPECT_EQ(front->Size(), 3u);
    std::vector<double> taken;
    // An empty front returns null, which ends the loop.
    while (PriorityFrontEntry* entry = front->RemoveFirstEntry())
        taken.push_back(entry->GetNodePriority());
    EXPECT_EQ(taken, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_TRUE(front->IsEmpty());
}

TEST_F(PriorityFrontTest, AnUnknownTypeMakesNoFront)
{
    EXPECT_EQ(PriorityFrontFactory::CreatePriorityFront(m_fronts, PriorityFrontFactory::ERoutingFrontTypes(7), kStart,
                                                        m_settings),
              nullptr);
}

// A search far from its target once spread its entries over side queues by road class and flags and took them out
// by a rotation, closed roads last: a cheap entry of a minor road waited behind dearer main roads until the first
// arrival ended the search, and the cheaper drive it led to was lost. Whatever an entry's flags, options or road
// class, the cheapest comes first, and the best priority is the next one's.
TEST_F(PriorityFrontTest, EveryEntryComesOutByItsPriorityAlone)
{
    PriorityFront* front = Front(PriorityFrontFactory::WatchingTarget, {kStart.lX + 100000, kStart.lY});
    // With nothing queued the best priority is infinite, so no finite cost of a result lies above
    // it.
    EXPECT_EQ(front->BestPriority(), std::numeric_limits<double>::infinity());
    front->Add(Entry(4.0, 1, front));
    // The closed road is the cheapest and is added second, so neither its option nor the order of
    // adding may hold it back.
    front->Add(Entry(0.5, 2, front, 0, {PriorityFrontFactory::Closed}));
    front->Add(Entry(3.0, 3, front, 0, {PriorityFrontFactory::ConnectedToBackCompute}));
    front->Add(Entry(1.0, 4, front, uint16_t(5)));
    front->Add(Entry(2.0, 5, front));
    std::vector<double> taken;
    while (!front->IsEmpty())
    {
        // Read before the removal, as afterwards it speaks of the entry that follows.
        const double best = front->BestPriority();
        taken.push_back(front->RemoveFirstEntry()->GetNodePriority());
        EXPECT_EQ(taken.back(), best);
    }
    EXPECT_EQ(taken, (std::vector<double>{0.5, 1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(front->RemoveFirstEntry(), nullptr);
}

TEST_F(PriorityFrontTest, AFrontThatStopsApproachingTheTargetIsStuck)
{
    PriorityFront* front = Front(PriorityFrontFactory::WatchingTarget, {kStart.lX + 9000, kStart.lY});
    // The first take ends 4000 units from the target, the nearest so far. Takes at 10, which is
    // 8990 units away, bring no approach.
    front->Add(Entry(0, 5000, front));
    front->RemoveFirstEntry();
    // Starts at 1 and so makes one take fewer than kStuckTakes; the single take after the first
    // check completes the number. The front is emptied again after each add, so the entry taken is
    // the one just added.
    for (uint32_t i = 1; i < RouteCompute::TargetReachabilityDetector::kStuckTakes; ++i)
    {
        front->Add(Entry(0, 10, front));
        front->RemoveFirstEntry();
    }
    EXPECT_FALSE(front->IsTargetUnreachable());
    front->Add(Entry(0, 10, front));
    front->RemoveFirstEntry();
    EXPECT_TRUE(front->IsTargetUnreachable());
    // At 6000 the distance is 3000, less than the 4000 reached before, and this one approach
    // withdraws the verdict.
    front->Add(Entry(0, 6000, front));
    front->RemoveFirstEntry();
    EXPECT_FALSE(front->IsTargetUnreachable());
}

TEST_F(PriorityFrontTest, VisitsAreRecordedWhenTheSettingsAskForExtendedInformation)
{
    m_settings.m_GenerateExtendedInfo = true;
    PriorityFront* front = Front(PriorityFrontFactory::Plain, Library::LONGPOSITION::Invalid);
    front->TryUpdateNode(Entry(5, 10, front), Entry(0, 0, nullptr));
    // Dearer than the known 5 and without a predecessor: refused, yet still logged.
    front->TryUpdateNode(Entry(6, 10, front), nullptr);
    const auto info = front->GetExtendedInfo();
    ASSERT_NE(info, nullptr);
    const auto records = info->GetExtendedInfo(Library::LONGRECT::World, 5);
    // Both arrivals are on one element, so they share a record, with its log in the order they
    // came.
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records.front()->previousNodesLog.size(), 2u);
    EXPECT_TRUE(records.front()->previousNodesLog[0].wasSuccessful);
    EXPECT_EQ(records.front()->previousNodesLog[0].sourceElement, 1u);
    EXPECT_FALSE(records.front()->previousNodesLog[1].wasSuccessful);
    EXPECT_EQ(records.front()->previousNodesLog[1].sourceElement, Routing::RouteExtendedInfo::kNoSource);
    EXPECT_FALSE(records.front()->unpaved);  // an unset attribute set reads as paved
}
}  // namespace

/*
 * Checks a doubly linked list that hands out its nodes as handles: adding returns a node and
 * removal takes one. Most checks go through one helper that walks the links in both directions, so
 * a broken back link shows up even where the forward order is right. The remaining tests follow
 * node addresses to see that removed nodes are used again, and check that an emptied list can be
 * filled anew.
 */
#include "Root/Source/Containers/CList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using CNames = Root::CList<std::string>;

// The elements head to tail, checked against a walk tail to head.
std::vector<std::string> Elements(const CNames& list)
{
    std::vector<std::string> forward;
    for (CNames::CNode* node = list.GetHead(); node != nullptr; node = node->m_pNext)
    {
        forward.push_back(node->m_data);
    }
    std::vector<std::string> backward;
    for (CNames::CNode* node = list.GetTail(); node != nullptr; node = node->m_pPrev)
    {
        // Inserting at the front turns the backward walk round, so both vectors should read head
        // to tail.
        backward.insert(backward.begin(), node->m_data);
    }
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(static_cast<int>(forward.size()), list.GetCount());
    return forward;
}
}  // namespace

TEST(CList, AddsAtBothEnds)
{
    CNames list;
    list.AddTail("b");
    list.AddHead("a");
    list.AddTail("c");
    EXPECT_EQ(Elements(list), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CList, RemovesAnyNode)
{
    struct Case
    {
        int index;
        std::vector<std::string> left;
    };
    // Head, middle and tail are separate cases, as removing each one changes different links and
    // ends.
    const Case cases[] = {{0, {"b", "c"}}, {1, {"a", "c"}}, {2, {"a", "b"}}};
    for (const Case& removal : cases)
    {
        SCOPED_TRACE(removal.index);
        CNames list;
        // Braced initialisers run from left to right, so the index matches the position in the
        // list.
        std::vector<CNames::CNode*> nodes = {list.AddTail("a"), list.AddTail("b"), list.AddTail("c")};
        list.RemoveAt(nodes[removal.index]);
        EXPECT_EQ(Elements(list), removal.left);
    }
}

TEST(CList, RemovedNodesAreReused)
{
    CNames list(/*blockSize=*/4);
    std::set<CNames::CNode*> nodes;
    for (int i = 0; i < 8; ++i)
    {
        nodes.insert(list.AddTail("stop number " + std::to_string(i) + " on the line"));
    }
    for (int i = 0; i < 4; ++i)
    {
        list.RemoveAt(list.GetHead());
    }
    // Four nodes were freed, so four adds must get by without a new address. A fifth could need
    // fresh memory.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(nodes.count(list.AddHead("again")), 1u);
    }
    EXPECT_EQ(list.GetCount(), 8);
}

TEST(CList, EmptiedListStartsAfresh)
{
    CNames list;
    // Clearing a list that never held a node has to be harmless.
    list.RemoveAll();
    CNames::CNode* only = list.AddTail("only");
    // The single node is head and tail at once, so both ends must become null.
    list.RemoveAt(only);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);

    list.AddTail("a name too long to be stored in place");
    list.AddTail("another name too long to be stored in place");
    list.RemoveAll();
    EXPECT_EQ(Elements(list), std::vector<std::string>{});
    // The first add after emptying has to set the tail as well as the head; the backward walk in
    // the helper would come out empty otherwise.
    list.AddHead("z");
    EXPECT_EQ(Elements(list), std::vector<std::string>{"z"});
}

#pragma once

#include "Root/Source/Containers/Internal/CNodePool.h"

#include <memory>

namespace Root
{
// A doubly linked list whose nodes come from plex blocks; removed nodes wait on a free list, and the blocks
// are released together when the list becomes empty.
//
//   Root::CList<int, int> queue;
//   queue.AddTail(1);
//   queue.AddHead(0);
//   for (auto* node = queue.GetHead(); node != nullptr; node = node->m_pNext) ... node->m_data
//   queue.RemoveAt(queue.GetHead());
//
// Nodes of another list, or removed ones, are outside the contract.
template <class TYPE, class ARG_TYPE = const TYPE&> class CList
{
public:
    struct CNode
    {
        CNode() {}
        ~CNode() {}

        CNode* m_pNext;
        CNode* m_pPrev;
        // Alive only while the node is in the list.
        union
        {
            TYPE m_data;
        };
    };

    explicit CList(int blockSize = 10) : m_pool(blockSize) {}
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() { RemoveAll(); }

    CNode* GetHead() const { return m_pHead; }
    CNode* GetTail() const { return m_pTail; }
    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    CNode* AddHead(ARG_TYPE value) { return Link(NewNode(value), nullptr, m_pHead); }
    CNode* AddTail(ARG_TYPE value) { return Link(NewNode(value), m_pTail, nullptr); }

    void RemoveAt(CNode* node)
    {
        (node->m_pPrev != nullptr ? node->m_pPrev->m_pNext : m_pHead) = node->m_pNext;
        (node->m_pNext != nullptr ? node->m_pNext->m_pPrev : m_pTail) = node->m_pPrev;
        FreeNode(node);
    }

    void RemoveAll()
    {
        for (CNode* node = m_pHead; node != nullptr; node = node->m_pNext)
        {
            std::destroy_at(&node->m_data);
        }
        m_pHead = nullptr;
        m_pTail = nullptr;
        m_nCount = 0;
        m_pool.FreeAll();
    }

private:
    // Should the copy throw, the node is merely lost to the free list until the blocks are freed.
    CNode* NewNode(ARG_TYPE value)
    {
        CNode* node = m_pool.Take();
        std::construct_at(&node->m_data, value);
        return node;
    }

    CNode* Link(CNode* node, CNode* prev, CNode* next)
    {
        node->m_pPrev = prev;
        node->m_pNext = next;
        (prev != nullptr ? prev->m_pNext : m_pHead) = node;
        (next != nullptr ? next->m_pPrev : m_pTail) = node;
        ++m_nCount;
        return node;
    }

    void FreeNode(CNode* node)
    {
        std::destroy_at(&node->m_data);
        m_pool.Give(node);
        if (--m_nCount == 0)
        {
            RemoveAll();
        }
    }

    CNode* m_pHead = nullptr;
    CNode* m_pTail = nullptr;
    int m_nCount = 0;
    Internal::CNodePool<CNode> m_pool;
};
}  // namespace Root

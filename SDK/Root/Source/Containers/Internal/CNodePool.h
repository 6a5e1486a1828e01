#pragma once

#include "Root/Source/Containers/CPlex.h"

#include <new>

namespace Root::Internal
{
// The node supply of a node container: a free list over plex blocks. Nodes are carved a block at a time and
// handed back to the free list, never freed one by one; FreeAll releases every block at once.
//
// NODE starts with its link, m_pNext, which the free list borrows while the node is unused; its payload is
// constructed and destroyed by the container.
template <class NODE> class CNodePool
{
public:
    explicit CNodePool(int blockSize) : m_nBlockSize(blockSize < 1 ? 1 : blockSize) {}
    CNodePool(const CNodePool&) = delete;
    CNodePool& operator=(const CNodePool&) = delete;
    ~CNodePool() { FreeAll(); }

    // A node off the free list, its payload not constructed.
    NODE* Take()
    {
        if (m_pFreeList == nullptr)
        {
            Carve();
        }
        NODE* node = m_pFreeList;
        m_pFreeList = node->m_pNext;
        return node;
    }

    // Takes back a node whose payload is already destroyed.
    void Give(NODE* node)
    {
        node->m_pNext = m_pFreeList;
        m_pFreeList = node;
    }

    // Every node, used or not, is gone afterwards.
    void FreeAll()
    {
        m_pFreeList = nullptr;
        CPlex::FreeDataChain(m_pBlocks);
    }

private:
    // The block's nodes join the free list so that they are taken in address order.
    void Carve()
    {
        static_assert(alignof(NODE) <= alignof(CPlex), "plex storage is aligned as a pointer only");
        CPlex* block = CPlex::Create(m_pBlocks, static_cast<unsigned int>(m_nBlockSize), sizeof(NODE));
        if (block == nullptr)
        {
            throw std::bad_alloc();
        }
        NODE* nodes = static_cast<NODE*>(block->GetData());
        for (int i = m_nBlockSize - 1; i >= 0; --i)
        {
            Give(::new (&nodes[i]) NODE);
        }
    }

    NODE* m_pFreeList = nullptr;
    CPlex* m_pBlocks = nullptr;
    int m_nBlockSize;
};
}  // namespace Root::Internal

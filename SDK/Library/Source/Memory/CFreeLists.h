#pragma once

#include "Library/Source/Memory/CFreeListsBase.h"
#include "Root/Source/Containers/CArray.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace Library
{
// A pool of objects of one type, in blocks of 64: NewInstance constructs an object in a free slot, taken from the
// block that served last, else from any block with a free slot, else from a new block; FreeInstance destroys it
// and gives its slot back. Blocks live until FreeAll or the pool's end, so objects never move. Thread-safe.
//
//   Library::CFreeLists<CTexture>& pool = Library::CFreeLists<CTexture>::Shared();
//   CTexture* texture = pool.NewInstance(settings);
//   pool.FreeInstance(texture);
template <class T>
class CFreeLists : public CFreeListsBase
{
public:
    static constexpr int kElementsPerBlock = 64;

    CFreeLists() = default;
    CFreeLists(const CFreeLists&) = delete;
    CFreeLists& operator=(const CFreeLists&) = delete;
    // Objects still taken are not destroyed: their owners must have given them back.
    ~CFreeLists() override = default;

    // The process-wide pool of T, made on first use.
    static CFreeLists& Shared()
    {
        static CFreeLists s_pool;
        return s_pool;
    }

    template <class... Args>
    T* NewInstance(Args&&... args)
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        Block& block = BlockWithFreeSlot();
        const int slot = block.m_freeSlots.back();
        T* object = new (block.SlotAt(slot)) T(std::forward<Args>(args)...);
        block.m_freeSlots.pop_back();
        ++block.m_nAllocations;
        return object;
    }

    // Null is ignored; an object of another pool is refused without change.
    void FreeInstance(T* object)
    {
        if (object == nullptr)
            return;
        const std::lock_guard<std::mutex> lock(m_lock);
        for (const std::unique_ptr<Block>& block : m_blocks)
        {
            const int slot = block->SlotOf(object);
            if (slot < 0)
                continue;
            object->~T();
            block->m_freeSlots.push_back(slot);
            return;
        }
    }

    // Releases every block; objects still taken must not be used afterwards.
    void FreeAll()
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_blocks.clear();
        m_pLastUsed = nullptr;
    }

    void GetBlocksInfo(BlockInfoArray& blocks) const override
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        for (const std::unique_ptr<Block>& block : m_blocks)
        {
            const int index = blocks.GetSize();
            blocks.SetSize(index + 1);
            blocks[index] = {kElementsPerBlock, static_cast<int>(block->m_freeSlots.size()),
                             kElementsPerBlock * (GetElementSize() + static_cast<int>(sizeof(void*))),
                             block->m_nAllocations};
        }
    }
    int GetElementSize() const override { return static_cast<int>(sizeof(T)); }

private:
    struct Block
    {
        Block()
        {
            m_freeSlots.reserve(kElementsPerBlock);
            for (int slot = kElementsPerBlock - 1; slot >= 0; --slot)
                m_freeSlots.push_back(slot);
        }

        void* SlotAt(int slot) { return &m_storage[static_cast<size_t>(slot) * sizeof(T)]; }
        // -1 when object lies outside this block.
        int SlotOf(const T* object) const
        {
            const auto* byte = reinterpret_cast<const unsigned char*>(object);
            if (byte < m_storage.data() || byte >= m_storage.data() + m_storage.size())
                return -1;
            return static_cast<int>(static_cast<size_t>(byte - m_storage.data()) / sizeof(T));
        }

        alignas(T) std::array<unsigned char, sizeof(T) * kElementsPerBlock> m_storage;
        std::vector<int> m_freeSlots;  // the next slot to hand out last
        int m_nAllocations = 0;
    };

    Block& BlockWithFreeSlot()
    {
        if (m_pLastUsed == nullptr || m_pLastUsed->m_freeSlots.empty())
        {
            m_pLastUsed = nullptr;
            for (const std::unique_ptr<Block>& block : m_blocks)
            {
                if (!block->m_freeSlots.empty())
                {
                    m_pLastUsed = block.get();
                    break;
                }
            }
        }
        if (m_pLastUsed == nullptr)
        {
            if (m_blocks.size() == m_blocks.capacity())
                m_blocks.reserve(m_blocks.size() + kBlockGranularity);
            m_blocks.push_back(std::make_unique<Block>());
            m_pLastUsed = m_blocks.back().get();
        }
        return *m_pLastUsed;
    }

    static constexpr size_t kBlockGranularity = 10;

    mutable std::mutex m_lock;
    std::vector<std::unique_ptr<Block>> m_blocks;
    Block* m_pLastUsed = nullptr;
};
}  // namespace Library

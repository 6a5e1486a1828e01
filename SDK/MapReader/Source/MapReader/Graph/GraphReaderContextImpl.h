#pragma once

#include <units.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace MapReader
{
// Raised when the pools of a context are set up a second time.
class graph_memorypool_already_exist : public std::exception
{
};

// A pool of fixed-size nodes carved from blocks of one size; its blocks go back to the heap with it. Locked: the
// reads of one query may complete, and their results be released, on several threads. Shared: every node keeps
// its pool alive, since a read's last copy of a result may be released after the context that made it is gone.
class CNodePool : public std::enable_shared_from_this<CNodePool>
{
public:
    CNodePool(size_t nodeSize, size_t blockSize);
    ~CNodePool();
    CNodePool(const CNodePool&) = delete;
    CNodePool& operator=(const CNodePool&) = delete;

    size_t GetNodeSize() const;
    void* AllocateNode();
    void DeallocateNode(void* node);

private:
    class CImpl;
    std::unique_ptr<CImpl> m_pImpl;
};

// The state behind a graph reader context: no pools and an empty buffer until Setup, results kept out of the
// shared junction cache until SetUseCache lets them in.
class GraphReaderContextImpl
{
public:
    // Each pool's nodes hold one shared junction or element with its shared-pointer bookkeeping.
    void Setup(units::data::byte_t blockSize);
    void CheckState() const;

    CNodePool* GetAdjacentBufferPool() const { return m_pAdjacentBufferPool.get(); }
    CNodePool* GetGraphElementInfoPool() const { return m_pGraphElementInfoPool.get(); }
    // Lent to one read at a time, which grows it to twice the length it needs when it is shorter.
    std::vector<uint8_t>& GetBuffer() { return m_buffer; }
    bool UseCache() const { return m_bUseCache; }
    // Reads that use the cache take neither the pools nor the buffer: what they make outlives the context there.
    void SetUseCache(bool use) { m_bUseCache = use; }

private:
    // Declared so that the buffer goes first, then the element pool, then the junction pool.
    std::shared_ptr<CNodePool> m_pAdjacentBufferPool;
    std::shared_ptr<CNodePool> m_pGraphElementInfoPool;
    std::vector<uint8_t> m_buffer;
    bool m_bUseCache = false;
};
}  // namespace MapReader

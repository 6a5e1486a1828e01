#include "MapReader/Source/MapReader/Graph/GraphReaderContext.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"
#include "MapReader/Source/MapReader/Graph/GraphReaderContextImpl.h"
#include "MapReader/Source/MapReader/Graph/Internal/SharedNodeSize.h"

#include <foonathan/memory/memory_stack.hpp>
#include <foonathan/memory/virtual_memory.hpp>

#include <algorithm>
#include <cstddef>
#include <mutex>

namespace MapReader
{
// Nodes come from the block in order and freed ones are kept for reuse, so a block costs only the pages its nodes
// touch: a pool that threads its free list through a whole new block writes every page of it, which for a short
// route search cost more than the search. The blocks are pages mapped for the pool alone, not the heap's: every
// route search sets up its pools, and blocks of megabytes taken from the heap and freed again and again raise the C
// library's size for mapping a block apart, so that later ones are carved from its arenas and leave them
// fragmented: the resident memory of a long navigation grew with its recomputes.
class CNodePool::CImpl
{
public:
    CImpl(size_t nodeSize, size_t blockSize)
        : m_nNodeSize(RoundUp(std::max(nodeSize, sizeof(FreeNode)), alignof(std::max_align_t))), m_stack(blockSize)
    {
    }

    void* Allocate()
    {
        const std::lock_guard lock(m_mutex);
        if (m_pFree == nullptr)
            return m_stack.allocate(m_nNodeSize, alignof(std::max_align_t));
        FreeNode* node = m_pFree;
        m_pFree = node->pNext;
        return node;
    }
    void Deallocate(void* memory)
    {
        const std::lock_guard lock(m_mutex);
        m_pFree = ::new (memory) FreeNode{m_pFree};
    }

    const size_t m_nNodeSize;

private:
    struct FreeNode
    {
        FreeNode* pNext;
    };
    static size_t RoundUp(size_t size, size_t alignment) { return (size + alignment - 1) / alignment * alignment; }

    std::mutex m_mutex;
    foonathan::memory::memory_stack<foonathan::memory::virtual_memory_allocator> m_stack;
    FreeNode* m_pFree = nullptr;
};

CNodePool::CNodePool(size_t nodeSize, size_t blockSize) : m_pImpl(std::make_unique<CImpl>(nodeSize, blockSize)) {}
CNodePool::~CNodePool() = default;

size_t CNodePool::GetNodeSize() const
{
    return m_pImpl->m_nNodeSize;
}

void* CNodePool::AllocateNode()
{
    return m_pImpl->Allocate();
}

void CNodePool::DeallocateNode(void* node)
{
    m_pImpl->Deallocate(node);
}

void GraphReaderContextImpl::Setup(units::data::byte_t blockSize)
{
    CheckState();
    const auto bytes = static_cast<size_t>(blockSize.value());
    m_pAdjacentBufferPool = std::make_shared<CNodePool>(Detail::SharedNodeSize<CAdjacentBuffer>(), bytes);
    m_pGraphElementInfoPool = std::make_shared<CNodePool>(Detail::SharedNodeSize<GraphElementInfo>(), bytes);
}

void GraphReaderContextImpl::CheckState() const
{
    if (m_pAdjacentBufferPool || m_pGraphElementInfoPool)
        throw graph_memorypool_already_exist();
}

GraphReaderContext::GraphReaderContext(std::unique_ptr<GraphReaderContextImpl>&& impl) : m_pImpl(std::move(impl)) {}
GraphReaderContext::GraphReaderContext(GraphReaderContext&& other) noexcept = default;
GraphReaderContext& GraphReaderContext::operator=(GraphReaderContext&& other) noexcept = default;
GraphReaderContext::~GraphReaderContext() = default;

void GraphReaderContext::CheckState() const
{
    if (!m_pImpl)
        throw missing_graphreader_context_pimpl();
}

void GraphReaderContext::PimplSetupCaller(units::data::byte_t blockSize)
{
    CheckState();
    m_pImpl->Setup(blockSize);
}
}  // namespace MapReader

#include "MapReader/Source/MapReader/Graph/GraphReaderContext.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"
#include "MapReader/Source/MapReader/Graph/GraphReaderContextImpl.h"
#include "MapReader/Source/MapReader/Graph/Internal/SharedNodeSize.h"

#include <foonathan/memory/heap_allocator.hpp>
#include <foonathan/memory/memory_pool.hpp>

#include <mutex>

namespace MapReader
{
class CNodePool::CImpl
{
public:
    CImpl(size_t nodeSize, size_t blockSize) : m_pool(nodeSize, blockSize) {}

    std::mutex m_mutex;
    foonathan::memory::memory_pool<foonathan::memory::node_pool, foonathan::memory::heap_allocator> m_pool;
};

CNodePool::CNodePool(size_t nodeSize, size_t blockSize) : m_pImpl(std::make_unique<CImpl>(nodeSize, blockSize)) {}
CNodePool::~CNodePool() = default;

size_t CNodePool::GetNodeSize() const
{
    return m_pImpl->m_pool.node_size();
}

void* CNodePool::AllocateNode()
{
    const std::lock_guard lock(m_pImpl->m_mutex);
    return m_pImpl->m_pool.allocate_node();
}

void CNodePool::DeallocateNode(void* node)
{
    const std::lock_guard lock(m_pImpl->m_mutex);
    m_pImpl->m_pool.deallocate_node(node);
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

#include "Root/Source/Containers/CPlex.h"

#include "PAL/System/CLowMem.h"

#include <cstdint>
#include <new>

namespace Root
{
CPlex* CPlex::Create(CPlex*& head, unsigned int count, unsigned int elementSize)
{
    // Block sizes are 32-bit in the platform allocator.
    const uint64_t size = uint64_t{count} * elementSize + sizeof(CPlex);
    if (size >= (uint64_t{1} << 32))
    {
        return nullptr;
    }
    void* memory = CLowMem::MemMalloc(static_cast<size_t>(size));
    if (memory == nullptr)
    {
        return nullptr;
    }
    CPlex* block = static_cast<CPlex*>(memory);
    block->m_pNext = head;
    head = block;
    return block;
}

void CPlex::FreeDataChain(CPlex*& head)
{
    CPlex* block = head;
    while (block != nullptr)
    {
        CPlex* next = block->m_pNext;
        CLowMem::MemFree(block);
        block = next;
    }
    head = nullptr;
}
}  // namespace Root

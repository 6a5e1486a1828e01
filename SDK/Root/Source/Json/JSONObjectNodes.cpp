#include "Root/Source/Json/Internal/JsonNodeBlock.h"

#include <sanitizer/asan_interface.h>

#include <new>

// The heap blocks of the nodes a document is read into.
namespace Root
{
JSONObject::TNodeBlock* JSONObject::TNodeBlock::Create(size_t count)
{
    static_assert(sizeof(TNodeBlock) % alignof(JSONObject) == 0, "the slots follow the count");
    void* memory = ::operator new(sizeof(TNodeBlock) + count * sizeof(JSONObject));
    auto* block = new (memory) TNodeBlock{1};
    // Slots are not to be read before a node is built in them, nor after it is given back.
    ASAN_POISON_MEMORY_REGION(block + 1, count * sizeof(JSONObject));
    return block;
}

void* JSONObject::TNodeBlock::Take(size_t index)
{
    ++m_nHolders;
    JSONObject* slot = reinterpret_cast<JSONObject*>(this + 1) + index;
    ASAN_UNPOISON_MEMORY_REGION(slot, sizeof *slot);
    return slot;
}

void JSONObject::TNodeBlock::Release()
{
    if (--m_nHolders == 0)
    {
        ::operator delete(this);
    }
}

void JSONObject::TNodeDeleter::operator()(JSONObject* node) const
{
    TNodeBlock* const block = node->m_pBlock;
    if (block == nullptr)
    {
        delete node;
        return;
    }
    node->~JSONObject();
    ASAN_POISON_MEMORY_REGION(node, sizeof *node);
    block->Release();
}
}  // namespace Root

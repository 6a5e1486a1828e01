#include "Root/Source/Json/Internal/JsonNodeBlock.h"

#include <sanitizer/asan_interface.h>

#include <new>

// The heap blocks of the nodes a document is read into.
namespace Root
{
JSONObject::TNodeBlock* JSONObject::TNodeBlock::Create(size_t size)
{
    static_assert(sizeof(TNodeBlock) % kAlignment == 0, "the room follows the count");
    void* memory = ::operator new(sizeof(TNodeBlock) + size);
    auto* block = new (memory) TNodeBlock{1};
    // The room is not to be read before something is built in it, nor after that is given back.
    ASAN_POISON_MEMORY_REGION(block + 1, size);
    return block;
}

void* JSONObject::TNodeBlock::Take(size_t offset, size_t size)
{
    ++m_nHolders;
    unsigned char* room = reinterpret_cast<unsigned char*>(this + 1) + offset;
    ASAN_UNPOISON_MEMORY_REGION(room, size);
    return room;
}

void JSONObject::TNodeBlock::Release()
{
    if (--m_nHolders == 0)
    {
        ::operator delete(this);
    }
}

template <typename T> void JSONObject::TBlockDeleter<T>::operator()(T* item) const
{
    TNodeBlock* const block = item->m_pBlock;
    if (block == nullptr)
    {
        delete item;
        return;
    }
    item->~T();
    ASAN_POISON_MEMORY_REGION(item, sizeof *item);
    block->Release();
}

template struct JSONObject::TBlockDeleter<JSONObject>;
template struct JSONObject::TBlockDeleter<JSONObject::TBranch>;
}  // namespace Root

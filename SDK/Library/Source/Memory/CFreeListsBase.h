#pragma once

#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>

namespace Root
{
template <class TYPE, class ARG_TYPE> class CArray;
}  // namespace Root

namespace Library
{
// One memory block of a free list.
struct TBlockInfo
{
    int32_t m_nElements;
    int32_t m_nFreeElements;
    int32_t m_nBufferBytes;
    int32_t m_nAllocations;
};

// Base of the free-list allocators (one singleton per element type) and the registry of all of them, for the
// developer reports of their memory use. Each derived class registers its shared instance as the reflection
// entry's static instance, which is how the registry finds it.
//
//   Root::CDebug::ms_bMorvaDebug = Library::CFreeListsBase::ms_bDebugging = true;
//   Library::CFreeListsBase::PrintSingletonsInfo();
class CFreeListsBase : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CFreeListsBase)

public:
    using BlockInfoArray = Root::CArray<TBlockInfo, const TBlockInfo&>;
    using ListArray = Root::CArray<CFreeListsBase*, CFreeListsBase* const&>;

    // Appends one record per block.
    virtual void GetBlocksInfo(BlockInfoArray& blocks) const = 0;
    virtual int GetElementSize() const = 0;

    // Filled from the reflection registry on the first call that finds it empty: the static instance of every
    // class derived from this one, null where a class has none.
    static ListArray& GetSingletons();
    // Adds the list's sums to the five numbers (they are not reset); blockSize is raised to the largest block.
    // A null list adds nothing.
    static void GetFreeListsInfo(const CFreeListsBase* list, int& total, int& free, int& bytes, int& blockSize,
                                 int& allocations);
    // Both print only while Root::CDebug::ms_bMorvaDebug and ms_bDebugging are set.
    static void PrintInfo(const CFreeListsBase* list);
    static void PrintSingletonsInfo();

private:
    static ListArray ms_arrFreeListsInstances;
};
}  // namespace Library

#include "Library/Source/Memory/CFreeListsBase.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Containers/CArray.h"
#include "Root/Source/Debug/CDebug.h"

#include <algorithm>
#include <mutex>

namespace Library
{
namespace
{
struct TListSums
{
    int total = 0;
    int free = 0;
    int bytes = 0;
    int blockSize = 0;
    int allocations = 0;
};

TListSums SumsOf(const CFreeListsBase* list)
{
    TListSums sums;
    CFreeListsBase::GetFreeListsInfo(list, sums.total, sums.free, sums.bytes, sums.blockSize, sums.allocations);
    return sums;
}

bool ReportsEnabled()
{
    return Root::CDebug::ms_bMorvaDebug && CFreeListsBase::ms_bDebugging;
}

const char* ClassNameOf(const CFreeListsBase* list)
{
    return list->GetClassInfo()->GetClassName().GetBuffer();
}
}  // namespace

CFreeListsBase::ListArray CFreeListsBase::ms_arrFreeListsInstances;

CFreeListsBase::ListArray& CFreeListsBase::GetSingletons()
{
    // Filled once; afterwards only read.
    static std::mutex s_fillLock;
    const std::lock_guard<std::mutex> lock(s_fillLock);
    if (ms_arrFreeListsInstances.GetSize() != 0)
        return ms_arrFreeListsInstances;
    Root::CArray<const Root::CClassInfo*, const Root::CClassInfo*> classes;
    Root::CRTTI::GetChildren(classes, &m_ClassInfo, /*directOnly=*/false);
    ms_arrFreeListsInstances.SetSize(classes.GetSize());
    for (int i = 0; i < classes.GetSize(); ++i)
        ms_arrFreeListsInstances[i] = dynamic_cast<CFreeListsBase*>(classes[i]->GetStaticInstance());
    return ms_arrFreeListsInstances;
}

void CFreeListsBase::GetFreeListsInfo(const CFreeListsBase* list, int& total, int& free, int& bytes, int& blockSize,
                                      int& allocations)
{
    if (list == nullptr)
        return;
    // A fresh array per call: reports may come from more than one thread.
    BlockInfoArray blocks;
    list->GetBlocksInfo(blocks);
    for (int i = 0; i < blocks.GetSize(); ++i)
    {
        const TBlockInfo& block = blocks[i];
        total += block.m_nElements;
        free += block.m_nFreeElements;
        bytes += block.m_nBufferBytes;
        allocations += block.m_nAllocations;
        blockSize = std::max(blockSize, block.m_nElements);
    }
}

void CFreeListsBase::PrintInfo(const CFreeListsBase* list)
{
    if (!ReportsEnabled() || list == nullptr)
        return;
    const TListSums sums = SumsOf(list);
    Root::CDebug::OutputPrint("FreeLists instance info:\r\n%s(%d): Block size: %d, Total: %d, Free: %d, Buffers size: "
                              "%d kB, Allocations: %d\r\n",
                              ClassNameOf(list), list->GetElementSize(), sums.blockSize, sums.total, sums.free,
                              sums.bytes / 1024, sums.allocations);
}

void CFreeListsBase::PrintSingletonsInfo()
{
    const ListArray& lists = GetSingletons();
    if (lists.GetSize() == 0 || !ReportsEnabled())
        return;
    Root::CDebug::OutputPrint("FreeLists singletons info:\r\n");
    for (int i = 0; i < lists.GetSize(); ++i)
    {
        // Classes without a shared instance have no entry to report.
        const CFreeListsBase* list = lists[i];
        if (list == nullptr)
            continue;
        const TListSums sums = SumsOf(list);
        Root::CDebug::OutputPrint("%s(size: %d, total allocs: %d): Block size: %d, Total: %d, Free: %d, Buffers size: "
                                  "%d kB\r\n",
                                  ClassNameOf(list), list->GetElementSize(), sums.allocations, sums.blockSize,
                                  sums.total, sums.free, sums.bytes / 1024);
    }
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CFreeListsBase, Root::CBaseObject)
END_REGISTER_CLASS()

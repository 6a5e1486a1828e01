/*
 * Caches resources by key: a holder is filled by its loader or with a ready-made resource, and
 * emptied again by eviction. A synchronous load attaches its resource at once, while a background
 * load leaves its result in m_arrLoaded until Sync attaches it. Meanwhile a second handle in
 * m_mapPending keeps the holder. Attaching books the sizes, which can start a limit check and so
 * evict other holders. The maps, counters and generation are used without a lock on the manager's
 * thread; m_mutex covers only the finished results and the number of tasks in flight.
 */
#pragma once

// The member definitions of CResourceManager, included at the end of ResourceManager.h (which, included here first,
// is whole when they follow).

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"
#include "Root/Source/Base/CClassInfo.h"

#include <algorithm>
#include <climits>
#include <string>

namespace Library
{
template <class KEY, class RESOURCE> CResourceManager<KEY, RESOURCE>::~CResourceManager()
{
    UnregisterManager();
    {
        std::unique_lock lock(m_mutex);
        // Tasks keep a plain pointer to the manager and call it from their destructors, so nothing
        // may be torn down before the last one is gone.
        m_cvTasksEnded.wait(lock, [this] { return m_nTasksInFlight == 0; });
        m_arrLoaded.clear();
    }
    // The pending map's handles have to go first: ClearHolder removes an entry only when the
    // holder map has the sole reference.
    ClearPendingObjects();
    ClearAllHolders();
    // Holders still referenced elsewhere outlive the manager: they lose it, and yield nothing from now on.
    for (auto& entry : m_mapHolders)
    {
        entry.m_value.GetHolder()->m_pManager = nullptr;
    }
    m_mapHolders.RemoveAll(/*freeMemory=*/true);
}

template <class KEY, class RESOURCE>
ResPtr<RESOURCE> CResourceManager<KEY, RESOURCE>::Add(CResourceLoader<KEY>* loader, bool bLoad, bool bSync)
{
    // Owns the loader from the start, so it is freed on every path that does not pass it to a new
    // holder.
    std::unique_ptr<CResourceLoader<KEY>> owned(loader);
    unsigned int bucket = 0;
    if (typename HolderMap::CAssoc* found = m_mapHolders.GetAssocAt(owned->m_Key, bucket))
    {
        Handle result = found->m_value;
        CResourceHolder* holder = result.GetHolder();
        // The key already has a holder, so the new loader is dropped; before that it gets a chance
        // to react to the loader that stays.
        owned->OnRedundant(holder->GetLoader());
        owned.reset();
        holder->SetTimeStamp();
        if (bLoad && holder->m_pResource == nullptr)
        {
            LoadResource(holder, bSync);
        }
        return result;
    }
    // The key is copied because it lives in the loader, which owned gives up in the NewHolder
    // call.
    const KEY key = owned->m_Key;
    const CResourceHolder::EType type = owned->GetType();
    CResourceHolder* holder = NewHolder(type, owned.release(), nullptr);
    Handle result(holder);
    holder->SetTimeStamp();
    holder->m_posHolder = m_mapHolders.SetAtAssoc(key, result);
    if (bLoad)
    {
        LoadResource(holder, bSync);
    }
    return result;
}

template <class KEY, class RESOURCE>
CResourceHolder* CResourceManager<KEY, RESOURCE>::AddManual(const KEY& key, CResource* resource, bool bUpdateSizes)
{
    // Takes the resource at once: if the key's holder already has one, the early return below
    // destroys the one passed in.
    std::unique_ptr<CResource> owned(resource);
    unsigned int bucket = 0;
    CResourceHolder* holder = nullptr;
    if (typename HolderMap::CAssoc* found = m_mapHolders.GetAssocAt(key, bucket))
    {
        holder = found->m_value.GetHolder();
        if (holder->m_pResource != nullptr)
        {
            holder->SetTimeStamp();
            return holder;
        }
    }
    else
    {
        // A manual holder has no loader, so LoadResource does nothing for it once its resource is
        // unloaded.
        holder = NewHolder(CResourceHolder::HtManual, nullptr, nullptr);
        holder->m_posHolder = m_mapHolders.SetAtAssoc(key, Handle(holder));
    }
    holder->SetTimeStamp();
    if (owned)
    {
        ++m_nResources;
        holder->m_pResource = owned.release();
        holder->m_pResource->SetResourceHolder(holder);
    }
    // Without this the resource's bytes stay out of the totals, and out of the limit checks, until
    // UpdateSizes is called for the holder.
    if (bUpdateSizes)
    {
        UpdateSizes(holder);
    }
    return holder;
}

// A pure lookup: it neither starts a load nor renews the time stamp that protects a holder from
// eviction.
template <class KEY, class RESOURCE> ResPtr<RESOURCE> CResourceManager<KEY, RESOURCE>::Find(const KEY& key) const
{
    unsigned int bucket = 0;
    const typename HolderMap::CAssoc* found = m_mapHolders.GetAssocAt(key, bucket);
    return found != nullptr ? found->m_value : Handle();
}

// The handle copied into m_mapPending counts as a reference, so ClearHolder cannot remove the
// entry while the load is pending. Sync finds the holder again through this map by key.
template <class KEY, class RESOURCE> void CResourceManager<KEY, RESOURCE>::SetAsPending(POSITION position)
{
    typename HolderMap::CAssoc* entry = Entry(position);
    m_mapPending.SetAtAssoc(entry->m_key, entry->m_value);
    entry->m_value.GetHolder()->m_bPending = true;
}

template <class KEY, class RESOURCE>
void CResourceManager<KEY, RESOURCE>::GetHashTableStats(int& size, int& count, int& minChain, int& maxChain,
                                                         int& empty)
{
    size = count = minChain = maxChain = empty = 0;
    if (!Root::CDebug::ms_bMorvaDebug || m_mapHolders.IsEmpty())
    {
        return;
    }
    // Counts entries per bucket. With 17 buckets and three entries in buckets 2, 2 and 5, the
    // result is size 17, count 3, empty 15, maxChain 2 and minChain 0.
    std::vector<int> chains(m_nBucketCount, 0);
    for (const auto& entry : m_mapHolders)
    {
        ++chains[entry.m_nBucket];
    }
    size = static_cast<int>(m_nBucketCount);
    count = m_mapHolders.GetCount();
    empty = static_cast<int>(std::count(chains.begin(), chains.end(), 0));
    maxChain = *std::max_element(chains.begin(), chains.end());
    minChain = *std::min_element(chains.begin(), chains.end());
}

template <class KEY, class RESOURCE> int32_t CResourceManager<KEY, RESOURCE>::Sync()
{
    std::vector<Result> results;
    {
        std::lock_guard lock(m_mutex);
        // Swapping the list out keeps the lock short: workers can deliver further results while
        // these are attached, and those wait for the next call.
        results.swap(m_arrLoaded);
    }
    for (Result& result : results)
    {
        unsigned int bucket = 0;
        typename HolderMap::CAssoc* pending = m_mapPending.GetAssocAt(result.m_Key, bucket);
        // Queued before ClearPendingObjects: the holder may be gone or loading anew.
        if (result.m_nGeneration != m_nGeneration || pending == nullptr)
        {
            continue;
        }
        CResourceHolder* holder = pending->m_value.GetHolder();
        holder->SetTimeStamp();
        holder->m_bPending = false;
        // Loaded synchronously meanwhile, or given another loader: the late result is not this holder's any more.
        if (holder->m_pResource != nullptr || holder->m_pLoader != result.m_pLoader)
        {
            ++m_nRefusedResources;
        }
        else if (result.m_pResource)
        {
            ++m_nLoadedAsynchronously;
            AttachResource(holder, result.m_pResource.release());
        }
        // Removed last, since the pending handle may be the one that keeps the holder alive during
        // the steps above.
        m_mapPending.RemoveAssoc(pending);
    }
    // Counts every result taken from the list, including those skipped or refused.
    return static_cast<int32_t>(results.size());
}

template <class KEY, class RESOURCE> void CResourceManager<KEY, RESOURCE>::ClearPendingObjects()
{
    // Results still on their way carry the old number, say 4 against 5 now, and Sync skips them.
    // Even if the same key is queued again, an old result cannot pass for the new load.
    ++m_nGeneration;
    for (auto& entry : m_mapPending)
    {
        entry.m_value.GetHolder()->m_bPending = false;
    }
    m_mapPending.RemoveAll(/*freeMemory=*/true);
    std::lock_guard lock(m_mutex);
    m_arrLoaded.clear();
}

template <class KEY, class RESOURCE> void CResourceManager<KEY, RESOURCE>::UpdateSizes(CResourceHolder* holder)
{
    // Puts the previous holder back on every way out, so a nested call through eviction does not
    // remove the outer holder's protection. AppendDeletableHolders passes over m_pUpdatingHolder,
    // which keeps a limit check from evicting the resource just measured.
    struct CRestore
    {
        CResourceHolder*& m_pSlot;
        CResourceHolder* m_pSaved;
        ~CRestore() { m_pSlot = m_pSaved; }
    } restore{m_pUpdatingHolder, m_pUpdatingHolder};
    m_pUpdatingHolder = holder;

    int32_t delta[CResource::kTargetCount] = {0, 0};
    for (int target = 0; target < CResource::kTargetCount; ++target)
    {
        const int32_t now = holder->GetSize(static_cast<CResource::EMemTarget>(target));
        // Only the change is booked: a holder that grows from 100 to 160 bytes adds 60 to the
        // manager and, unless it stands alone, to the shared totals.
        delta[target] = now - holder->m_Sizes.m_nSizes[target];
        holder->m_Sizes.m_nSizes[target] = now;
        m_Sizes.m_nSizes[target] += delta[target];
        if (!IsStandAlone())
        {
            ms_TotalSizes.m_nSizes[target] += delta[target];
        }
    }
    // Limits are checked in a second pass, after both targets are booked, because eviction
    // subtracts from the same totals.
    for (int target = 0; target < CResource::kTargetCount; ++target)
    {
        if (delta[target] == 0)
        {
            continue;
        }
        if (IsStandAlone())
        {
            CheckLimits(static_cast<CResource::EMemTarget>(target));
        }
        else
        {
            CGlobalManager::ref().CheckLimits(static_cast<CResource::EMemTarget>(target));
        }
    }
}

template <class KEY, class RESOURCE>
void CResourceManager<KEY, RESOURCE>::LoadResource(CResourceHolder* holder, bool bSync)
{
    struct CMemoryScope
    {
        CMemoryScope() { CLowMem::MemStatStart(kName); }
        ~CMemoryScope() { CLowMem::MemStatEnd(kName); }
        const char* const kName = "CResourceManager<KEY, RESOURCE>::LoadResource()";
    } scope;

    // A pending holder is not queued twice, but a synchronous request still loads it now; Sync
    // then refuses the late background result.
    if (!holder->m_pLoader || holder->m_pResource != nullptr || holder->m_bFailed || (holder->m_bPending && !bSync))
    {
        return;
    }
    if (bSync || m_pThreadPool == nullptr)
    {
        CResource* resource = holder->m_pLoader->Load();
        // Only a failure the loader calls final is remembered and blocks later requests;
        // DestroyResource lifts the block.
        holder->m_bFailed = resource == nullptr && holder->m_pLoader->IsFailureFinal();
        if (resource != nullptr)
        {
            ++m_nLoadedSynchronously;
            if (CLowThread::ThreadIsMain())
            {
                ++m_nLoadedInMainThread;
            }
            AttachResource(holder, resource);
        }
        return;
    }
    // The extra reference makes ClearHolder keep the map entry, so m_posHolder stays valid until
    // this call ends.
    const Handle keep = Entry(holder->m_posHolder)->m_value;
    try
    {
        m_pThreadPool->Post(std::make_shared<Task>(this, Entry(holder->m_posHolder)->m_key, holder->m_pLoader,
                                                   m_nGeneration));
        // Marking after the post is early enough even if the task has already finished, because
        // its result waits for Sync on this thread. If Post throws, the holder is never marked.
        SetAsPending(holder->m_posHolder);
    }
    catch (const std::exception&)
    {
        // Not queued: the holder stays unloaded until the next request.
    }
}

template <class KEY, class RESOURCE>
void CResourceManager<KEY, RESOURCE>::AppendDeletableHolders(std::vector<CResourceHolder*>& holders,
                                                              CResource::EMemTarget target)
{
    const uint32_t frame = GetCurrentFrame();
    for (const auto& entry : m_mapHolders)
    {
        CResourceHolder* holder = entry.m_value.GetHolder();
        // Skips holders whose bytes all lie in another target; one with no bytes at all remains a
        // candidate. MtAll is tested first, so it is never used as an index.
        if (target != CResource::MtAll && holder->m_Sizes.m_nSizes[target] == 0 && holder->m_Sizes.AnySize())
        {
            continue;
        }
        if (holder == m_pUpdatingHolder || holder->m_bPending)
        {
            continue;
        }
        // Never what is drawn in this frame or was in the last.
        if (!IsStandAlone() && holder->m_dwTimeStamp + 1 >= frame)
        {
            continue;
        }
        holders.push_back(holder);
    }
}

// The resource is destroyed in any case, but the entry goes only if the map has the last
// reference. False means that the holder stays, empty, for whoever still refers to it.
template <class KEY, class RESOURCE> bool CResourceManager<KEY, RESOURCE>::ClearHolder(POSITION position)
{
    typename HolderMap::CAssoc* entry = Entry(position);
    CResourceHolder* holder = entry->m_value.GetHolder();
    DestroyResource(holder);
    const uint32_t references = entry->m_value.GetRefCount();
    if (holder->m_eType == CResourceHolder::HtManual && references != 1)
    {
        MORVA_LOG(Warn) << "CResourceManager<KEY, RESOURCE>::ClearHolder(POSITION posHolder) - manual holders ref "
                           "count should be always 1";
    }
    if (references != 1)
    {
        return false;
    }
    m_mapHolders.RemoveAssoc(entry);
    return true;
}

template <class KEY, class RESOURCE> void CResourceManager<KEY, RESOURCE>::PrintHolderStats(bool bSortByTime) const
{
    if (!Root::CDebug::ms_bMorvaDebug)
    {
        return;
    }
    std::vector<const typename HolderMap::CAssoc*> entries;
    for (const auto& entry : m_mapHolders)
    {
        entries.push_back(&entry);
    }
    if (bSortByTime)
    {
        // Sorts pointers to the entries, so the map itself keeps its order.
        std::sort(entries.begin(), entries.end(), [](const auto* first, const auto* second)
                  { return CompareHolderTime(first->m_value.GetHolder(), second->m_value.GetHolder()); });
    }
    MORVA_LOG(Info).Format("---- %s stats (%d/%d, refused %d) ----\r\n", GetClassInfo()->GetClassName(),
                           m_mapHolders.GetCount(), m_nResources, m_nRefusedResources);
    int index = 0;
    for (const auto* entry : entries)
    {
        const CResourceHolder* holder = entry->m_value.GetHolder();
        const std::string sizes = std::to_string(holder->m_Sizes.m_nSizes[0]) + "/" +
                                  std::to_string(holder->m_Sizes.m_nSizes[1]);
        MORVA_LOG(Info).Format("Holder(%d): refs: %d, time stamp: %d, sizes: %s, %s\r\n", index++,
                               entry->m_value.GetRefCount(), holder->m_dwTimeStamp, sizes.c_str(),
                               holder->GetInfoStr());
    }
}

// Takes over the loader and the resource. The caller must still file the holder in m_mapHolders
// and set m_posHolder, which loading relies on.
template <class KEY, class RESOURCE>
CResourceHolder* CResourceManager<KEY, RESOURCE>::NewHolder(CResourceHolder::EType type, CResourceLoaderBase* loader,
                                                           CResource* resource)
{
    auto* holder = new CResourceHolder();
    holder->m_pManager = this;
    holder->m_eType = type;
    holder->m_pLoader.reset(loader);
    holder->m_pResource = resource;
    return holder;
}

// Takes ownership of the resource. UpdateSizes comes last because it may evict other holders, and
// by then this one has to be fully set up.
template <class KEY, class RESOURCE>
void CResourceManager<KEY, RESOURCE>::AttachResource(CResourceHolder* holder, CResource* resource)
{
    ++m_nResources;
    holder->m_pResource = resource;
    resource->SetResourceHolder(holder);
    UpdateSizes(holder);
}

template <class KEY, class RESOURCE> void CResourceManager<KEY, RESOURCE>::DestroyResource(CResourceHolder* holder)
{
    // Unloading is what a change of the skin or the resources asks: a failed load is tried again.
    holder->m_bFailed = false;
    if (holder->m_pResource == nullptr)
    {
        return;
    }
    // The pointer is cleared before the destructor runs, so the holder never shows a resource that
    // is being destroyed.
    delete std::exchange(holder->m_pResource, nullptr);
    holder->PostDelete();
    // Subtracts the sizes booked last, as the resource can no longer be measured. Zeroing them
    // afterwards makes the next load book its full size.
    m_Sizes -= holder->m_Sizes;
    if (!IsStandAlone())
    {
        ms_TotalSizes -= holder->m_Sizes;
    }
    holder->m_Sizes = TResourceSizes();
    --m_nResources;
}

// Called from the task's constructor, so a task is counted before the pool gets it.
template <class KEY, class RESOURCE> void CResourceManager<KEY, RESOURCE>::TaskStarted()
{
    std::lock_guard lock(m_mutex);
    ++m_nTasksInFlight;
}

template <class KEY, class RESOURCE> void CResourceManager<KEY, RESOURCE>::TaskFinished(Result result)
{
    std::lock_guard lock(m_mutex);
    m_arrLoaded.push_back(std::move(result));
}

template <class KEY, class RESOURCE> void CResourceManager<KEY, RESOURCE>::TaskEnded()
{
    std::lock_guard lock(m_mutex);
    --m_nTasksInFlight;
    // Notifies under the lock: the destructor cannot see the count reach 0 and destroy the
    // condition variable while this call is still using it.
    m_cvTasksEnded.notify_all();
}
}  // namespace Library

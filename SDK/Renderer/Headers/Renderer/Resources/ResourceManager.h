#pragma once

#include "Renderer/Headers/Renderer/Resources/Internal/ResourceTask.h"
#include "Renderer/Source/Resources/CGlobalManager.h"
#include "Renderer/Source/Resources/CResourceLoader.h"
#include "Renderer/Source/Resources/CResourceManagers.h"
#include "Renderer/Source/Resources/HolderQueries.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Threading/ILockableThreadPool.h"
#include "PAL/System/CLowMem.h"
#include "PAL/System/CLowThread.h"
#include "Root/Source/Containers/CMap.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace Library
{
// The keyed cache behind every kind of resource: one holder per key, made from a loader, loaded synchronously on
// the calling thread or as a task on the manager's worker pool (handed over by Sync on the engine thread), the bytes
// of every resource booked per memory target, and holders cleared by age, by target, when unreferenced or when a
// memory limit is exceeded.
//
//   class CFontManager : public Library::CResourceManager<Library::CFontKey, Library::CFont> { ... };
//   Library::ResPtr<Library::CFont> font = fonts.Add(new CFontLoader(key), /*bLoad=*/true, /*bSync=*/true);
//
// Everything but the load tasks runs on the thread that made the manager (the engine thread for the managers of the
// global manager). A task owns its loader together with the holder, so a holder dropped while its load runs leaves
// the loader alive until the task ends; results carry the generation of the pending loads, which
// ClearPendingObjects ends; the destructor waits for the tasks still queued or running.
template <class KEY, class RESOURCE> class CResourceManager : public CResourceManagers
{
public:
    using Handle = ResPtr<RESOURCE>;
    using HolderMap = Root::CMap<KEY, const KEY&, Handle, const Handle&>;

    // A hash table of bucketCount buckets whose nodes come in blocks of blockSize; every load synchronous.
    explicit CResourceManager(unsigned int bucketCount = 17, int blockSize = 10)
        : CResourceManager(nullptr, bucketCount, blockSize)
    {
    }
    // Loads that need not be synchronous run on the pool.
    explicit CResourceManager(ILockableThreadPool* pool, unsigned int bucketCount = 17, int blockSize = 10)
        : CResourceManagers(!CLowThread::ThreadIsMain()), m_mapHolders(bucketCount, blockSize),
          m_nBucketCount(bucketCount), m_pThreadPool(pool), m_mapPending(bucketCount, blockSize)
    {
        m_Limits.m_nMaxHolders = 2000;
        m_Limits.m_nMaxSize[CResource::MtMem] = pool != nullptr ? 8388608 : 4194304;
        RegisterManager();
    }
    CResourceManager(const CResourceManager&) = delete;
    CResourceManager& operator=(const CResourceManager&) = delete;
    ~CResourceManager() override;

    // The handle of the key's holder, made for the loader when the key has none; takes the loader in every case.
    Handle Add(CResourceLoader<KEY>* loader, bool bLoad, bool bSync);
    // Files a ready-made resource (taken) under the key; a key whose holder has its resource keeps it.
    CResourceHolder* AddManual(const KEY& key, CResource* resource, bool bUpdateSizes);
    // The key's handle, or an empty one.
    Handle Find(const KEY& key) const;
    void SetAsPending(POSITION position);
    void UnloadResource(CResourceHolder* holder) override { DestroyResource(holder); }
    // This manager's own eviction against its limits.
    void ClearHolders(CResource::EMemTarget target) { CResourceManagers::ClearHolders(m_Limits, {this}, target); }
    CLimits& GetLimits() { return m_Limits; }

    int32_t GetSize(CResource::EMemTarget target) const override { return m_Sizes.m_nSizes[target]; }
    const TResourceSizes* GetSizes() const override { return &m_Sizes; }
    int32_t GetHoldersNum() const override { return m_mapHolders.GetCount(); }
    void GetHoldersAndResourcesNum(int& holders, int& resources) const override
    {
        holders = m_mapHolders.GetCount();
        resources = m_nResources;
    }
    int32_t GetRefusedResources() const override { return m_nRefusedResources; }
    int32_t GetResourcesLoadedInMainThread() const override { return m_nLoadedInMainThread; }
    int32_t GetResourcesLoadedSynchronously() const override { return m_nLoadedSynchronously; }
    int32_t GetResourcesLoadedAsynchronously() const override { return m_nLoadedAsynchronously; }
    bool IsEmpty(bool bHolders, bool bResources) const override
    {
        return !(bHolders && m_mapHolders.GetCount() > 0) && !(bResources && m_nResources > 0);
    }
    void Reset() override { ClearAllHolders(); }
    int32_t ClearAllHolders() override
    {
        ClearSelected([](const CResourceHolder*) { return true; });
        return m_mapHolders.GetCount();
    }
    void ClearOldHolders(uint32_t age) override { ClearSelected(CQueryOld(age, GetCurrentTimeStamp())); }
    void ClearMemTargetHolders(CResource::EMemTarget target) override
    {
        if (m_Sizes.m_nSizes[target] != 0)
        {
            ClearSelected(CQueryMemTarget(target));
        }
    }
    void ClearNonReferencedHolders() override { ClearSelected(CQueryNonReferenced(GetCurrentFrame())); }
    uint32_t GetHolderRefCount(POSITION position) const override
    {
        return position != nullptr ? Entry(position)->m_value.GetRefCount() : 0;
    }
    void GetHashTableStats(int& size, int& count, int& minChain, int& maxChain, int& empty) override;
    int32_t Sync() override;
    void ClearPendingObjects() override;
    int32_t GetPendingObjectsCount() const override { return m_mapPending.GetCount(); }
    void CheckLimits(CResource::EMemTarget target) override
    {
        if (!m_Limits.m_bIgnoreLimits && m_Sizes.m_nSizes[target] > m_Limits.m_nMaxSize[target])
        {
            ClearHolders(target);
        }
    }
    void UpdateSizes(CResourceHolder* holder) override;
    void LoadResource(CResourceHolder* holder, bool bSync) override;
    void AppendDeletableHolders(std::vector<CResourceHolder*>& holders, CResource::EMemTarget target) override;
    bool ClearHolder(POSITION position) override;
    void PrintHolderStats(bool bSortByTime) const override;

protected:
    // Every entry, for the managers built on the template (skins re-bind their holders by key).
    HolderMap& GetHolderMap() { return m_mapHolders; }

    // Clears every holder the query selects; an entry may vanish while it is handled, so the walk is one step ahead.
    template <class QUERY> void ClearSelected(const QUERY& query)
    {
        for (auto next = m_mapHolders.begin(); next != m_mapHolders.end();)
        {
            typename HolderMap::CAssoc& entry = *next;
            ++next;
            if (query(entry.m_value.GetHolder()))
            {
                ClearHolder(&entry);
            }
        }
    }

private:
    using Task = Details::CResourceTask<KEY, RESOURCE>;
    using Result = Details::CResourceTaskResult<KEY>;
    friend Task;

    static typename HolderMap::CAssoc* Entry(POSITION position)
    {
        return static_cast<typename HolderMap::CAssoc*>(position);
    }
    CResourceHolder* NewHolder(CResourceHolder::EType type, CResourceLoaderBase* loader, CResource* resource);
    void AttachResource(CResourceHolder* holder, CResource* resource);
    // Unbooks and destroys the holder's resource.
    void DestroyResource(CResourceHolder* holder);
    // Calls of the load tasks, from worker threads.
    void TaskStarted();
    void TaskFinished(Result result);
    void TaskEnded();

    HolderMap m_mapHolders;
    unsigned int m_nBucketCount;
    int32_t m_nResources = 0;
    int32_t m_nLoadedInMainThread = 0;
    int32_t m_nLoadedSynchronously = 0;
    int32_t m_nLoadedAsynchronously = 0;
    int32_t m_nRefusedResources = 0;
    TResourceSizes m_Sizes;
    CLimits m_Limits;
    ILockableThreadPool* m_pThreadPool;
    CResourceHolder* m_pUpdatingHolder = nullptr;
    HolderMap m_mapPending;
    // The loads queued since the last ClearPendingObjects; engine thread only.
    uint32_t m_nGeneration = 0;

    // Guards what the tasks share with the engine thread: the finished loads and the tasks in flight.
    std::mutex m_mutex;
    std::condition_variable m_cvTasksEnded;
    std::vector<Result> m_arrLoaded;
    int m_nTasksInFlight = 0;
};
}  // namespace Library

#include "Renderer/Headers/Renderer/Resources/Internal/ResourceManagerImpl.h"

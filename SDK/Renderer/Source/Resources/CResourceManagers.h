#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/CResourceHolder.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace Library
{
// The base of every resource manager (CResourceManager<KEY, RESOURCE>) and the registry of all of them: a manager
// made on the engine thread joins the main list, which the global manager drives (limits, eviction, hand-over of
// background loads); one made on any other thread is stand-alone and keeps its own limits.
//
// The eviction (ClearHolders) clears the holders used longest ago over all managers of a list, down to two thirds
// of the limit, and raises the limit by 1.25 times what it could not clear.
class CResourceManagers : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CResourceManagers)

public:
    using POSITION = CResourceHolder::POSITION;
    using ManagerList = std::vector<CResourceManagers*>;

    struct CLimits
    {
        int32_t m_nMaxHolders = 0;  // shown, not enforced
        int32_t m_nMaxSize[CResource::kTargetCount] = {0, 0};
        uint32_t m_nMaxHoldersResets = 0;
        uint32_t m_nResets[CResource::kTargetCount] = {0, 0};  // evictions run per target
        bool m_bIgnoreLimits = false;
    };

    // The statistics of one manager.
    struct CStats
    {
        int32_t m_nHolders = 0;
        int32_t m_nResources = 0;
        int32_t m_nRefused = 0;
        int32_t m_nLoadedInMainThread = 0;
        int32_t m_nLoadedSynchronously = 0;
        int32_t m_nLoadedAsynchronously = 0;
        TResourceSizes m_Sizes;

        bool operator==(const CStats& other) const;
        CStats& operator+=(const CStats& other);
    };

    CResourceManagers() = default;
    explicit CResourceManagers(bool standAlone) : m_bStandAlone(standAlone) {}

    virtual int32_t GetSize(CResource::EMemTarget target) const = 0;
    virtual const TResourceSizes* GetSizes() const = 0;
    virtual int32_t GetHoldersNum() const = 0;
    virtual void GetHoldersAndResourcesNum(int& holders, int& resources) const = 0;
    virtual int32_t GetRefusedResources() const = 0;
    virtual int32_t GetResourcesLoadedInMainThread() const = 0;
    virtual int32_t GetResourcesLoadedSynchronously() const = 0;
    virtual int32_t GetResourcesLoadedAsynchronously() const = 0;
    // False when bHolders and there are holders, or bResources and there are resources.
    virtual bool IsEmpty(bool bHolders, bool bResources) const = 0;
    virtual void Reset() = 0;
    // The number of holders left (still referenced elsewhere).
    virtual int32_t ClearAllHolders() = 0;
    virtual void ClearOldHolders(uint32_t age) = 0;
    virtual void ClearMemTargetHolders(CResource::EMemTarget target) = 0;
    virtual void ClearNonReferencedHolders() = 0;
    virtual uint32_t GetHolderRefCount(POSITION position) const = 0;
    virtual void GetHashTableStats(int& size, int& count, int& minChain, int& maxChain, int& empty) = 0;
    // Hands finished background loads over; how many.
    virtual int32_t Sync() = 0;
    virtual void ClearPendingObjects() = 0;
    virtual int32_t GetPendingObjectsCount() const = 0;
    // A stand-alone manager's own limit check.
    virtual void CheckLimits(CResource::EMemTarget target) = 0;
    virtual void UpdateSizes(CResourceHolder* holder) = 0;
    virtual void LoadResource(CResourceHolder* holder, bool bSync) = 0;
    virtual void AppendDeletableHolders(std::vector<CResourceHolder*>& holders, CResource::EMemTarget target) = 0;
    // Unloads the holder and removes it when nothing else refers to it (true then).
    virtual bool ClearHolder(POSITION position) = 0;
    // Unloads the holder's resource and keeps the holder, whoever refers to it (its next use loads it again).
    virtual void UnloadResource(CResourceHolder* holder) = 0;
    // Called by a holder's destructor.
    virtual void ReleaseHolder(CResourceHolder* /*holder*/) {}
    virtual void PrintHolderStats(bool bSortByTime) const = 0;

    bool IsStandAlone() const { return m_bStandAlone; }
    // Milliseconds of the application for a stand-alone manager, else the current rendered frame.
    uint32_t GetCurrentTimeStamp() const;
    static uint32_t GetCurrentFrame();

    static uint32_t GetSize(const ManagerList& managers, CResource::EMemTarget target);
    // One record per manager, in list order; the result is their sum.
    static CStats GetStats(const ManagerList& managers, std::vector<CStats>& stats);
    static void ClearHolders(CLimits& limits, const ManagerList& managers, CResource::EMemTarget target);
    static void PrintDiffStats(const ManagerList& managers, const std::vector<CStats>& before,
                               const std::vector<CStats>& after);

    // The main list, the stand-alone list and the bytes booked over the main list.
    static ManagerList& ms_arrResourceManagers();
    static ManagerList& ms_arrStandAloneResourceManagers();
    static TResourceSizes ms_TotalSizes;

protected:
    // Each list holds a manager at most once; a manager not in its list is ignored.
    void RegisterManager();
    void UnregisterManager();

private:
    static std::mutex& hRegister();
    ManagerList& OwnList() const;

    bool m_bStandAlone = false;
};

// Oldest time stamp first.
bool CompareHolderTime(const CResourceHolder* first, const CResourceHolder* second);
}  // namespace Library

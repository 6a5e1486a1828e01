#pragma once

#include "Renderer/Source/Resources/CResourceManagers.h"

#include "Root/Source/Base/CSingleton.h"

#include <cstdint>

namespace Library
{
// The engine's memory limits (one per memory target) over every manager of the main list: it checks them whenever
// a manager's bytes change, evicts the holders used longest ago over all managers when one is exceeded, hands the
// background loads over (Sync, every 100 ms from the engine's timer) and at shutdown clears everything and reports
// what leaked. Engine thread only.
//
//   Library::CGlobalManager& resources = Library::CGlobalManager::ref();
//   resources.Sync();
//   bool& ignore = resources.IgnoreLimitsRef();  // saved, set and restored around a step that must keep everything
class CGlobalManager : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CGlobalManager)

public:
    using CLimits = CResourceManagers::CLimits;
    using ManagerList = CResourceManagers::ManagerList;

    CGlobalManager();
    ~CGlobalManager() override;

    static CGlobalManager& ref() { return Root::CSingleton<CGlobalManager>::ref(); }

    // The loads handed over by all managers.
    uint32_t Sync();
    void CheckLimits(CResource::EMemTarget target);
    bool& IgnoreLimitsRef() { return m_Limits.m_bIgnoreLimits; }
    // Raises the target's limit by the bytes of buffers the engine owns.
    void AddExtraCacheSize(CResource::EMemTarget target, int32_t bytes) { m_Limits.m_nMaxSize[target] += bytes; }
    CLimits& GetLimits() { return m_Limits; }
    const ManagerList& GetResourceManagers() const { return *m_pManagers; }

    void ResetStats();
    void Reset();
    // Twice over every manager: holders referenced only from resources of the first pass go in the second.
    void ClearAllHolders();
    void ClearOldHolders(uint32_t age);
    void ClearMemTargetHolders(CResource::EMemTarget target);
    void ClearNonReferencedHolders();
    void ClearPendingObjects();
    uint32_t GetPendingObjectsCount() const;
    void GetHoldersAndResourcesNum(int& holders, int& resources) const;
    bool IsEmpty(bool bHolders, bool bResources) const;
    // A line per manager (those with bytes in the target unless it is MtAll), at Error level when bError.
    void PrintStats(bool bHolders, CResource::EMemTarget target, bool bError) const;
    // Shutdown: clears everything and reports the resources, holders and sizes still alive.
    void Destroy();

private:
    CLimits m_Limits;
    ManagerList* m_pManagers;
};
}  // namespace Library

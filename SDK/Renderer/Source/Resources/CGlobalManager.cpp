/*
 * Applies cache operations to a shared list of resource managers and adds up their counts. Most
 * methods pass one call on to each manager; the clearing ones also compare holder and resource
 * totals from before and after for the log. CheckLimits clears holders only when the global size
 * of a memory target is over its limit. Destroy is the closing step: it clears everything, then
 * reports as errors whatever the managers still hold.
 */
#include "Renderer/Source/Resources/CGlobalManager.h"

#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <vector>

namespace Library
{
namespace
{
// Seconds since start while the debug switch is set; 0 otherwise.
double DebugSeconds(int64_t start)
{
    // The tick difference is divided by 1e9, so ticks count as nanoseconds.
    return Root::CDebug::ms_bMorvaDebug ? static_cast<double>(CLowTime::TimeGetTickAppPrecise() - start) / 1e9 : 0.0;
}
}  // namespace

// Points at the static list rather than copying it, so managers added to or removed from that list
// are seen by each loop here.
CGlobalManager::CGlobalManager() : m_pManagers(&CResourceManagers::ms_arrResourceManagers())
{
    m_Limits.m_nMaxHolders = 6000;
    // The limits are in bytes: 64 MiB for this target and 75 MiB for video memory.
    m_Limits.m_nMaxSize[CResource::MtMem] = 67108864;
    m_Limits.m_nMaxSize[CResource::MtVideoMem] = 78643200;
}

CGlobalManager::~CGlobalManager()
{
    // Swapping with a temporary empties the shared list itself. It holds plain pointers, so the
    // managers are not deleted here.
    ManagerList().swap(*m_pManagers);
}

uint32_t CGlobalManager::Sync()
{
    uint32_t handed = 0;
    for (CResourceManagers* manager : *m_pManagers)
    {
        handed += static_cast<uint32_t>(manager->Sync());
    }
    return handed;
}

void CGlobalManager::CheckLimits(CResource::EMemTarget target)
{
    // A size exactly at the limit is still accepted; clearing starts one byte above it.
    if (m_Limits.m_bIgnoreLimits ||
        CResourceManagers::ms_TotalSizes.m_nSizes[target] <= m_Limits.m_nMaxSize[target])
    {
        return;
    }
    CResourceManagers::ClearHolders(m_Limits, *m_pManagers, target);
}

void CGlobalManager::ResetStats()
{
    // Only the counters go back to 0; the limits set in the constructor stay.
    m_Limits.m_nMaxHoldersResets = 0;
    m_Limits.m_nResets[0] = m_Limits.m_nResets[1] = 0;
}

void CGlobalManager::Reset()
{
    for (CResourceManagers* manager : *m_pManagers)
    {
        manager->Reset();
    }
}

void CGlobalManager::ClearAllHolders()
{
    const int64_t start = CLowTime::TimeGetTickAppPrecise();
    int holdersBefore = 0;
    int resourcesBefore = 0;
    GetHoldersAndResourcesNum(holdersBefore, resourcesBefore);
    // The second pass gives managers early in the list another turn after the later ones have let
    // go of their holders.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (CResourceManagers* manager : *m_pManagers)
        {
            manager->ClearAllHolders();
        }
    }
    int holders = 0;
    int resources = 0;
    GetHoldersAndResourcesNum(holders, resources);
    // Logged whether or not the debug switch is set; without it the time reads 0.000s.
    MORVA_LOG(Info).Format("removed %d holders & %d resources in %0.3fs, %d holders still referenced",
                           holdersBefore - holders, resourcesBefore - resources, DebugSeconds(start), holders);
}

void CGlobalManager::ClearOldHolders(uint32_t age)
{
    const int64_t start = CLowTime::TimeGetTickAppPrecise();
    std::vector<CResourceManagers::CStats> before;
    // Taken before any clearing, as the per-manager figures in before are compared with after
    // below.
    const CResourceManagers::CStats total = CResourceManagers::GetStats(*m_pManagers, before);
    for (CResourceManagers* manager : *m_pManagers)
    {
        manager->ClearOldHolders(age);
    }
    if (Root::CDebug::ms_bMorvaDebug)
    {
        std::vector<CResourceManagers::CStats> after;
        const CResourceManagers::CStats left = CResourceManagers::GetStats(*m_pManagers, after);
        // The counts are differences: 120 holders before and 90 after are logged as 30 removed.
        MORVA_LOG(Trace).Format("removed old holders (%d frames of %d) %d/%d items in %0.3fs", age,
                                CResourceManagers::GetCurrentFrame(), total.m_nHolders - left.m_nHolders,
                                total.m_nResources - left.m_nResources, DebugSeconds(start));
        CResourceManagers::PrintDiffStats(*m_pManagers, before, after);
    }
}

void CGlobalManager::ClearMemTargetHolders(CResource::EMemTarget target)
{
    for (CResourceManagers* manager : *m_pManagers)
    {
        manager->ClearMemTargetHolders(target);
    }
}

void CGlobalManager::ClearNonReferencedHolders()
{
    const int64_t start = CLowTime::TimeGetTickAppPrecise();
    int holders = 0;
    int resources = 0;
    GetHoldersAndResourcesNum(holders, resources);
    for (CResourceManagers* manager : *m_pManagers)
    {
        manager->ClearNonReferencedHolders();
    }
    // The second count serves only the trace message, so it is skipped when debugging is off.
    if (Root::CDebug::ms_bMorvaDebug)
    {
        int holdersLeft = 0;
        int resourcesLeft = 0;
        GetHoldersAndResourcesNum(holdersLeft, resourcesLeft);
        MORVA_LOG(Trace).Format("removed non referenced holders %d/%d items in %0.3fs", holders - holdersLeft,
                                resources - resourcesLeft, DebugSeconds(start));
    }
}

void CGlobalManager::ClearPendingObjects()
{
    for (CResourceManagers* manager : *m_pManagers)
    {
        manager->ClearPendingObjects();
    }
}

uint32_t CGlobalManager::GetPendingObjectsCount() const
{
    uint32_t count = 0;
    for (const CResourceManagers* manager : *m_pManagers)
    {
        count += static_cast<uint32_t>(manager->GetPendingObjectsCount());
    }
    return count;
}

void CGlobalManager::GetHoldersAndResourcesNum(int& holders, int& resources) const
{
    // Zeroed first, so the caller's old values do not leak into the sums and an empty list gives 0
    // and 0.
    holders = 0;
    resources = 0;
    for (const CResourceManagers* manager : *m_pManagers)
    {
        int managerHolders = 0;
        int managerResources = 0;
        manager->GetHoldersAndResourcesNum(managerHolders, managerResources);
        holders += managerHolders;
        resources += managerResources;
    }
}

// The flags choose what counts as content. One manager that is not empty decides the result; with
// no managers at all it is true.
bool CGlobalManager::IsEmpty(bool bHolders, bool bResources) const
{
    for (const CResourceManagers* manager : *m_pManagers)
    {
        if (!manager->IsEmpty(bHolders, bResources))
        {
            return false;
        }
    }
    return true;
}

void CGlobalManager::PrintStats(bool bHolders, CResource::EMemTarget target, bool bError) const
{
    for (const CResourceManagers* manager : *m_pManagers)
    {
        // With a single target, managers that use none of that memory are left out; MtAll lists
        // every manager.
        if (target != CResource::MtAll && manager->GetSize(target) == 0)
        {
            continue;
        }
        int holders = 0;
        int resources = 0;
        manager->GetHoldersAndResourcesNum(holders, resources);
        Root::CString line;
        line.Format("%s: (%d/%d, refused %d) %d kB, %d kB", manager->GetClassInfo()->GetClassName(), holders,
                    resources, manager->GetRefusedResources(), manager->GetSize(CResource::MtMem) / 1024,
                    manager->GetSize(CResource::MtVideoMem) / 1024);
        if (bError)
        {
            MORVA_LOG(Error) << line;
        }
        else
        {
            MORVA_LOG(Info) << line;
        }
        if (bHolders)
        {
            manager->PrintHolderStats(false);
        }
    }
}

// The checks go from the gravest finding to the mildest, and only the first that applies is
// reported: resources still allocated, then holders without resources, then sizes that are not 0
// although nothing is left.
void CGlobalManager::Destroy()
{
    ClearAllHolders();
    if (!IsEmpty(false, true))
    {
        MORVA_LOG(Error) << "---------------- there are still some allocated resources: ----------------";
        PrintStats(true, CResource::MtAll, true);
    }
    else if (!IsEmpty(true, true))
    {
        MORVA_LOG(Error) << "---------------- there are still some referenced resource holders: ----------------";
        PrintStats(true, CResource::MtAll, true);
    }
    else
    {
        for (CResource::EMemTarget target : {CResource::MtMem, CResource::MtVideoMem})
        {
            // The managers are all empty at this point, so a remaining size means the size
            // accounting itself is off. Passing target to PrintStats narrows the list to the
            // managers that report such a size.
            if (CResourceManagers::GetSize(*m_pManagers, target) != 0)
            {
                MORVA_LOG(Error) << "---------------- resource(s) size mismatch: ----------------";
                PrintStats(true, target, true);
            }
        }
    }
    // Comes last and runs on each path, whether or not something was reported.
    ResetStats();
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CGlobalManager, Root::CBaseObject)
END_REGISTER_CLASS()

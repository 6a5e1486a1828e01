/*
 * Keeps two process-wide lists of resource managers, main and stand-alone, and gathers statistics
 * over whichever list a caller passes in. The m_bStandAlone flag picks both a manager's list and
 * its clock. GetStats takes a snapshot with one record per manager; two snapshots, from before and
 * after some step, go to PrintDiffStats, which pairs them with the managers by index. The list
 * must therefore keep its order and members between them.
 */
#include "Renderer/Source/Resources/CResourceManagers.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <string>

namespace Library
{
TResourceSizes CResourceManagers::ms_TotalSizes;

// PrintDiffStats leaves out a manager whose two records compare equal, so a new counter has to be
// added here as well as in operator+= and GetStats, or its changes would not show.
bool CResourceManagers::CStats::operator==(const CStats& other) const
{
    return m_nHolders == other.m_nHolders && m_nResources == other.m_nResources && m_nRefused == other.m_nRefused &&
           m_nLoadedInMainThread == other.m_nLoadedInMainThread &&
           m_nLoadedSynchronously == other.m_nLoadedSynchronously &&
           m_nLoadedAsynchronously == other.m_nLoadedAsynchronously && m_Sizes == other.m_Sizes;
}

CResourceManagers::CStats& CResourceManagers::CStats::operator+=(const CStats& other)
{
    m_nHolders += other.m_nHolders;
    m_nResources += other.m_nResources;
    m_nRefused += other.m_nRefused;
    m_nLoadedInMainThread += other.m_nLoadedInMainThread;
    m_nLoadedSynchronously += other.m_nLoadedSynchronously;
    m_nLoadedAsynchronously += other.m_nLoadedAsynchronously;
    m_Sizes += other.m_Sizes;
    return *this;
}

CResourceManagers::ManagerList& CResourceManagers::ms_arrResourceManagers()
{
    // Built on first use, so a manager that is itself a static object can register during
    // start-up, whatever order the source files are initialised in.
    static ManagerList s_managers;
    return s_managers;
}

CResourceManagers::ManagerList& CResourceManagers::ms_arrStandAloneResourceManagers()
{
    static ManagerList s_managers;
    return s_managers;
}

std::mutex& CResourceManagers::hRegister()
{
    static std::mutex s_mutex;
    return s_mutex;
}

// The flag must be the same at registration and removal: otherwise the manager would be looked for
// in the wrong list and its pointer would stay behind in the other.
CResourceManagers::ManagerList& CResourceManagers::OwnList() const
{
    return m_bStandAlone ? ms_arrStandAloneResourceManagers() : ms_arrResourceManagers();
}

void CResourceManagers::RegisterManager()
{
    std::lock_guard lock(hRegister());
    ManagerList& list = OwnList();
    if (std::find(list.begin(), list.end(), this) == list.end())
    {
        list.push_back(this);
    }
}

void CResourceManagers::UnregisterManager()
{
    std::lock_guard lock(hRegister());
    ManagerList& list = OwnList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The two clocks have different units, so stamps compare only between managers of the same kind;
// holders of both lists must not be sorted together.
uint32_t CResourceManagers::GetCurrentTimeStamp() const
{
    return m_bStandAlone ? CLowTime::TimeGetTickApp() : CLowGL::m_dwCurrentFrame;
}

uint32_t CResourceManagers::GetCurrentFrame()
{
    return CLowGL::m_dwCurrentFrame;
}

uint32_t CResourceManagers::GetSize(const ManagerList& managers, CResource::EMemTarget target)
{
    uint32_t total = 0;
    for (const CResourceManagers* manager : managers)
    {
        total += static_cast<uint32_t>(manager->GetSize(target));
    }
    return total;
}

CResourceManagers::CStats CResourceManagers::GetStats(const ManagerList& managers, std::vector<CStats>& stats)
{
    CStats total;
    stats.clear();
    for (const CResourceManagers* manager : managers)
    {
        CStats one;
        manager->GetHoldersAndResourcesNum(one.m_nHolders, one.m_nResources);
        one.m_nRefused = manager->GetRefusedResources();
        one.m_nLoadedInMainThread = manager->GetResourcesLoadedInMainThread();
        one.m_nLoadedSynchronously = manager->GetResourcesLoadedSynchronously();
        one.m_nLoadedAsynchronously = manager->GetResourcesLoadedAsynchronously();
        one.m_Sizes = *manager->GetSizes();
        stats.push_back(one);
        total += one;
    }
    return total;
}

void CResourceManagers::PrintDiffStats(const ManagerList& managers, const std::vector<CStats>& before,
                                       const std::vector<CStats>& after)
{
    if (!Root::CDebug::ms_bMorvaDebug)
    {
        return;
    }
    MORVA_LOG(Info) << "Legend: H-holder, R-resource, M-RAM(kB), V-VideoRAM(kB)";
    MORVA_LOG(Info) << "MANAGER                      H/   R -    H/   R =    H/   R|     M,    V -     M,    V  =  "
                       "   M,    V";
    MORVA_LOG(Info) << std::string(101, '-');
    // The columns read before - difference = after: 5120 kB before and 2048 kB after print as 5120
    // - 3072 = 2048, so a positive middle figure means memory was freed. Each size is cut to whole
    // kB first, so 1023 bytes show as 0.
    auto line = [](const std::string& name, const CStats& b, const CStats& a)
    {
        const int32_t kb[4] = {b.m_Sizes.m_nSizes[0] / 1024, b.m_Sizes.m_nSizes[1] / 1024,
                               a.m_Sizes.m_nSizes[0] / 1024, a.m_Sizes.m_nSizes[1] / 1024};
        MORVA_LOG(Info).Format("%-25s %4d/%4d - %4d/%4d = %4d/%4d| %5d,%5d - %5d,%5d  = %5d,%5d| refused %2d",
                               name.c_str(), b.m_nHolders, b.m_nResources, b.m_nHolders - a.m_nHolders,
                               b.m_nResources - a.m_nResources, a.m_nHolders, a.m_nResources, kb[0], kb[1],
                               kb[0] - kb[2], kb[1] - kb[3], kb[2], kb[3], b.m_nRefused - a.m_nRefused);
    };
    CStats totalBefore;
    CStats totalAfter;
    // Ends with the shortest of the three, so snapshots of different lengths are not read past
    // their end.
    for (size_t i = 0; i < managers.size() && i < before.size() && i < after.size(); ++i)
    {
        // Added before the equality test, so that TOTAL also covers the unchanged managers, which
        // get no line of their own.
        totalBefore += before[i];
        totalAfter += after[i];
        if (before[i] == after[i])
        {
            continue;
        }
        const std::string name = managers[i]->GetClassInfo()->GetClassName().GetBuffer();
        // Keeps what follows the last scope: "Library::CCommonManager" prints as "CCommonManager".
        const size_t scope = name.rfind("::");
        line(scope == std::string::npos ? name : name.substr(scope + 2), before[i], after[i]);
    }
    line("TOTAL", totalBefore, totalAfter);
}

bool CompareHolderTime(const CResourceHolder* first, const CResourceHolder* second)
{
    // Strictly less, as a sort predicate must be: stamp 120 goes before 450, and two holders
    // stamped in the same frame count as equal.
    return first->GetTimeStamp() < second->GetTimeStamp();
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CResourceManagers, Root::CBaseObject)
END_REGISTER_CLASS()

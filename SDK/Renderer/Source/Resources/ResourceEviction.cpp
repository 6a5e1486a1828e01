/*
 * Trims one memory target, summed over a list of managers, when it has outgrown its limit.
 * ClearHolders gathers the deletable holders of the managers, sorts them by time, lets LastToClear
 * pick how many from the front must go, and clears those through their own managers in two passes.
 * When even all candidates would not free enough, the limit itself is raised in the shared
 * CLimits. With the debug flag set, statistics and timings are logged around the same steps.
 */
#include "Renderer/Source/Resources/CResourceManagers.h"

#include "PAL/System/CLowThread.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The eviction over a list of managers: the holders used longest ago go first, down to two thirds of the limit.
namespace Library
{
namespace
{
double Seconds(int64_t nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1e9;
}

void LogHeader(const CResourceManagers::ManagerList& managers, CResource::EMemTarget target, int32_t limit)
{
    // A single manager is named by its class, several only by their number; front() is read only
    // when the list has exactly one entry, so an empty list prints 0.
    const std::string count = managers.size() == 1 ? managers.front()->GetClassInfo()->GetClassName().GetBuffer()
                                                   : std::to_string(managers.size());
    const bool main = CLowThread::ThreadIsMain();
    const char* thread = main ? "main thread" : CLowThread::GetThreadName();
    // The main thread is stamped with the frame number and other threads with the application
    // tick, so stamps of the two kinds cannot be compared.
    const uint32_t stamp = main ? CResourceManagers::GetCurrentFrame() : CLowTime::TimeGetTickApp();
    MORVA_LOG(Info).Format("------ %s manager(s) cleanup (%s, %d > %d kB) time stamp: %d, %s (%x) ------",
                           count.c_str(), CResource::TargetName(target),
                           static_cast<int32_t>(CResourceManagers::GetSize(managers, target) / 1024), limit / 1024,
                           stamp, thread != nullptr ? thread : "", static_cast<unsigned>(reinterpret_cast<uintptr_t>(
                                                                       CLowThread::ThreadGetCurrentNativeHandle())));
}

// The index of the last candidate to clear so that the total falls to the goal, or the last one when it never does;
// removed receives the bytes of the candidates up to it.
int LastToClear(const std::vector<CResourceHolder*>& candidates, CResource::EMemTarget target, int64_t total,
                int64_t goal, int64_t& removed)
{
    removed = 0;
    // Stays -1 without candidates, which makes the caller's first pass run zero times.
    int last = -1;
    for (size_t i = 0; i < candidates.size(); ++i)
    {
        removed += candidates[i]->GetBookedSizes().m_nSizes[target];
        last = static_cast<int>(i);
        // Tested after the candidate is added, so the one that crosses the goal is included. With
        // total 900, goal 600 and sizes 200, 150, 100, the rest is 700, then 550: the result is 1,
        // removed is 350 and the third candidate stays.
        if (total - removed <= goal)
        {
            break;
        }
    }
    return last;
}
}  // namespace

void CResourceManagers::ClearHolders(CLimits& limits, const ManagerList& managers, CResource::EMemTarget target)
{
    const bool debug = Root::CDebug::ms_bMorvaDebug;
    ++limits.m_nResets[target];
    const int32_t limit = limits.m_nMaxSize[target];
    std::vector<CStats> before;
    if (debug)
    {
        // Taken before anything is cleared, because PrintDiffStats compares it with the state
        // after both passes.
        GetStats(managers, before);
        LogHeader(managers, target, limit);
    }

    const int64_t start = CLowTime::TimeGetTickAppPrecise();
    std::vector<CResourceHolder*> candidates;
    for (CResourceManagers* manager : managers)
    {
        if (manager->GetSize(target) != 0)
        {
            manager->AppendDeletableHolders(candidates, target);
        }
    }
    const int64_t collected = CLowTime::TimeGetTickAppPrecise();
    // The order decides which holders go, since only a prefix of this list is cleared.
    std::sort(candidates.begin(), candidates.end(), CompareHolderTime);
    const int64_t sorted = CLowTime::TimeGetTickAppPrecise();

    // Counts everything the managers hold, not just the candidates, so memory that cannot be
    // deleted still weighs against the goal.
    int64_t total = 0;
    for (const CResourceManagers* manager : managers)
    {
        total += manager->GetSize(target);
    }
    // Rounded to the nearest byte: a limit of 1000 gives 667.
    const int64_t goal = static_cast<int64_t>(static_cast<float>(limit) * 0.6666667f + 0.5f);
    int64_t removed = 0;
    const int last = LastToClear(candidates, target, total, goal, removed);
    // Clearing every candidate is not enough here, so the limit grows by the shortfall plus a
    // quarter. With limit 900, goal 600, total 1000 and 200 removable, 800 remain, the shortfall
    // is 200 and the new limit is 1150.
    if (total - removed > goal)
    {
        const int64_t shortfall = total - removed - goal;
        limits.m_nMaxSize[target] = static_cast<int32_t>(static_cast<float>(shortfall) * 1.25f) + limit;
        if (debug)
        {
            MORVA_LOG(Warn).Format("!!! increasing %s cache %d kB -> %d kB", CResource::TargetName(target),
                                   limit / 1024, limits.m_nMaxSize[target] / 1024);
        }
    }

    // Holders still referenced lose their resources in the first pass; references that the first pass released
    // may let the second one remove them.
    size_t kept = 0;
    for (int i = 0; i <= last; ++i)
    {
        CResourceHolder* holder = candidates[i];
        const bool loader = holder->GetType() == CResourceHolder::HtLoader;
        // Only loader holders that ClearHolder refused are kept for a retry. They are packed into
        // the front of the same vector; kept never exceeds i, so no unread candidate is
        // overwritten.
        if (!holder->GetManager()->ClearHolder(holder->GetPosition()) && loader)
        {
            candidates[kept++] = holder;
        }
    }
    int removedSecond = 0;
    for (size_t i = 0; i < kept; ++i)
    {
        if (candidates[i]->GetManager()->ClearHolder(candidates[i]->GetPosition()))
        {
            ++removedSecond;
        }
    }

    if (debug)
    {
        // Taken after both passes, so the third partial time covers choosing the holders as well
        // as clearing them.
        const int64_t cleared = CLowTime::TimeGetTickAppPrecise();
        std::vector<CStats> after;
        GetStats(managers, after);
        MORVA_LOG(Info).Format("removed non referenced holders on 2nd pass: %d of %d", removedSecond,
                               static_cast<int>(kept));
        PrintDiffStats(managers, before, after);
        MORVA_LOG(Trace).Format("%s cleanup %0.3fs (%0.3f+%0.3f+%0.3f)",
                                target == CResource::MtVideoMem ? "MtVideoMem" : "MtMem", Seconds(cleared - start),
                                Seconds(collected - start), Seconds(sorted - collected), Seconds(cleared - sorted));
    }
}
}  // namespace Library

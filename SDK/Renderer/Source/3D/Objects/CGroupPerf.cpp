/*
 * Steps through a group's objects for debugging and limits how much of a group is processed per
 * frame. UpdateValue advances an index that RenderAllowed compares with each object. The budget
 * counts items in Elapsed and measures time from the update timer's start, which must be set
 * before its results mean anything.
 */
#include "Renderer/Source/3D/Objects/CGroupPerf.h"

#include "PAL/System/CLowTime.h"
#include "Root/Source/Debug/CDebug.h"

#include <algorithm>

namespace Renderer
{
void CIncrementalRender::UpdateValue(int objectCount, float frameTime)
{
    if (!Root::CDebug::ms_bMorvaDebug || m_nMode == 0)
        return;
    m_fValue = frameTime * m_fSpeed + m_fValue;
    if (m_fValue > static_cast<float>(objectCount))
        m_fValue = 0.0f;
    // The fraction stays in m_fValue, so slow speeds still advance: at speed 2, a quarter second
    // adds 0.5 and the index moves every second such step.
    m_nIndex = static_cast<int32_t>(m_fValue);
}

bool CIncrementalRender::RenderAllowed(int objectIndex) const
{
    if (!Root::CDebug::ms_bMorvaDebug || m_nMode == 0)
        return true;
    if (m_nMode == 1)
        return m_nIndex == objectIndex;
    if (m_nMode == 2)
        return m_nIndex >= objectIndex;
    return false;
}

void CGroupPerfControl::SetLimits(int timeLimitMs, int minItems, int maxItems, bool enable)
{
    m_nTimeLimitMs = std::max(timeLimitMs, -1);
    m_nMinItems = minItems;
    m_nMaxItems = maxItems;
    m_bEnabled = m_bEnabled || enable;
}

void CGroupPerfControl::EndUpdate()
{
    TTimer& update = m_arrTimers[TmUpdate];
    update.m_nElapsed += CLowTime::TimeGetTickAppPrecise() - update.m_nStart;
}

double CGroupPerfControl::MillisecondsSinceStart() const
{
    // Nanoseconds to milliseconds.
    return static_cast<double>(CLowTime::TimeGetTickAppPrecise() - m_arrTimers[TmUpdate].m_nStart) * 0.000001;
}

bool CGroupPerfControl::Elapsed(int items)
{
    if (!m_bEnabled)
        return true;
    // With a minimum of 2, a maximum of 5, no time limit and steps of 2, the counts before the
    // calls are 0, 2, 4 and 6, so the fourth call is the first to return true.
    const int32_t before = m_nItems;
    m_nItems += items;
    if (before < m_nMinItems)
        return false;
    if (m_nTimeLimitMs != -1 && MillisecondsSinceStart() >= m_nTimeLimitMs)
        return true;
    return m_nMaxItems != -1 && before >= m_nMaxItems;
}

int64_t CGroupPerfControl::GetTimeLeft() const
{
    if (!m_bEnabled)
        return 0;
    return m_nTimeLimitMs - static_cast<int64_t>(MillisecondsSinceStart());
}
}  // namespace Renderer

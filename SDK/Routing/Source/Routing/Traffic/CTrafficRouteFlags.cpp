/*
 * Keeps the traffic stretches of one route and sums their length and delay. Every method here
 * takes the mutex, and the sums run over the list while it is held, so a reader never sees a
 * half-made change.
 */
#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"

#include <cmath>

namespace
{
// Seconds rounded up to whole minutes, the sum taken in single precision as the delays are shown.
double RoundUpToMinutes(double seconds)
{
    // 61 s becomes 120 and 60 s stays 60; single precision also drops a tiny excess such as
    // 60.000001, which would otherwise cost a whole minute.
    return std::ceil(static_cast<float>(seconds) / 60.0) * 60.0;
}
}  // namespace

CTrafficRouteFlags::CTrafficRouteFlags(const CTrafficRouteFlags& other)
{
    *this = other;
}

CTrafficRouteFlags& CTrafficRouteFlags::operator=(const CTrafficRouteFlags& other)
{
    // Self-assignment must stop here, since the lock below would take the same mutex twice.
    if (this != &other)
    {
        const std::scoped_lock lock(m_mutex, other.m_mutex);
        m_vecData = other.m_vecData;
        m_bNeedAvoid = other.m_bNeedAvoid.load();
    }
    return *this;
}

void CTrafficRouteFlags::Clear()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_vecData.clear();
    m_bNeedAvoid = false;
}

void CTrafficRouteFlags::Add(const CTrafficRouteData& data)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_vecData.push_back(data);
}

double CTrafficRouteFlags::GetOnRouteLength() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    double length = 0.0;
    for (const CTrafficRouteData& data : m_vecData)
    {
        length += data.m_dLength;
    }
    return length;
}

double CTrafficRouteFlags::GetOnRouteDelay() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    double delay = 0.0;
    for (const CTrafficRouteData& data : m_vecData)
    {
        delay += data.m_dDelay;
    }
    return RoundUpToMinutes(delay);
}

double CTrafficRouteFlags::GetOnRouteDelay(double metresFromStart) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    double delay = 0.0;
    for (const CTrafficRouteData& data : m_vecData)
    {
        const double end = data.m_dOffset + data.m_dLength;
        if (data.m_dOffset > metresFromStart)
        {
            delay += data.m_dDelay;
        }
        else if (end > metresFromStart)
        {
            // For a stretch at 1000 m, 500 m long with 100 s of delay, 1200 m from the start
            // leaves 100 * 300 / 500 = 60 s. A stretch of zero length never gets here, so the
            // division has a divisor.
            delay += data.m_dDelay * (end - metresFromStart) / data.m_dLength;
        }
    }
    return RoundUpToMinutes(delay);
}

std::vector<CTrafficRouteData> CTrafficRouteFlags::getOnRouteData() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecData;
}

/*
 * Holds a section's cameras in order of distance and, while the vehicle is between the first and
 * the last, reports the next one ahead in place of the camera found. Nearest picks it by binary
 * search, then RecommendSpeed stamps the camera before it with the entry time and works out the
 * speed from the time and distance left.
 */
#include "Navigation/Source/Analyzers/Radar/SectionRadars.h"

#include <algorithm>
#include <cmath>

namespace Navigation
{
namespace
{
bool SameCamera(const CRadarInfo& a, const CRadarInfo& b)
{
    return a.m_position == b.m_position && a.m_eRadarType == b.m_eRadarType;
}
}  // namespace

bool CSectionRadars::Tracks(const CRadarInfo& info) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return SameCamera(entry.info, info); });
}

void CSectionRadars::Append(const std::vector<CRadarInfo>& cameras)
{
    // Nothing sorts the list, so cameras must come in ascending distance and lie beyond those
    // already held; the binary search in Nearest relies on it.
    for (const CRadarInfo& camera : cameras)
        m_entries.push_back({0, camera});
}

CRadarInfo CSectionRadars::Nearest(const CRadarInfo& found, double d0, uint32_t now)
{
    if (m_entries.empty() || m_entries.front().info.m_distance > d0)
        return found;
    // A camera exactly at d0 counts as passed.
    const auto ahead = std::upper_bound(m_entries.begin(), m_entries.end(), d0,
                                        [](double at, const Entry& entry) { return at < entry.info.m_distance; });
    if (ahead == m_entries.end())
    {
        m_entries.clear();
        return found;
    }
    CRadarInfo next = ahead->info;
    next.m_distance = ahead->info.m_distance - d0;
    RecommendSpeed(next, d0, now);
    return next;
}

void CSectionRadars::RecommendSpeed(CRadarInfo& info, double d0, uint32_t now)
{
    const auto entry =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return SameCamera(e.info, info); });
    if (entry == m_entries.end() || entry == m_entries.begin())
        return;
    Entry& previous = *(entry - 1);
    if (previous.entered == 0)
        previous.entered = now;
    const double limit = info.m_cameraSpeedLimit;  // km/h
    // A limit of 0 (or none at all) gives no time to keep to.
    if (!(limit > 0.0))
        return;
    const double section = entry->info.m_distance - previous.info.m_distance;       // m
    // The unsigned difference stays right when the tick counter wraps past zero between the two
    // moments.
    const double elapsed = static_cast<uint32_t>(now - previous.entered) / 1000.0;  // s
    const double shortest = 18.0 * (section / limit) / 5.0;                         // s at the limit
    if (elapsed >= shortest)
    {
        info.m_recommendedSpeed = limit;
        return;
    }
    const double left = entry->info.m_distance - d0;
    // The branch above keeps this divisor positive. For 2000 m at 100 km/h the shortest time is 72
    // s; after 36 s with 800 m left, 800 / (20 - 10) gives 80 km/h, while 1200 m left would need
    // 120 and is held to 100.
    const double needed = left / (section / limit - elapsed * 5.0 / 18.0);
    info.m_recommendedSpeed = std::round(limit > needed ? needed : limit);
}
}  // namespace Navigation

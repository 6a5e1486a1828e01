#pragma once

#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Navigation
{
// The cameras of one average-speed section once the vehicle meets its start: each with its distance from the
// trajectory's start, ascending, and the moment (application milliseconds, 0 unset) the vehicle was first found past
// it. While the vehicle is inside, the camera ahead is reported with the speed that keeps the section's average at
// its limit.
//
//   sections.Append(cameras);
//   const CRadarInfo ahead = sections.Nearest(found, distanceFromStart, CLowTime::TimeGetTickApp());
class CSectionRadars
{
public:
    bool Empty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }
    // By position and type.
    bool Tracks(const CRadarInfo& info) const;
    void Append(const std::vector<CRadarInfo>& cameras);

    // The next tracked camera ahead of d0 (metres from the trajectory's start), its distance from the vehicle and its
    // recommended speed; found unchanged while the vehicle is before the first; found unchanged, the list emptied,
    // once it passed the last.
    CRadarInfo Nearest(const CRadarInfo& found, double d0, uint32_t now);
    // The speed (km/h) that drives the rest of the way to info's camera in the time the section's limit allows since
    // the vehicle passed the camera before it; the limit when that time has run out, or for a first camera, an
    // untracked one or a limit that is no speed.
    void RecommendSpeed(CRadarInfo& info, double d0, uint32_t now);

private:
    struct Entry
    {
        uint32_t entered = 0;
        CRadarInfo info;
    };

    std::vector<Entry> m_entries;
};
}  // namespace Navigation

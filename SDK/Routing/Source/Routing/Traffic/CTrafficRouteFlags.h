#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

// One stretch of a route covered by a traffic event.
struct CTrafficRouteData
{
    double m_dLength = 0.0;  // metres of route covered
    double m_dDelay = 0.0;   // seconds
    double m_dOffset = 0.0;  // metres from the route start to the stretch's start
    Library::LONGPOSITION m_position;  // the stretch's start
    uint32_t m_dwEntryId = 0;          // the traffic entry, the id a user passes to avoid the event
    int32_t m_eJamFactor = -1;         // -1 unknown, 0 free, 1 light, 2 hard, 3 closed
    Library::LONGRECT m_boundary;      // of the event
};

// The traffic on one route: its stretches, in the order they were added, and whether any of their events is to be
// avoided. Every operation is atomic against the others; readers get copies.
//
//   flags.Add(stretch);
//   const double ahead = flags.GetOnRouteDelay(trace.GetDistanceFromRouteStart());   // whole minutes, seconds
class CTrafficRouteFlags
{
public:
    CTrafficRouteFlags() = default;
    CTrafficRouteFlags(const CTrafficRouteFlags& other);
    // Holds both locks; two routes may copy each other's traffic at once.
    CTrafficRouteFlags& operator=(const CTrafficRouteFlags& other);

    void Clear();
    void Add(const CTrafficRouteData& data);

    double GetOnRouteLength() const;
    // The total delay in seconds, rounded up to whole minutes.
    double GetOnRouteDelay() const;
    // The delay still ahead of a distance from the route start: whole stretches ahead, the rest of the stretch
    // the distance lies in by proportion; rounded up to whole minutes.
    double GetOnRouteDelay(double metresFromStart) const;
    std::vector<CTrafficRouteData> getOnRouteData() const;

    void setNeedAvoid(bool needAvoid) { m_bNeedAvoid = needAvoid; }
    bool getNeedAvoid() const { return m_bNeedAvoid; }

private:
    std::vector<CTrafficRouteData> m_vecData;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_bNeedAvoid{false};
};

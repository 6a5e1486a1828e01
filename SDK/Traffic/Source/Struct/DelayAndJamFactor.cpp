/*
 * Estimates the time lost on a stretch and how jammed it is, by comparing an event's speed with
 * the length-weighted average speed of the stretch's roads. Metres times 3.6 over km/h gives every
 * travel time in seconds. The info type proposes a delay and sometimes a jam factor, and the entry
 * takes over just what it lacks. A refresh stores the newly reported values on a copy, then runs
 * the same estimate on it.
 */
#include "Traffic/Source/Struct/DelayAndJamFactor.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace TmcProcessor
{
namespace
{
// -1 within a relative tolerance.
bool IsUnset(double delay)
{
    // The first test catches exactly -1; the second allows a rounding error of about 4.4e-16
    // around it.
    return std::fabs(delay + 1) < DBL_MIN || std::fabs(delay - 1) * DBL_EPSILON > std::fabs(delay + 1);
}

// The speed of the table rows that compare the stretch with a slower speed; 0 for the others.
double RowSpeed(int infoType)
{
    switch (infoType)
    {
    case 3: case 41: return 30;
    case 4: return 20;
    case 5: return 10;
    case 7: case 8: case 9: case 10: case 11: case 12: case 13: return 10.0 * (infoType - 6);
    default: return 0;
    }
}

struct Estimate
{
    double delay = 0;
    Traffic::EJamFactor jam = Traffic::JamUnknown;
};

// A type with a row speed costs its travel time minus the free-flow time: 1000 m at 20 km/h take
// 180 s, so with 36 s of free flow type 4 gives 144 s. The result can be negative here; the caller
// clamps it.
Estimate FromInfoType(int infoType, double length, double freeFlowTime)
{
    if (const double speed = RowSpeed(infoType); speed > 0)
        return {length * 3.6 / speed - freeFlowTime, infoType == 5 ? Traffic::JamHard : Traffic::JamUnknown};
    switch (infoType)
    {
    case 18: case 39: return {3600, Traffic::JamClosed};
    case 19: case 40: return {3600, Traffic::JamUnknown};
    case 42: case 43: return {freeFlowTime, Traffic::JamUnknown};
    default: return {0, Traffic::JamUnknown};
    }
}
}  // namespace

void CalculateDelayAndJamFactor(const std::shared_ptr<Traffic::CTrafficEntry>& entry, unsigned char speed)
{
    Traffic::CTrafficEntry::TrafficVisualStyle& style = entry->GetStyle();
    const bool delayUnset = IsUnset(entry->m_dDelay);
    if (!delayUnset && style.m_eJamFactor != Traffic::JamUnknown)
        return;
    if (entry->m_lstRoads.empty())
        return;
    double length = 0;
    double weighted = 0;
    // A missing road or geometry returns before anything is written, so the entry is not left half
    // filled.
    for (const std::shared_ptr<MapReader::IRoadExtended>& road : entry->m_lstRoads)
    {
        const std::shared_ptr<const MapReader::RoadGeometry> geometry = road ? road->GetGeometry() : nullptr;
        if (!geometry || geometry->empty())
            return;
        const double roadLength = road->GetRoadLength();
        const uint32_t category = std::min<uint32_t>(road->GetAttribute().GetAttribute(MapReader::SpeedCategory), 7);
        length += roadLength;
        weighted += MapReader::IRoadExtended::SpeedLevels()[category] * roadLength;
    }
    // Roads of no length have no average speed to compare with.
    if (length <= 0 || weighted <= 0)
        return;
    // 1000 m at 100 km/h and 3000 m at 60 km/h average 280000 / 4000 = 70 km/h.
    const double averageSpeed = weighted / length;
    const double freeFlowTime = length * 3.6 / averageSpeed;
    const int infoType = entry->m_vecInfoTypes.empty() ? 0 : entry->m_vecInfoTypes.front();
    Estimate estimate = FromInfoType(infoType, length, freeFlowTime);
    // A reported speed replaces the table's delay but not its jam factor. Zero is split off
    // because it cannot be divided by.
    if (speed != kNoSpeed)
        estimate.delay = speed == 0 ? 3600 : length * 3.6 / speed - freeFlowTime;
    // A stretch already slower than the event's speed gains no time from it.
    estimate.delay = std::max(0.0, estimate.delay);
    if (delayUnset)
        entry->m_dDelay = estimate.delay;
    if (style.m_eJamFactor != Traffic::JamUnknown)
        return;
    if (estimate.jam != Traffic::JamUnknown)
    {
        style.m_eJamFactor = estimate.jam;
        return;
    }
    // Being in this range also proves that the info type list is not empty, which front() below
    // relies on.
    if (infoType < 7 || infoType > 13)
        return;
    // Type 9 without a reported speed, on a 50 km/h average, gives 30 / 50 = 0.6: a light jam, and
    // the first info type becomes 43.
    const double ratio = (speed != kNoSpeed ? speed : RowSpeed(infoType)) / averageSpeed;
    const auto [jam, info] = ratio < 0.3   ? std::pair(Traffic::JamHard, 41)
                             : ratio < 0.7 ? std::pair(Traffic::JamLight, 43)
                                           : std::pair(Traffic::JamFree, 44);
    style.m_eJamFactor = jam;
    entry->m_vecInfoTypes.front() = info;
}

std::shared_ptr<Traffic::CTrafficEntry> RefreshedCopy(const Traffic::CTmcMessageParser& events,
                                                      const Traffic::CTrafficEntry& existing, uint16_t eventCode,
                                                      double delay, Traffic::EJamFactor jam, unsigned char speed)
{
    std::vector<int> infoTypes;
    bool show = false;
    bool avoid = false;
    if (events.GetEventInfo(eventCode, infoTypes, show, avoid) < 1)
        return nullptr;
    auto copy = std::make_shared<Traffic::CTrafficEntry>(existing);
    copy->SetValid(true);
    copy->m_vecInfoTypes = std::move(infoTypes);
    copy->m_bShow = show;
    copy->m_bAutoAvoid = avoid;
    // Overwriting the copied values, even with unset ones, lets the calculation estimate afresh
    // instead of keeping the old result.
    copy->m_dDelay = delay;
    copy->GetStyle().m_eJamFactor = jam;
    CalculateDelayAndJamFactor(copy, speed);
    return copy;
}
}  // namespace TmcProcessor

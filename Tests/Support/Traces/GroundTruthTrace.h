#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Time/Runtime.h"

#include <units.h>

#include <cstdint>
#include <string>
#include <vector>

namespace MorvaTest::Traces
{
// What the vehicle was doing when a fix was taken: only Open fixes count towards the agreement a matcher must reach.
enum class ECondition
{
    Open,
    AfterGap,  // the first fixes of a trace, and after a stretch without any (a tunnel)
    Stopped,   // standing at a light, or just before or after
    UTurn,     // turning on the road
    Parallel,  // on a road with another close beside it
};

const char* ConditionName(ECondition condition);

// One fix at 1 Hz with the position it was taken at and the road the vehicle was on.
struct TraceFix
{
    Library::DOUBLEPOSITION position;  // with noise
    Library::DOUBLEPOSITION truePosition;
    units::length::meter_t accuracy{0.0};
    Library::Timestamp::Runtime_t stamp;
    double speed = 0.0;  // metres per second
    Library::Heading course;
    uint32_t trueRoad = 0;  // network road index
    double alongRoute = 0;  // metres of the drive up to the true position
    ECondition condition = ECondition::Open;

    bool Moving() const { return speed * 3.6 >= 4.0; }
};

// One road of the drive and the metres of drive over which it was driven.
struct DrivenStretch
{
    uint32_t road = 0;
    double from = 0;
    double to = 0;
};

struct GroundTruthTrace
{
    std::string name;
    std::vector<TraceFix> fixes;
    std::vector<DrivenStretch> stretches;  // in driving order

    // Whether the road was driven within `metres` of the drive (along it) of the fix: a matcher's road for a fix
    // that noise moves along the road by a few metres past a junction still lies on the route.
    bool OnRouteNear(const TraceFix& fix, uint32_t road, double metres) const;
};
}  // namespace MorvaTest::Traces

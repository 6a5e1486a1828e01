#pragma once

#include "Audio/Source/Audio/Settings/CSoundSettings.h"

#include <cstdint>
#include <limits>

// The distance windows, time gates and spoken distance bands of the car instructions, apart from the map and the
// route so that they can be read and checked as the tables they are.
namespace Navigation::CarTiming
{
// What the windows ask of the road of the junction ahead.
struct Road
{
    bool controlledAccess = false;
    bool fast = false;   // speed level above 70 km/h
    bool urban = false;  // urban and of road class 2 or more
};

// Whether an announcement is in its window now, and how long (ms) the junction must have been the next one.
struct Window
{
    bool ok = false;
    uint32_t minTime = std::numeric_limits<uint32_t>::max();
};

// flag: 8 early, 1 prepare, 16 follow, 2 approaching (others are never in a window); d metres to the junction,
// v metres per second; isEnd: the junction is a waypoint or the destination. The side-street check of early and
// prepare is the caller's.
Window CommandWindow(int32_t flag, const Road& road, bool forced, double d, double v, bool isEnd);

// How far ahead (metres) an approach is said at v metres per second: 3 s and a margin of the road.
double ApproachReach(const Road& road, double v);

// Whether the voice says d (metres) in these units: strictly inside one of their bands.
bool DistanceSound(double d, Audio::CSoundSettings::EDistanceUnits units, bool voiceHasMilesFeet);
// Whether d suits a follow announcement: 1800 m or more, within a tenth of a whole kilometre or mile, whatever the
// voice (a speech voice could say any distance, but when navigation announces must not depend on the voice).
bool DistanceSoundFollow(double d, Audio::CSoundSettings::EDistanceUnits units);
}  // namespace Navigation::CarTiming

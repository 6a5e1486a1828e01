#pragma once

// A voice instruction of navigation, as the manager's delegate is asked about it before it is heard.

#include "Core/Routing/Maneuver.h"

#include <cstdint>

namespace Morva::Navigation
{
class VoiceInstruction
{
public:
    virtual ~VoiceInstruction() = default;

    // Which announcement it is: 1 prepare, 2 approaching, 4 early, 5 follow the road, 6 a border; 0 the start.
    uint8_t soundFlag = 0;
    Router::Maneuver primaryManeuver;    // the manoeuvre announced
    Router::Maneuver secondaryManeuver;  // the one said with it; not valid when there is none
    int32_t distance = -1;               // whole metres to the manoeuvre announced
    int32_t secondaryDistance = -1;      // whole metres to the one after it
};
}  // namespace Morva::Navigation

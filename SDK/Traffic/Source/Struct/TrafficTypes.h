#pragma once

#include <cstdint>

namespace Traffic
{
// How congested a stretch is.
enum EJamFactor : int32_t
{
    JamUnknown = -1,
    JamFree = 0,
    JamLight = 1,
    JamHard = 2,
    JamClosed = 3,
};

// Who delivered a traffic record.
enum ETrafficProvider : int32_t
{
    ProviderNone = 0,
    ProviderCeTraffic = 1,
    ProviderDecell = 2,
    ProviderGewi = 3,
    ProviderHere = 4,
    ProviderMorva = 5,  // the system's own traffic service
    ProviderTomTom = 6,
};

// The TMC event of a flow speed in km/h: 70 up to 14 km/h, one more for every further 10 km/h, 124 from 75 km/h.
constexpr uint16_t SpeedEventCode(int speed)
{
    if (speed >= 75)
        return 124;
    return speed < 15 ? 70 : static_cast<uint16_t>(70 + (speed - 5) / 10);
}
}  // namespace Traffic

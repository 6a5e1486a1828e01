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
}  // namespace Traffic

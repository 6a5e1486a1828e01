#pragma once

#include <cstdint>

// One compass update of the location service.
struct CMagnetometerDataEntry
{
    float m_fHeading = 0.0f;    // degrees 0 to 359 from true north, corrected for the interface orientation
    float m_fAccuracy = -1.0f;  // the service's heading accuracy in degrees
    uint32_t m_dwTick = 0;      // application tick in milliseconds when the update was received
};

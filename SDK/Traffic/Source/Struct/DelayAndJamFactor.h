#pragma once

#include <memory>

namespace Traffic
{
class CTrafficEntry;
}

namespace TmcProcessor
{
constexpr unsigned char kNoSpeed = 255;

// Fills the entry's delay and jam factor where they are unset, from its roads' lengths and speed levels, the first
// info type of its event and a speed in km/h (kNoSpeed for none; 0 a standstill). A delay is never negative. Leaves
// the entry as it is when it has no roads, a road without geometry or roads of no length.
void CalculateDelayAndJamFactor(const std::shared_ptr<Traffic::CTrafficEntry>& entry, unsigned char speed);
}  // namespace TmcProcessor

#pragma once

#include "Traffic/Source/Struct/TrafficTypes.h"

#include <cstdint>
#include <memory>

namespace Traffic
{
class CTmcMessageParser;
class CTrafficEntry;
}  // namespace Traffic

namespace TmcProcessor
{
constexpr unsigned char kNoSpeed = 255;

// Fills the entry's delay and jam factor where they are unset, from its roads' lengths and speed levels, the first
// info type of its event and a speed in km/h (kNoSpeed for none; 0 a standstill). A delay is never negative. Leaves
// the entry as it is when it has no roads, a road without geometry or roads of no length.
void CalculateDelayAndJamFactor(const std::shared_ptr<Traffic::CTrafficEntry>& entry, unsigned char speed);

// A newer report of a located event: a valid copy of the entry with the event's info types, show and avoid flags,
// the reported delay and jam factor, and what CalculateDelayAndJamFactor completes at the speed. Null when the
// event table does not know the event.
std::shared_ptr<Traffic::CTrafficEntry> RefreshedCopy(const Traffic::CTmcMessageParser& events,
                                                      const Traffic::CTrafficEntry& existing, uint16_t eventCode,
                                                      double delay, Traffic::EJamFactor jam, unsigned char speed);
}  // namespace TmcProcessor

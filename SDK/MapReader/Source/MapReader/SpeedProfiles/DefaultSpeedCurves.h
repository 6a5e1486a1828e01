#pragma once

#include <cstdint>

namespace MapReader::DefaultSpeedCurves
{
inline constexpr int kTypes = 98;
inline constexpr int kSlots = 288;  // five minutes each, 00:00-00:05 first

// Thousandths of the free-flow speed (at most 1000) of profile type type in slot slot. Type 0 never slows down;
// every type runs at 1000 before 04:30 and from 21:25 on. type must be below kTypes and slot below kSlots.
uint16_t Value(int type, int slot);
}  // namespace MapReader::DefaultSpeedCurves

#pragma once

#include "Library/Source/Geo/LongPosition.h"

namespace RoutingTest
{
// From the casino square in Monte-Carlo to the stadium in Fontvieille, across the principality.
inline const Library::LONGPOSITION kCasino(742790, 4373960);
inline const Library::LONGPOSITION kStadium(741600, 4372800);  // Avenue des Castelans
inline const Library::LONGPOSITION kHarbour(742160, 4373470);
}  // namespace RoutingTest

#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/MapMatching/Filter/MatchFilter.h"

#include "Library/Source/Time/Runtime.h"

namespace Position::MapMatching::Detail
{
// Every snap: at least 4 km/h, any history length and size, candidates within 300 ms.
constexpr Filter::Constraints kSnapConstraints{4.0, 0.0, 0, 300};

// Valid and moving at least at the minimum speed (a speed that is not a number is not).
bool CheckConstraints(const Filter::Constraints& constraints, const CLocation& location);
// The bundle standing still: both speeds 0, the snapped location stamped at runtime.
CLocationBundle MakeArtificalSnappedLoc(const CLocationBundle& bundle, Library::Timestamp::Runtime_t runtime);
// The raw fix as the snapper may use it: an accuracy that is no finite non-negative number becomes unknown
// (NaN, the smallest search radius) and a course that is no finite number becomes none.
CLocation UsableFix(const CLocation& raw);
}  // namespace Position::MapMatching::Detail

#pragma once

#include "Navigation/Source/Analyzers/Results/CWarningInfo.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <units.h>

#include <memory>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Navigation
{
// A faster route than the rest of the driven one, or, default-constructed, none: the time it saves, its length
// against the remaining distance, where it leaves the driven route and the rectangle of the detour.
class CScoutInfo : public CWarningInfo
{
public:
    // Nearly equal time and length differences and the same split point; the rest is not compared.
    bool operator==(const CScoutInfo& other) const;
    bool operator!=(const CScoutInfo& other) const { return !(*this == other); }

    units::time::second_t m_timeDiff{0.0};     // absolute, traffic delays included
    units::length::meter_t m_lengthDiff{0.0};  // scout length minus the remaining distance
    Library::LONGRECT m_detourBoundary = Library::LONGRECT::Invalid;
    Library::LONGPOSITION m_splitPoint;           // the last point both routes share
    units::length::meter_t m_splitDistance{0.0};  // of the split point from the driven route's start
    std::shared_ptr<Routing::IRoute> m_pRoute;    // null: no faster route
};
}  // namespace Navigation

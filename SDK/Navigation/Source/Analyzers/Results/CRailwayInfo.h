#pragma once

#include "Navigation/Source/Analyzers/Results/CWarningInfo.h"

#include "Library/Source/Geo/LongPosition.h"

namespace Navigation
{
// The nearest level crossing ahead and its distance along the trajectory from the vehicle, metres; an invalid
// position (the default record) for none.
class CRailwayInfo : public CWarningInfo
{
public:
    CRailwayInfo() = default;
    CRailwayInfo(const Library::LONGPOSITION& position, double distance) : m_position(position), m_distance(distance) {}

    // Positions exactly, distances within 1 % of the larger.
    bool operator==(const CRailwayInfo& other) const;
    bool operator!=(const CRailwayInfo& other) const { return !(*this == other); }

    Library::LONGPOSITION m_position;
    double m_distance = 0.0;
};
}  // namespace Navigation

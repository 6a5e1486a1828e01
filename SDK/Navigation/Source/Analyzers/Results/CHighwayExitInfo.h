#pragma once

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/String/CString.h"

namespace Navigation
{
// A motorway exit ahead: where the road carrying its signs begins on the trajectory, how far that is, and the
// exit's name and number from the signs.
struct CHighwayExitInfo
{
    bool operator==(const CHighwayExitInfo& other) const
    {
        return m_position == other.m_position && UnitsEqual(m_dDistance, other.m_dDistance) &&
               m_strExitName == other.m_strExitName && m_strExitNumber == other.m_strExitNumber &&
               m_roadId == other.m_roadId;
    }

    Library::LONGPOSITION m_position;
    double m_dDistance = 0.0;  // metres along the trajectory from the vehicle
    Root::CString m_strExitName;
    Root::CString m_strExitNumber;
    MapReader::CObjectId m_roadId;  // of the road carrying the signs
};
}  // namespace Navigation

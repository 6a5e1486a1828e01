#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/PoiTypes.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Navigation
{
// One point of interest as navigation reports it: a place along the route ahead (with the metres still to drive to
// it) or a place near the vehicle (distance 0). Lists of it are published only when an entry changed.
struct CPoiInfo
{
    // Every field; the cheap ones first.
    bool operator==(const CPoiInfo& other) const
    {
        return m_position == other.m_position && m_strName == other.m_strName &&
               m_strBrandName == other.m_strBrandName && m_dwDistance == other.m_dwDistance &&
               m_eCategory == other.m_eCategory && m_eGroup == other.m_eGroup && m_iso == other.m_iso &&
               m_poiId == other.m_poiId;
    }

    Library::CIso m_iso;
    MapReader::CObjectId m_poiId;
    Library::LONGPOSITION m_position;
    Root::CString m_strName;
    Root::CString m_strBrandName;
    uint32_t m_dwDistance = 0;  // whole metres
    MapReader::EPoiType m_eCategory = MapReader::EPoiType::Unknown;
    MapReader::EPoiGroup m_eGroup = MapReader::EPoiGroup::Unknown;
};
}  // namespace Navigation

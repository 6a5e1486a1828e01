#pragma once

#include "Map/Source/Map/Views/CSurfacePosition.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"

#include <cstddef>

namespace Map
{
// One speed camera of a cell as its icon shows it: where it stands, its radar type as the map reader gives it, and
// its map object, which a tap on the icon returns.
struct SpeedCamData
{
    SpeedCamData(const Library::LONGPOSITION& position, MapReader::CSpeedCamera::ERadarType type,
                 const MapReader::CObjectId& id)
        : m_SurfacePosition(position, 0.0f), m_eRadarType(type), m_ObjectId(id)
    {
    }

    size_t GetSize() const { return sizeof(*this); }

    CSurfacePosition m_SurfacePosition;
    MapReader::CSpeedCamera::ERadarType m_eRadarType;
    MapReader::CObjectId m_ObjectId;
};
}  // namespace Map

#pragma once

#include "Map/Source/Map/Views/CSurfacePosition.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/PoiTypes.h"
#include "Root/Source/String/CStringHashKey.h"

namespace Map
{
// One POI of a tile as the POI labels show it: where it stands, its type, its map object and its name, which
// arrives after the record (empty until then).
struct PoiData
{
    PoiData(const Library::LONGPOSITION& position, MapReader::EPoiType type, const MapReader::CObjectId& id)
        : m_SurfacePosition(position, 0.0f), m_ePoiType(type), m_ObjectId(id)
    {
    }

    CSurfacePosition m_SurfacePosition;
    Root::CStringHashKey m_Name;
    MapReader::EPoiType m_ePoiType;
    MapReader::CObjectId m_ObjectId;
};
}  // namespace Map

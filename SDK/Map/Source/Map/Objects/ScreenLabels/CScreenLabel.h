#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Screen/CRect.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>

namespace Map
{
// The kind of a label placed on screen, which tells what its identity is.
enum class ELabelType : int32_t
{
    LtNone = 0,
    LtRoute = 2,        // the route's 64-bit id, added by the objects-at-point search
    LtSpeedCam = 3,     // the camera's map object id
    LtPoi = 4,          // the POI's map object id
    LtCityCenter = 5,   // the city centre's map object id
    LtMapPosition = 6,  // the tapped point itself, by position only
    LtMapMarker = 7,    // the marker's id in the map model
    LtSmartLabel = 8,   // the smart label's id in the map model
};

// One label as the last frame placed it: its kind, the screen rectangle it covers (pixels, truncated toward zero),
// the geographic position of what it shows, and that object's identity: a 64-bit id of the map model (routes,
// markers, smart labels) or a map object id (POIs, city centres, speed cameras).
//
//   const Map::CScreenLabel poi(Map::ELabelType::LtPoi, Library::CRect(40, 10, 56, 26), position, poiId);
//   if (poi.GetType() == Map::ELabelType::LtPoi) Show(poi.GetMapId());
class CScreenLabel
{
public:
    CScreenLabel() = default;
    CScreenLabel(ELabelType type, const Library::CRect& rect, const Library::LONGPOSITION& position, uint64_t id)
        : m_eType(type), m_Rect(rect), m_Position(position), m_nViewSelection(id)
    {
    }
    CScreenLabel(ELabelType type, const Library::CRect& rect, const Library::LONGPOSITION& position,
                 const MapReader::CObjectId& mapId)
        : m_eType(type), m_Rect(rect), m_Position(position), m_MapId(mapId)
    {
    }
    // The rectangle is set later (SetRect).
    CScreenLabel(ELabelType type, const Library::LONGPOSITION& position, const MapReader::CObjectId& mapId)
        : m_eType(type), m_Position(position), m_MapId(mapId)
    {
    }

    ELabelType GetType() const { return m_eType; }
    const Library::CRect& GetRect() const { return m_Rect; }
    const Library::LONGPOSITION& GetPosition() const { return m_Position; }
    uint64_t GetViewSelection() const { return m_nViewSelection; }
    const MapReader::CObjectId& GetMapId() const { return m_MapId; }

    void SetRect(const Library::CRect& rect) { m_Rect = rect; }
    // No kind, no position and no 64-bit id; the rectangle and the map id stay.
    void Invalidate();
    bool IsValid() const { return m_eType != ELabelType::LtNone; }
    // Both false: whoever reads a label decides by its kind.
    bool HasViewSelection() const { return false; }
    bool HasMapSelection() const { return false; }

private:
    ELabelType m_eType = ELabelType::LtNone;
    Library::CRect m_Rect;
    Library::LONGPOSITION m_Position = Library::LONGPOSITION::Invalid;
    uint64_t m_nViewSelection = 0;
    MapReader::CObjectId m_MapId;
};
}  // namespace Map

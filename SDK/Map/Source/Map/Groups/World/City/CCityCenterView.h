#pragma once

#include "Map/Source/Map/Groups/World/City/CityCenterTypeSettings.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Views/CSurfacePosition.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CRect.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/String/CStringHashKey.h"

#include <array>

namespace Map
{
// One city centre of a tile as the city labels show it: where it stands, what it is, its name and its map object.
struct CCityCenterData
{
    CCityCenterData(const Library::LONGPOSITION& position, MapReader::ECityCentersType type, const Root::CString& name,
                    const MapReader::CObjectId& id)
        : m_SurfacePosition(position, 0.0f), m_Name(name), m_eCityType(type), m_ObjectId(id)
    {
    }

    CSurfacePosition m_SurfacePosition;
    Root::CStringHashKey m_Name;
    MapReader::ECityCentersType m_eCityType;
    MapReader::CObjectId m_ObjectId;
};

// The label view of one city centre in one map view: its name in the first of up to four layouts around the place
// that fits (below, right of, above, left of the icon; the first only unless the type's style asks for several),
// with the type's icon at the coarse levels of detail (2 and 3), where icon and name are placed together or not at
// all. Each layout and the icon fade on their own, so a name moving to another layout fades out where it stood. A
// placed name is pickable as the city centre's object.
//
//   Map::CCityCenterView view(&settings[data.m_eCityType], &data);
//   collections.AddCollectionDraw(&view, data.m_SurfacePosition.GetPosition(), settings.m_eCollectionGroup, priority);
//
// The record and the settings entry must outlive the view. Engine thread only.
class CCityCenterView : public CCollectionDraw
{
public:
    CCityCenterView(const CityCenterTypeSettings* settings, const CCityCenterData* data)
        : m_pData(data), m_pSettings(settings)
    {
    }

    void UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw) override;

    // Places and draws the name at the anchor, with the icon's cover rectangle claimed as well when withIcon; the
    // placed name's rectangle (truncated to whole pixels), all zero when no layout fits.
    Library::CRect UpdateLabels(const Library::Point2& anchor, C3DMapView& view, CCollectionRegion& region,
                                bool withIcon);

    const CCityCenterData& GetData() const { return *m_pData; }

private:
    const CCityCenterData* m_pData;
    const CityCenterTypeSettings* m_pSettings;
    std::array<CCollectionAlpha, 4> m_LayoutAlpha;
    CCollectionAlpha m_IconAlpha;
};
}  // namespace Map

#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Groups/World/Roads/LabelViews/PolylineNameView.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/CStreetNameData.h"
#include "Map/Source/Map/Utils/Tiles/CVectorPtr.h"

#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstddef>
#include <vector>

namespace Map
{
class CCollectionsGroup;
class CRoadLabelResources;
class ProximityCheck;

// The name labels of one street-name record: a view per street line, made once the record has its lines, each
// handed to the label collections every frame its line lies near the camera and in the area. Roads of a type above
// the delimiter are minor streets, whose names yield to those of major roads. Engine thread only.
//
//   Map::CStreetNameView view(resources, Map::CVectorPtr<Map::CStreetNameData>(tile.streetNames, 0));
//   view.Update(settings.m_eMajorRoadsCollectionDelimiter, collections, proximity, area);   // every frame
class CStreetNameView
{
public:
    CStreetNameView(CRoadLabelResources& resources, CVectorPtr<CStreetNameData> record)
        : m_Record(record), m_pResources(&resources)
    {
    }

    void Update(CRoadType::EType delimiter, CCollectionsGroup& collections, const ProximityCheck& proximity,
                const Library::LONGRECT& area);

    const Root::CStringHashKey& GetStreetNameHash() const { return *m_Record->GetName(); }
    const std::vector<PolylineNameView>& GetLineViews() const { return m_lineViews; }
    // The view itself, its line views not counted.
    size_t GetSize() const { return sizeof(*this); }

private:
    CVectorPtr<CStreetNameData> m_Record;
    CRoadLabelResources* m_pResources;
    std::vector<PolylineNameView> m_lineViews;
    bool m_bMade = false;
};
}  // namespace Map

#pragma once

#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/StreetLabelLayout.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/StreetPolyline.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Renderer
{
struct CTextStyleParams;
}  // namespace Renderer

namespace Map
{
class CRoadLabelResources;
class ProximityCheck;

// The name labels of one street line: each name instance of the line laid out anew every frame it is drawn, placed
// by its cover squares, faded on its own and drawn white in the road type's text style. Registered with the label
// collections by its record's CStreetNameView; engine thread only.
class PolylineNameView : public CCollectionDraw
{
public:
    struct NameData
    {
        std::vector<Label> labels;  // of the last frame drawn
        CCollectionAlpha fade;
    };

    PolylineNameView(std::shared_ptr<const StreetPolyline> line, std::shared_ptr<Root::CStringHashKey> name,
                     CRoadType::EType type, CRoadLabelResources& resources);

    void UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool visible) override;

    // The line's rectangle meets the area and reaches into the proximity ellipse.
    bool IsValid(const ProximityCheck& proximity, const Library::LONGRECT& area) const;
    // The middle of the line's rectangle; east of the 180th meridian for a rectangle across it.
    Library::LONGPOSITION GetPosition() const;
    const StreetPolyline& GetLine() const { return *m_pLine; }
    const std::vector<NameData>& GetInstances() const { return m_instances; }

private:
    static void DrawStreetName(C3DMapView& view, const Renderer::CTextStyleParams& style,
                               const std::vector<Label>& labels, uint8_t alpha);

    std::shared_ptr<Root::CStringHashKey> m_pName;
    std::shared_ptr<const StreetPolyline> m_pLine;
    std::vector<NameData> m_instances;
    CRoadType::EType m_eType;
    CRoadLabelResources* m_pResources;
};
}  // namespace Map

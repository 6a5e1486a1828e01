#pragma once

#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadSignData.h"
#include "Map/Source/Map/Utils/Tiles/CVectorPtr.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"

#include <cstddef>
#include <cstdint>

namespace Renderer
{
class CFontDrawer;
}  // namespace Renderer

namespace Map
{
class CRoadLabelResources;

// The shield of one road-sign record: placed at one of its candidate positions where it covers no other label,
// trying the one it stood at last first so that it stays put, faded in and out, and drawn as the coloured glyph
// layers of its rule with its text on top. Registered with the label collections at the record's first position
// once its text measures; engine thread only.
//
//   if (shield.UpdateName(view.GetDrawer()))
//       collections.AddCollectionDraw(&shield, first, Map::ECollectionGroup::RoadSign, type);
class CRoadSignView : public CCollectionDraw
{
public:
    CRoadSignView(CRoadLabelResources& resources, CVectorPtr<CRoadSignData> record)
        : m_Record(record), m_pResources(&resources)
    {
    }

    // Measures the shield text once; true when it has a width and a height.
    bool UpdateName(Renderer::CFontDrawer& drawer);
    void UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool visible) override;

    const CRoadSignData& GetRecord() const { return *m_Record; }
    // The candidate position the shield was last placed at.
    size_t GetPositionIndex() const { return m_nPositionIndex; }
    // The view itself.
    size_t GetSize() const { return sizeof(*this); }

private:
    void Draw(C3DMapView& view, const Library::Point2& point, uint8_t alpha);

    CVectorPtr<CRoadSignData> m_Record;
    CRoadLabelResources* m_pResources;
    CCollectionAlpha m_Alpha;
    size_t m_nPositionIndex = 0;
    Library::CSize m_TextSize{0, 0};
    Library::CSize m_GlyphSize{0, 0};
};
}  // namespace Map

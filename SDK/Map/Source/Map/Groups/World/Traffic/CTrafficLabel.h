#pragma once

#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Objects/Styles/CTrafficConfig.h"
#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"
#include "Map/Source/Map/Views/CSurfacePosition.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Traffic/Source/Struct/TrafficTypes.h"

#include <cstdint>
#include <vector>

namespace Traffic
{
class CTrafficEntry;
}  // namespace Traffic

namespace Map
{
class CTrafficGroup;
class CPathGeometry;
class CPathGeometryManager;
class IPathSurface;

// The map's picture of one traffic event: its road stretch as a path on the flat map (finely thinned and cut at the
// terrain grid) and on the globe (coarsely thinned), drawn as a ribbon coloured by the jam factor, and the event's
// icon at the middle of the stretch, placed by the label collections.
//
//   CTrafficLabel label(group, std::move(flat), std::move(globe), anchor);
//   label.UpdateRoadAttributes(entry, drivingSide);
//   if (CPathGeometry* ribbon = label.GetTrafficGeometry(area, onGlobe, width, ribbons, surface)) Draw(ribbon);
//
// An entry with a free road (its style's centre flag) is drawn centred and 1.5 road widths wide; any other as a
// band of 0.75 widths on the side its country drives on. Engine thread only; the group outlives its labels.
class CTrafficLabel : public CCollectionDraw
{
public:
    CTrafficLabel(CTrafficGroup& group, std::vector<Library::LONGPOSITION>&& flatPoints,
                  std::vector<Library::LONGPOSITION>&& globePoints, const Library::LONGPOSITION& anchor);

    // The jam factor, event class, road type and side from the entry; drivingSide is its country's map's (1 for
    // left-hand traffic, anything else right-hand). Clears the stale flag.
    void UpdateRoadAttributes(const Traffic::CTrafficEntry& entry, uint32_t drivingSide);

    // The ribbon to draw this frame at the width (map units); null outside the area, for a stretch shorter than
    // five widths, or while none can be built.
    CPathGeometry* GetTrafficGeometry(const Library::LONGRECT& area, bool onGlobe, float width,
                                      CPathGeometryManager& ribbons, const IPathSurface& surface);
    // Whether the icon shows: always for a class whose icon says so, else near the ground for a stretch too short
    // for its ribbon at the width last asked for.
    bool HasIcon(bool onGlobe) const;

    // Places the icon at the anchor's screen point among the labels placed so far and draws it, fading.
    void UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw) override;

    const Library::LONGRECT& GetRect() { return m_FlatInput.GetRect(); }
    const CPathGeometryInput& GetInput(bool onGlobe) const { return onGlobe ? m_GlobeInput : m_FlatInput; }
    const Library::LONGPOSITION& GetAnchor() const { return m_Anchor.GetPosition(); }
    Traffic::EJamFactor GetJamFactor() const { return m_eJamFactor; }
    ETMCTraffic GetTmcClass() const { return m_eTmcClass; }
    CRoadType::EType GetRoadType() const { return m_eRoadType; }
    float GetWidthFactor() const { return m_fWidthFactor; }
    bool IsIconAlwaysVisible() const { return m_bIconAlwaysVisible; }
    uint32_t GetLastTickVisible() const { return m_nLastTickVisible; }
    void SetLastTickVisible(uint32_t tick) { m_nLastTickVisible = tick; }
    bool IsStale() const { return m_bStale; }
    void SetStale() { m_bStale = true; }

private:
    CPathGeometryInput& InputOf(bool onGlobe) { return onGlobe ? m_GlobeInput : m_FlatInput; }

    CCollectionAlpha m_Alpha;
    CPathGeometryInput m_FlatInput;
    CPathGeometryInput m_GlobeInput;
    CSurfacePosition m_Anchor;
    CTrafficGroup& m_Group;
    ETMCTraffic m_eTmcClass = ETMCTraffic::eTMCTrafficProblem;
    Traffic::EJamFactor m_eJamFactor = Traffic::JamUnknown;
    CRoadType::EType m_eRoadType = CRoadType::RtOther;
    float m_fWidthFactor = 1.0f;
    uint32_t m_nLastTickVisible;
    bool m_bIconAlwaysVisible = false;
    bool m_bStale = false;
};
}  // namespace Map

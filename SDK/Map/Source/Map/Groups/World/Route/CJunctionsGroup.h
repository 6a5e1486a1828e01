#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/Route/CJunctionGeometry.h"

#include "Renderer/Source/3D/Objects/CGeometryGroup.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Screen/TRect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CEffect;
class CFloatResource;
}  // namespace Library

namespace Routing
{
class CRouteTrace;
class CTrackWPPartInterface;
class IRoute;
}  // namespace Routing

namespace Map
{
class ArrowStyle;

// The junction arrows layer: raised 3D arrows over the manoeuvres of the route the position module follows. It cuts
// an arrow's path out of the route around each junction, one junction every 0.4 s, builds an arrow of it, and every
// frame fades the arrow of the next junction to 1.0, the later ones to 0.2 and the passed ones out (all out while
// the camera is too high). The arrows are drawn in the first pass and again, 80% as opaque, as far background; their
// screen rectangles go into the labels' region 1.
//
//   const Library::TRect<float> head = junctions.GetArrowCoverRect(streetLabelPosition);   // none without arrows
//
// Made by the view through its class; the skin gives "map/junction/effect.junction", the arrow style
// "map/junction/arrow.junction" and "map/junction/max_ground_distance" (500 m when missing). Engine thread only.
class CJunctionsGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CJunctionsGroup)

public:
    CJunctionsGroup();
    ~CJunctionsGroup() override;
    CJunctionsGroup(const CJunctionsGroup&) = delete;
    CJunctionsGroup& operator=(const CJunctionsGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Reads the skin's resources, adds the second immediate pass and stops any scan until the next route.
    void Init() override;
    void Update(float frameTime) override;
    // Drops the arrows; the scan goes on where it stood.
    void Clear() override;
    void RemoveJunctions() { Clear(); }

    // The route of the position module's route trace; null without one.
    std::shared_ptr<Routing::IRoute> CurrentRoute() const;
    // The leg scanned; null without a route.
    std::shared_ptr<Routing::CTrackWPPartInterface> CurrentWPPart() const;
    // On to the next leg; false after the last.
    bool NextWPPart();
    // The arrow built for the junction nearest the position, from the search start on; -1 without arrows.
    int FindNearestJunction(const Library::LONGPOSITION& position) const;
    // The screen rectangle of the nearest arrow's head, grown by a quarter on every side; C3DTools::kNoScreenRect
    // without arrows or when the head does not project.
    Library::TRect<float> GetArrowCoverRect(const Library::LONGPOSITION& position) const;

    // The path scan: at most one junction of the current leg; true while the leg has more, or waits for a leg or
    // for the terrain.
    bool ScanAsync();
    // Builds the pending arrow from the path collected and makes the position the pending junction.
    void BuildAndAdd(const Library::LONGPOSITION& position);
    // The trace's position into the path, when it lies beyond the path collected last.
    void PushPoint(Routing::CRouteTrace& trace, bool exact);
    // The arrow of the path collected; null without the arrow style or for a path of fewer than two points.
    std::unique_ptr<CJunctionGeometry> BuildJunction() const;

    // In route order, each with the position of its (first) junction and the metres from the route start to its end.
    const std::vector<std::unique_ptr<CJunctionGeometry>>& GetArrows() const { return m_Arrows; }
    const std::vector<Library::LONGPOSITION>& GetArrowPositions() const { return m_ArrowPositions; }
    const std::vector<int32_t>& GetArrowDistances() const { return m_ArrowDistances; }
    bool IsScanPending() const { return m_bScanPending; }

    static EProcessingMode ms_eProcessingMode;

private:
    void RouteReset();
    void ScanReset();
    void ScanTick(float frameTime);
    // The first arrow whose end lies ahead of the vehicle; -1 without a trace or such an arrow.
    int CurrentArrow() const;
    float MaxGroundDistance() const;
    void Fade(int current);
    void DrawArrows(const Library::LONGRECT& area);

    std::unique_ptr<Routing::CRouteTrace> m_pScanTrace;
    std::unique_ptr<Routing::CRouteTrace> m_pCoverTrace;
    std::vector<Library::LONGPOSITION> m_PathBuffer;
    std::vector<std::unique_ptr<CJunctionGeometry>> m_Arrows;
    std::vector<Library::LONGPOSITION> m_ArrowPositions;
    std::vector<Renderer::GeometryDrawCall> m_SavedDrawCalls;
    std::vector<int32_t> m_ArrowDistances;
    Library::ResPtr<Library::CEffect> m_Effect;
    Library::ResPtr<ArrowStyle> m_ArrowStyle;
    Library::ResPtr<Library::CFloatResource> m_MaxGroundDistance;
    Library::LONGPOSITION m_PendingJunction;  // invalid while none
    int32_t m_nLegIndex = 0;
    int32_t m_nJunctionCursor = 0;
    uint32_t m_nRouteId = kNoRoute;
    int32_t m_nSearchStart = 0;
    float m_fScanTimer = 0.0f;
    bool m_bScanPending = false;

    static constexpr uint32_t kNoRoute = 0xFFFFFFFFu;
};
}  // namespace Map

#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/DebugGroup/DebugMark.h"
#include "Map/Source/Map/Groups/World/Route/CRoutePart.h"
#include "Map/Source/Map/Groups/World/Route/IRouteLayer.h"
#include "Map/Source/Map/Groups/World/Route/RouteDrawCalls.h"
#include "Map/Source/Map/Groups/World/Route/RoutePartId.h"
#include "Map/Source/Map/Groups/World/Route/RouteRegion.h"
#include "Map/Source/Map/MapModel/CMapRoute.h"

#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Library
{
class CEffect;
class COneParameterFunctionObject;
}  // namespace Library

namespace Map
{
// The route layer: every route of the view's map model, the primary one and its alternatives, drawn as path ribbons
// in the routes' draw order. Each route splits into its parts between waypoints (kept while the route is shown),
// coloured by the traffic on the route; of the primary route the part behind the vehicle is cut away. It answers
// which routes lie under a screen point.
//
//   {
//       const std::lock_guard lock(model.m_lock);
//       model.AddObjectImpl(mapRoute);                      // drawn from the view's next frame on
//   }
//   for (const auto& hit : routes.GetRoutesByPoint(tap, 30)) Select(hit.objectId);   // the nearest last
//
// Made by the view through its class; its skin gives the effects per style and jam factor and the widths by the
// camera's ground distance. Engine thread only.
class CRouteGroup : public C3DMapBaseGroup, public IRouteLayer
{
    DECLARE_CLASS(Map::CRouteGroup)

public:
    // A route under a screen point.
    struct RoutePointResult
    {
        int32_t objectId;
        Library::LONGPOSITION position;
        Library::Point2 screen;
    };

    CRouteGroup() = default;
    ~CRouteGroup() override;
    CRouteGroup(const CRouteGroup&) = delete;
    CRouteGroup& operator=(const CRouteGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Reads the skin's effects and width functions and adds the second immediate pass.
    void Init() override;
    void Update(float frameTime) override;
    void Clear() override;

    // The parts' view of the layer.
    const Library::LONGRECT& GetVisibleRect() const override { return m_VisibleRect; }
    double GetPassedDistance() const override { return m_dPassedDistance; }
    int GetLevelOfDetail() const override;
    bool IsGlobeView() const override { return C3DMapBaseGroup::IsGlobeView(); }
    Library::ResPtr<Library::CEffect> GetEffect(ERoutePartStyle style, int32_t jam) const override;
    // 10 without the skin's function.
    float GetCurrentWidth(ERoutePartStyle style) const override;
    // The flat map's first pass checks depth only; the globe and the second pass draw as far background.
    Renderer::CGeometryObject::EDepthGroup GetDepthGroup() const override;
    CPathGeometry* GetRibbon(CPathGeometryInput& input) override;
    void Draw(uint64_t key, CPathGeometry* geometry, const Library::ResPtr<Library::CEffect>& effect) override;
    Library::DOUBLEPOSITION ScreenToGeo(const Library::Point2i& screen) const override;
    bool GeoToScreen(Library::Point2& screen, const Library::LONGPOSITION& position) const override;

    // The routes within radius pixels of a screen point, the farthest first; a hit at the radius is not one.
    std::vector<RoutePointResult> GetRoutesByPoint(const Library::Point2i& screen, int radius);
    // The part's position nearest to a screen point; invalid without the part.
    Library::LONGPOSITION GetClosestPoint(const RoutePartId& id, const Library::Point2& screen);
    // The regions of every part of a route, part after part.
    std::vector<RouteRegion> GetCoverRectsById(uint32_t routeId) const;

    const std::vector<RouteDrawCall>& GetDrawCalls() const { return m_DrawCalls.Get(); }

    static EProcessingMode ms_eProcessingMode;

private:
    // The map model's routes of this frame, removed ones purged from the model and any change noted.
    std::vector<CMapRoute> TakeRoutes();
    void UpdateRouteParts(const std::vector<CMapRoute>& routes);
    void MarkOverlaps();
    void UpdateCurrentValues();
    // The route search's records around the primary route, handed to the view's debug layer cell by cell for the
    // graph level chosen in the view's debug window; the last step of a full frame.
    void RoutingDebugMarks(const std::vector<CMapRoute>& routes);

    Library::LONGRECT m_VisibleRect;
    std::unordered_map<RoutePartId, std::unique_ptr<CRoutePart>, RoutePartIdHash> m_Parts;
    // Free, light, hard and closed: of the primary route, then of the others.
    std::array<Library::ResPtr<Library::CEffect>, 8> m_Effects;
    // Of the primary route, then of the others.
    std::array<Library::ResPtr<Library::COneParameterFunctionObject>, 2> m_Widths;
    RouteDrawCalls m_DrawCalls;
    double m_dPassedDistance = 0.0;
    bool m_bRoutesDirty = false;
    // Debug-layer ids of the marks of each cell, by the cell's left and bottom corner.
    std::unordered_map<Library::LONGPOSITION, DebugObjectId> m_DebugObjects;
    // What the marks were made for: -1 none.
    int32_t m_nDebugGraphLevel = -1;
    int32_t m_nDebugRouteId = -1;
};
}  // namespace Map

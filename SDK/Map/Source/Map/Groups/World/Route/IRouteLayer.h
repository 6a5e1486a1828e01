#pragma once

#include "Map/Source/Map/Groups/World/Route/ERoutePartStyle.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"

#include <cstdint>

namespace Library
{
class CEffect;
}  // namespace Library

class CPathGeometryInput;

namespace Map
{
class CPathGeometry;

// What the route parts and segments ask of the route layer while it updates: the frame's area and progress, the
// look of a style, the ribbon of an input, the view's projection and the draw list. The route layer is the one
// real layer; the parts' tests give their own.
class IRouteLayer
{
public:
    virtual ~IRouteLayer() = default;

    // The area drawn this frame; empty while nothing is.
    virtual const Library::LONGRECT& GetVisibleRect() const = 0;
    // Metres along the primary route that the vehicle has come.
    virtual double GetPassedDistance() const = 0;
    // The view's level of detail: 0 the flat map, 1 to 3 the globe views.
    virtual int GetLevelOfDetail() const = 0;
    virtual bool IsGlobeView() const = 0;

    // Empty for Passed; otherwise the skin's effect of the style and jam factor (0 free, 1 light, 2 hard, 3 closed).
    virtual Library::ResPtr<Library::CEffect> GetEffect(ERoutePartStyle style, int32_t jam) const = 0;
    // Map units of latitude at the camera's ground distance.
    virtual float GetCurrentWidth(ERoutePartStyle style) const = 0;
    virtual Renderer::CGeometryObject::EDepthGroup GetDepthGroup() const = 0;

    // The cached ribbon of the input; null while there is none to draw.
    virtual CPathGeometry* GetRibbon(CPathGeometryInput& input) = 0;
    // Records a ribbon for this frame under its draw-order key.
    virtual void Draw(uint64_t key, CPathGeometry* geometry, const Library::ResPtr<Library::CEffect>& effect) = 0;

    // Invalid when no map lies under the point.
    virtual Library::DOUBLEPOSITION ScreenToGeo(const Library::Point2i& screen) const = 0;
    // False when the position does not project.
    virtual bool GeoToScreen(Library::Point2& screen, const Library::LONGPOSITION& position) const = 0;
};
}  // namespace Map

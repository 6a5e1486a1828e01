#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/CBBox.h"
#include "Library/Source/Math/CBSphere.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cstdint>
#include <memory>
#include <vector>

class C3DMapView;

namespace Map
{
class CDebugGroup;
}  // namespace Map

namespace Renderer
{
class CGeometryObject;
}  // namespace Renderer

// Throw-away debug geometry in the current map view (C3DMapView::ms_pCurrentView): each call builds one object of
// its own (positions, a colour per vertex, 16-bit indices) and hands it to the view's debug layer, which draws it in
// one frame; without a debug layer the object is dropped. Made on the stack for a batch of calls.
//
//   CDebug3D drawer(0xFF0000FFu, 2.0f);                        // opaque red, lines 2 pixels wide
//   drawer.AddRectGeo(Library::LONGRECT(742000, 4374000, 743000, 4373000), 0.0f);
//   drawer.AddLine(CDebug3D::DtScreen, Library::Point3(10, 10, 0), Library::Point3(100, 10, 0));
//
// Frames: world coordinates (x the longitude, z the negated latitude, both 1e-5 degree, y the height), camera-relative
// ones (re-based at the camera's world offset, x scaled by its longitude correction) and screen pixels. On the globe
// (level of detail 1 or more) world points are laid on a sphere just outside the globe. Colours pack red in the lowest
// byte, alpha in the highest. Engine thread only, while a map view is current.
class CDebug3D
{
public:
    enum EDbgTarget : int32_t
    {
        DtDirect = 0,  // world coordinates, not re-based
        DtScreen = 1,
        DtWorld = 2,   // world coordinates, converted in place to camera-relative ones on the flat map
        DtCamera = 3,  // camera-relative coordinates
    };

    CDebug3D(uint32_t colour, float lineWidth);

    void SetColor(uint32_t colour) { m_dwColor = colour; }
    void SetLineWidth(float width) { m_fLineWidth = width; }
    uint32_t GetColor() const { return m_dwColor; }
    float GetLineWidth() const { return m_fLineWidth; }

    void AddDebugObject(std::unique_ptr<Renderer::CGeometryObject> object) const;
    // indices may be null (then 0 to n - 1); lines take the points in pairs, an odd last one left out.
    void AddElements(EDbgTarget target, Library::C3DTypes::EPrimitiveType type, std::vector<Library::Point3>& points,
                     const std::vector<uint16_t>* indices) const;
    void AddPoint(EDbgTarget target, const Library::Point3& p) const;
    void AddLine(EDbgTarget target, const Library::Point3& a, const Library::Point3& b) const;
    void AddLines(EDbgTarget target, std::vector<Library::Point3>& points) const;
    // The triangle's outline as three segments.
    void AddLineLoop(EDbgTarget target, const Library::Point3& a, const Library::Point3& b,
                     const Library::Point3& c) const;
    // The axis-parallel rectangle of p1 and p2 in the x-y plane, at z -0.5 on the screen, else at p1's z.
    void AddLineRect(EDbgTarget target, const Library::Point3& p1, const Library::Point3& p2) const;
    void AddTriangle(EDbgTarget target, const Library::Point3& a, const Library::Point3& b,
                     const Library::Point3& c) const;
    void AddTriangles(EDbgTarget target, std::vector<Library::Point3>& points) const;
    // Four points as the triangles (0, 3, 1) and (1, 3, 2).
    void AddQuad(EDbgTarget target, std::vector<Library::Point3>& points) const;
    // A sphere of 24 by 24 segments of the sphere's radius about the frame's origin; reverseWinding turns its
    // triangles.
    void AddBSphereGL(EDbgTarget target, const Library::CBSphere& sphere, bool reverseWinding) const;
    // In camera-relative coordinates, moved by the offset when given: the box's twelve edges as one strip, and three
    // circles of half the sphere's radius.
    void AddBBoxGL(const Library::CBBox& box, const Library::Point3* offset) const;
    void AddBSphereGL(const Library::CBSphere& sphere, const Library::Point3* offset) const;

    // On the terrain (CDebug3DGeo.cpp): positions in 1e-5 degree, each terrain point 1.0 above the height there.
    // Clamped to the valid longitudes and latitudes; camera-relative for DtCamera, else world coordinates.
    Library::Point3 GetTerrainPoint(EDbgTarget target, const Library::LONGPOSITION& position) const;
    Library::Point3 GetTerrainPoint(EDbgTarget target, int x, int y) const;
    void AddTerrainPoint(int x, int y) const;
    void AddPointGeo(const Library::LONGPOSITION& position) const;
    // x the longitude, y the latitude, z the height.
    void AddPointGeo(const Library::Point3& point) const;
    // Straight between the terrain points of its ends.
    void AddLineGeo(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b) const;
    void AddCrossGeo(const Library::LONGPOSITION& centre, int halfSize) const;
    // Posts at the corners and the edges lifted above them (lift 0 or less: half a percent of width plus height);
    // nothing for a rectangle with left > right or bottom > top.
    void AddRectGeo(const Library::LONGRECT& rect, float lift) const;
    // Thick in the drawer's colour with a thin black line along its middle.
    void AddRect2Geo(const Library::LONGRECT& rect, float lift) const;
    // Pixels of a camera-relative point; (0, 0) when it cannot be projected or lies outside the depth range.
    Library::Point2 GetGLToScreen(const Library::Point3& point) const;
    Library::Point2 GetGLTerrainPointOnScreen(const Library::LONGPOSITION& position) const;

private:
    static C3DMapView& View();
    static bool IsGlobeView();
    static void ProjectOnGlobe(Library::Point3& vertex);
    std::unique_ptr<Renderer::CGeometryObject> MakeLineObject(const char* name,
                                                              Library::C3DTypes::EPrimitiveType type) const;
    void FinishLineObject(std::unique_ptr<Renderer::CGeometryObject> object, std::vector<Library::Point3> vertices,
                          bool projectOnGlobe) const;

    Map::CDebugGroup* m_pDebugGroup;
    uint32_t m_dwColor;
    float m_fLineWidth;
};

/*
 * Builds the meshes of the globe, space and atmosphere spheres. Each constructor sets its drawing
 * properties and passes a shape to one shared helper, which generates the sphere, moves the arrays
 * into the object's vertex buffer and commits them together. The meshes are made once, at
 * construction; after that the atmosphere alone has an update step, which reads the globe group's
 * shared lighting coefficient.
 */
#include "Map/Source/Map/Groups/World/Globe/GlobeSpheres.h"

#include "Map/Source/Map/Groups/World/Globe/CGlobeGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Utils/CGeometryGenerator.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <vector>

namespace Map
{
namespace
{
// What sets the three spheres apart. The constructors fill it by position, so reordering the
// fields changes their meaning there.
struct SphereShape
{
    int slices;
    int stacks;
    float radius;
    bool reverseWinding;
    bool textured;
    float textureRepeat;
};

// Indices are 16 bits wide, so slices and stacks must stay small enough for the vertices to be
// numbered up to 65535.
void FillSphere(Renderer::CGeometryObject& object, const SphereShape& shape)
{
    std::vector<Library::Point3> positions;
    std::vector<Library::Point2> coords;
    std::vector<uint16_t> indices;
    Library::CGeometryGenerator::GenerateTexturedSphere(positions, coords, indices, shape.slices, shape.stacks,
                                                        shape.radius, shape.reverseWinding, 1.0f);
    Renderer::CVertexBuffer* buffer = object.GetVertexBuffer();
    buffer->m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    uint32_t streams = Renderer::CVertexBuffer::SmVertices | Renderer::CVertexBuffer::SmIndices;
    // The streams are unlocked without an upload; the commit below sends them in one go.
    buffer->GetVerticesStreamSafe(false, false, 0)->LockArray() = std::move(positions);
    buffer->GetVerticesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    buffer->GetIndicesStreamSafe(false, false, 0)->LockArray() = std::move(indices);
    buffer->GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    if (shape.textured)
    {
        // A repeat of 3 stretches coordinates of 0..1 to 0..3.
        for (Library::Point2& coord : coords)
            coord = coord * shape.textureRepeat;
        buffer->GetTexCoordsStreamSafe(false, false, 0)->LockArray() = std::move(coords);
        buffer->GetTexCoordsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
        // The texture stream is named in the commit only when it was filled.
        streams |= Renderer::CVertexBuffer::SmTexCoords;
    }
    buffer->CommitChanged(streams, Renderer::UcUpload, "globe sphere");
    object.RecomputeBounds(nullptr, 0, 0);
}
}  // namespace

// Every class has its own pair of outline colours, opaque white at first, so one can be changed
// without the others.
uint32_t CGlobeObject::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CGlobeObject::ms_clrBSphere = 0xFFFFFFFFu;
uint32_t CSpaceObject::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CSpaceObject::ms_clrBSphere = 0xFFFFFFFFu;
uint32_t CAtmosphereObject::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CAtmosphereObject::ms_clrBSphere = 0xFFFFFFFFu;

CGlobeObject::CGlobeObject() : CGeometryObject(Root::CString("globe"))
{
    SetProperties(DgWorld, TtCameraOnly, VtNone, false);
    FillSphere(*this, {36, 18, C3DMapView::ms_fGlobeRadius, true, true, 1.0f});
}

CSpaceObject::CSpaceObject() : CGeometryObject(Root::CString("space"))
{
    SetProperties(DgWorld, TtCameraOnly, VtNone, false);
    // The winding flag is the opposite of the globe's, since this sphere is seen from inside.
    FillSphere(*this, {36, 18, 6.5f * C3DMapView::ms_fGlobeRadius, false, true, 3.0f});
}

CAtmosphereObject::CAtmosphereObject() : CGeometryObject(Root::CString("atmosphere"))
{
    SetProperties(DgCheckOnly, TtCameraOnly, VtNone, true);
    // Untextured, so the repeat of 1 is never read; twice the slices and stacks of the other two.
    FillSphere(*this, {72, 36, 1.1f * C3DMapView::ms_fGlobeRadius, false, false, 1.0f});
}

bool CAtmosphereObject::Update(const Renderer::CGeometryObjectUpdateParams& /*params*/)
{
    // A coefficient of exactly 0 already turns the shell off.
    return CGlobeGroup::ms_fGlobeLightingCoeficient > 0.0f;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CGlobeObject, Renderer::CGeometryObject)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBBox, "ms_clrBBox", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBSphere, "ms_clrBSphere", 0)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Map::CSpaceObject, Renderer::CGeometryObject)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBBox, "ms_clrBBox", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBSphere, "ms_clrBSphere", 0)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Map::CAtmosphereObject, Renderer::CGeometryObject)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBBox, "ms_clrBBox", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBSphere, "ms_clrBSphere", 0)
END_REGISTER_CLASS()

/*
 * Turns the areas of one rectangle into a single drawable mesh. Two gathering passes, land and
 * then water, append positions, rebased indices and colour coordinates to lists held in memory,
 * and those lists then fill the streams of the vertex buffer. Positions pass through absolute map
 * coordinates, from which either flat offsets or points on the globe are computed. The upload is
 * left to one commit at the end, after a flat mesh has received its terrain heights.
 */
#include "Map/Source/Map/Groups/World/City/3DMapArea/Tiles/AreaRectMesh.h"

#include "Map/Source/Map/Groups/World/City/3DMapArea/AreaColor.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Math/CMath.h"
#include "Root/Source/Log/Log.h"

#include <cstdint>

namespace Map
{
namespace
{
// Water (bit 3) and ocean (bit 4).
constexpr EAreaType kWaterKinds = 0x18;
constexpr size_t kMaxVertices = 65536;

// positions and texCoords run in parallel, one entry of each per vertex; indices point into both.
struct MeshLists
{
    std::vector<Library::LONGPOSITION> positions;  // absolute, 1e-5 degree
    std::vector<uint16_t> indices;
    std::vector<Library::Point2> texCoords;
};

// Appends the geometries of one pass: those that are water or ocean only, or those that are neither.
void Gather(const std::vector<std::shared_ptr<MapReader::IAreaGeometry>>& geometries, bool water,
            const Library::LONGPOSITION& origin, MeshLists& mesh)
{
    for (const std::shared_ptr<MapReader::IAreaGeometry>& geometry : geometries)
    {
        const EAreaType type = geometry->GetAreaType();
        // Type 0x08 has no bit outside the mask, so the water pass keeps it and the land pass
        // skips it.
        if (water ? (type & kWaterKinds) != type : (type & kWaterKinds) != 0)
            continue;
        const std::vector<Library::LONGPOSITION>& vertices = geometry->GetVertices();
        const size_t base = mesh.positions.size();
        // A geometry goes in whole or not at all. With 65,000 vertices gathered, one of 600 would
        // need 65,600 and is left out, while a later one of 500 still fits.
        if (base + vertices.size() > kMaxVertices)
        {
            MORVA_LOG(Warn) << "Area rectangle at " << origin.lX << "," << origin.lY
                            << ": more vertices than a mesh can index; " << vertices.size() << " left out";
            continue;
        }
        // The stored y grows southward, so subtracting it gives the absolute latitude: an offset
        // of -300 lies 300 units north of the origin.
        for (const Library::LONGPOSITION& v : vertices)
            mesh.positions.emplace_back(origin.lX + v.lX, origin.lY - v.lY);
        // Each geometry numbers its vertices from 0, and base moves them behind those already
        // gathered. After the check above, a valid index plus base is at most 65535, so the cast
        // loses nothing.
        for (const uint16_t index : geometry->GetIndices())
            mesh.indices.push_back(static_cast<uint16_t>(base + index));
        mesh.texCoords.insert(mesh.texCoords.end(), vertices.size(), Library::Point2(AreaColorU(type), 0.5f));
    }
}
}  // namespace

float AreaColorU(EAreaType type)
{
    // The half puts u in the middle of the texel, away from the neighbouring colours: colour 0 of
    // 36 gives 0.5 / 36, about 0.014.
    return (static_cast<float>(GetColor(type)) + 0.5f) / static_cast<float>(kAreaColorCount);
}

std::unique_ptr<Renderer::CGeometryObject>
MakeAreaRectMesh(const Library::LONGPOSITION& origin,
                 const std::vector<std::shared_ptr<MapReader::IAreaGeometry>>& geometries, C3DMapView& view)
{
    MeshLists mesh;
    Gather(geometries, /*water=*/false, origin, mesh);
    Gather(geometries, /*water=*/true, origin, mesh);
    if (mesh.positions.empty())
        return nullptr;
    auto object = std::make_unique<Renderer::CGeometryObject>(Root::CString("area rectangle"));
    const bool flat = view.GetLod() <= 0;
    // Areas overlap (a pond in a forest) on one plane, where depth tests between them would fight: like the roads,
    // they test the depth without writing it, so that the later wins and water, gathered last, shows over the land.
    object->SetProperties(flat ? Renderer::CGeometryObject::DgCheckOnlyOverwrite
                               : Renderer::CGeometryObject::DgFarBackground,
                          flat ? Renderer::CObject3D::TtCameraAndObject : Renderer::CObject3D::TtCameraOnly,
                          Renderer::CGeometryObject::VtBBox, /*callUpdate=*/false);
    Renderer::CVertexBuffer* buffer = object->GetVertexBuffer();
    std::vector<Library::Point3>& positions = buffer->GetVerticesStreamSafe(false, false, 0)->LockArray();
    positions.reserve(mesh.positions.size());
    for (const Library::LONGPOSITION& p : mesh.positions)
    {
        // Subtract first, convert to float second: absolute longitudes reach 18,000,000 units,
        // past the 16,777,216 up to which a float holds every integer, while offsets inside a
        // rectangle stay small.
        if (flat)
            positions.emplace_back(static_cast<float>(p.lX - origin.lX), 0.0f, static_cast<float>(origin.lY - p.lY));
        else
            positions.push_back(Library::CMath::GeoTo3d(
                                    Library::Point2(static_cast<float>(p.lX * 1e-5), static_cast<float>(p.lY * 1e-5))) *
                                C3DMapView::ms_fGlobeRadius);
    }
    buffer->GetVerticesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    buffer->GetIndicesStreamSafe(false, false, 0)->LockArray() = std::move(mesh.indices);
    buffer->GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    buffer->GetTexCoordsStreamSafe(false, false, 0)->LockArray() = std::move(mesh.texCoords);
    buffer->GetTexCoordsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    buffer->m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    if (flat)
    {
        // The vertices are relative to the origin and AddHeightToVertices is not given it, so the
        // object is placed before its heights are added.
        C3DTools::PlaceFlatObject(*object, origin, 0.0f, view);
        C3DTools::AddHeightToVertices(object.get(), view, 0.1f);
        object->m_vDepthRange = Library::Point2(0.015f, 1.0f);
    }
    else
    {
        object->RecomputeBounds(nullptr, 0, 0);
    }
    // The unlocks above passed UcNoUpload; this one commit covers all three streams and has to
    // follow the height step, which changes the positions.
    buffer->CommitChanged(Renderer::CVertexBuffer::SmVertices | Renderer::CVertexBuffer::SmTexCoords |
                              Renderer::CVertexBuffer::SmIndices,
                          Renderer::UcUpload, "area rectangle");
    return object;
}
}  // namespace Map

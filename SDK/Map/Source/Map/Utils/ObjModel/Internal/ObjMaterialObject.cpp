/*
 * Builds one drawable mark from the faces of a shape that share a material id. The corners of
 * those faces are checked against the attribute arrays and copied into a vertex stream while a
 * bounding box grows around them. A running index list, the colours, the render settings and the
 * textures follow. A failure at any of the checks ends in null, so a half-built object is not
 * handed out.
 */
#include "Map/Source/Map/Utils/ObjModel/Internal/ObjMaterialObject.h"

#include "Map/Source/Map/Objects/Marks/BlinnEffect.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <numeric>

namespace Map
{
namespace
{
using TVertex = BlinnShadingModel::TVertex;

// 16-bit indices reach 65535 vertices, 21845 triangles.
constexpr size_t kMaxVertices = 0xFFFF;

// Illumination model 2 makes ApplyColours take over all three colours, and the black specular
// colour then adds no highlight. The dissolve of 1 becomes the alpha of each colour.
tinyobj::material_t MakeDefaultMaterial()
{
    tinyobj::material_t material;
    material.name = "default";
    for (int i = 0; i < 3; ++i)
    {
        material.ambient[i] = 0.25f;
        material.diffuse[i] = 0.75f;
        material.specular[i] = 0.0f;
    }
    material.shininess = 0.0f;
    material.dissolve = 1.0f;
    material.illum = 2;
    return material;
}

// The array is flat, three floats to a position: index 4 reads elements 12, 13 and 14. The index
// must have passed NamesEntries, as nothing is checked here.
Library::Point3 PositionAt(const tinyobj::attrib_t& attrib, int index)
{
    const size_t i = static_cast<size_t>(index) * 3;
    return Library::Point3(attrib.vertices[i], attrib.vertices[i + 1], attrib.vertices[i + 2]);
}

void Grow(Library::CBBox& box, const Library::Point3& p)
{
    box.m_ptMin =
        Library::Point3(std::min(box.m_ptMin.x, p.x), std::min(box.m_ptMin.y, p.y), std::min(box.m_ptMin.z, p.z));
    box.m_ptMax =
        Library::Point3(std::max(box.m_ptMax.x, p.x), std::max(box.m_ptMax.y, p.y), std::max(box.m_ptMax.z, p.z));
    box.m_bHasPoints = true;
}

// True when the corner can be read from the arrays. A position is required, but a negative normal
// or texture index passes, because AppendTriangle puts a substitute in its place. The counts are
// signed on purpose: against an unsigned size, an index of -1 would turn into a huge number and be
// refused.
bool NamesEntries(const tinyobj::index_t& corner, const tinyobj::attrib_t& attrib)
{
    const auto count = [](size_t values, size_t per) { return static_cast<int64_t>(values / per); };
    return corner.vertex_index >= 0 && corner.vertex_index < count(attrib.vertices.size(), 3) &&
           corner.normal_index < count(attrib.normals.size(), 3) &&
           corner.texcoord_index < count(attrib.texcoords.size(), 2);
}

// Appends the three corners of face f; false, with its Error, when the face cannot be built.
bool AppendTriangle(const tinyobj::attrib_t& attrib, const tinyobj::mesh_t& mesh, size_t face,
                    std::vector<TVertex>& vertices, Library::CBBox& box)
{
    // A face beyond the face count falls through to the next check, so the size has to be tested
    // before the element is read.
    if (face < mesh.num_face_vertices.size() && mesh.num_face_vertices[face] != 3)
    {
        MORVA_LOG(Error) << "ObjModelLoader: Only triangulated models are supported";
        return false;
    }
    // Face f owns the indices 3 * f to 3 * f + 2, so face 4 needs at least 15 of them.
    if (face >= mesh.num_face_vertices.size() || mesh.indices.size() < 3 * face + 3)
    {
        MORVA_LOG(Error) << "ObjModelLoader: Invalid mesh indices";
        return false;
    }
    const tinyobj::index_t* corners = &mesh.indices[3 * face];
    // All three corners are checked before the first is appended, so a refused face leaves neither
    // vertices nor a grown box behind.
    for (size_t k = 0; k < 3; ++k)
    {
        if (!NamesEntries(corners[k], attrib))
        {
            MORVA_LOG(Error) << "ObjModelLoader: Invalid vertex indices";
            return false;
        }
    }
    const Library::Point3 p0 = PositionAt(attrib, corners[0].vertex_index);
    const Library::Point3 p1 = PositionAt(attrib, corners[1].vertex_index);
    const Library::Point3 p2 = PositionAt(attrib, corners[2].vertex_index);
    // The cross product of two edges stands at right angles to the triangle, and swapping two
    // corners would turn it round. It serves the corners that bring no normal of their own, which
    // gives such a face flat shading.
    const Library::Point3 faceNormal = (p1 - p0).Cross(p2 - p0);
    for (size_t k = 0; k < 3; ++k)
    {
        const tinyobj::index_t& corner = corners[k];
        const Library::Point3 position = PositionAt(attrib, corner.vertex_index);
        const Library::Point3 normal =
            corner.normal_index >= 0
                ? Library::Point3(attrib.normals[3 * corner.normal_index], attrib.normals[3 * corner.normal_index + 1],
                                  attrib.normals[3 * corner.normal_index + 2])
                : faceNormal;
        const Library::Point2 uv = corner.texcoord_index >= 0
                                       ? Library::Point2(attrib.texcoords[2 * corner.texcoord_index],
                                                         attrib.texcoords[2 * corner.texcoord_index + 1])
                                       : Library::Point2(0.0f, 0.0f);
        // Corners shared by neighbouring faces are stored again for each face, which is what lets
        // LoadMaterial number the indices straight through.
        vertices.emplace_back(position, normal, uv);
        Grow(box, position);
    }
    return true;
}

// Model 0 takes no colour from the material and leaves the object's own values, model 1 sets
// ambient and diffuse, and model 2 adds specular and shininess. The dissolve value goes into the
// fourth component of each colour that is set.
void ApplyColours(const tinyobj::material_t& material, BlinnShadingModel& object)
{
    const float d = material.dissolve;
    if (material.illum == 1 || material.illum == 2)
    {
        object.mColorAmbient = Library::Point4(material.ambient[0], material.ambient[1], material.ambient[2], d);
        object.mColorDiffuse = Library::Point4(material.diffuse[0], material.diffuse[1], material.diffuse[2], d);
    }
    if (material.illum == 2)
    {
        object.mColorSpecular = Library::Point4(material.specular[0], material.specular[1], material.specular[2], d);
        object.mShininess = material.shininess;
    }
}

// Of the texture options only clamping and the horizontal blend flag are carried over.
BlinnTexture TextureOf(const std::string& file, const tinyobj::texture_option_t& options)
{
    return BlinnTexture{Root::CString(file.c_str()), options.clamp, options.blendu};
}
}  // namespace

// Built on the first call and kept until the program ends, so LoadMaterial can hold it by
// reference just like an entry of the materials list.
const tinyobj::material_t& GetDefaultMaterial()
{
    static const tinyobj::material_t s_material = MakeDefaultMaterial();
    return s_material;
}

std::unique_ptr<BlinnShadingModel> LoadMaterial(const Root::CFilePath& modelPath, int32_t materialId,
                                                const tinyobj::attrib_t& attrib, const tinyobj::shape_t& shape,
                                                const std::vector<tinyobj::material_t>& materials,
                                                const Root::CString& folder)
{
    auto object = std::make_unique<BlinnShadingModel>();
    Renderer::CVB_P3N3T2& geometry = object->GetGeometry();
    geometry.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    Renderer::CVertexStream<TVertex>* stream = geometry.GetDataStreamSafe(false, false, 0);
    std::vector<TVertex>& vertices = stream->LockArray();
    vertices.clear();
    Library::CBBox box;
    const tinyobj::mesh_t& mesh = shape.mesh;
    bool built = true;
    // Faces of other materials are skipped without being checked, and the loop ends at the first
    // face that cannot be built.
    for (size_t face = 0; face < mesh.material_ids.size() && built; ++face)
    {
        if (mesh.material_ids[face] == materialId)
            built = AppendTriangle(attrib, mesh, face, vertices, box);
    }
    const size_t count = vertices.size();
    // The stream is unlocked ahead of the checks below, so that none of their early returns leaves
    // it locked.
    stream->UnlockArray(Renderer::UcUpload, static_cast<int32_t>(count));
    if (!built)
        return nullptr;
    // Vertices come in threes, so the largest object accepted has exactly 65535 of them, with
    // indices 0 to 65534; one more triangle makes 65538 and is refused. The test must stay ahead
    // of the index list, whose 16-bit values would otherwise wrap round to 0.
    if (count > kMaxVertices)
    {
        MORVA_LOG(Error) << "ObjModelLoader: Object with too many vertices";
        return nullptr;
    }
    if (count == 0)
        return nullptr;
    object->SetBounds(box, nullptr);

    Renderer::CVertexStream<uint16_t>* indexStream = geometry.GetIndicesStreamSafe(false, false, 0);
    std::vector<uint16_t>& indices = indexStream->LockArray();
    indices.resize(count);
    // Vertex n is simply index n, since no vertex is shared: two triangles give 0, 1, 2, 3, 4, 5.
    std::iota(indices.begin(), indices.end(), uint16_t{0});
    indexStream->UnlockArray(Renderer::UcUpload, static_cast<int32_t>(count));

    // A materialId of 0 or more must be below materials.size(); the lookup itself does not check
    // it.
    const tinyobj::material_t& material =
        materialId < 0 ? GetDefaultMaterial() : materials[static_cast<size_t>(materialId)];
    // The cast turns a negative model into a very large number, so the one comparison refuses -1
    // as well as 3.
    if (static_cast<unsigned int>(material.illum) >= 3)
    {
        MORVA_LOG(Error) << "Unsupported illumination model (" << shape.name.c_str() << ", " << material.name.c_str()
                         << ")";
        return nullptr;
    }
    ApplyColours(material, *object);
    object->SetProperties(Renderer::CGeometryObject::DgWorld, Renderer::CObject3D::TtCameraAndObject,
                          Renderer::CGeometryObject::VtBBox, /*callUpdate=*/false);
    object->m_RenderPasses = Renderer::CRenderPasses(Renderer::CRenderPasses::RpSecond);
    const Root::CString materialName(material.name.c_str());
    // Shape "body" with material "red" is named "body(red)", which tells apart the objects made
    // from one shape.
    object->SetObjectName(Root::CString(shape.name.c_str()) + "(" + materialName + ")");
    BindBlinnEffect(*object, modelPath, materialName, folder,
                    BlinnTextures{TextureOf(material.ambient_texname, material.ambient_texopt),
                                  TextureOf(material.diffuse_texname, material.diffuse_texopt),
                                  TextureOf(material.specular_texname, material.specular_texopt)});
    return object;
}
}  // namespace Map

// The OBJ model loader: its geometry against tinyobjloader's own reading of the same files, the model frame, the
// objects per shape and material with their names and colours, and the files and faces it refuses.
#include "Map/Source/Map/Utils/ObjModel/ObjModelLoader.h"
#include "Map/Source/Map/Objects/Marks/BlinnShadingModel.h"

#include "Support/MapView/MapSkinFixture.h"
#include "Support/ObjModels/ObjModelWriter.h"

#include <gtest/gtest.h>

#include <tiny_obj_loader.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using MorvaTest::ObjCorner;
using MorvaTest::ObjFace;
using MorvaTest::ObjMaterial;
using MorvaTest::ObjModel;
using MorvaTest::ObjShape;
using TVertex = BlinnShadingModel::TVertex;

// A unit cube's corners, stretched to 4 x 2 x 2, with three texture coordinates and the six face normals.
ObjModel Box()
{
    // The faces below name these entries as position, texture coordinate, normal, counted from 1
    // as in the OBJ format; a 0 or a missing number leaves that index out. So {1, 0, 5} is the
    // first position with the normal (-1, 0, 0) and no texture coordinate.
    ObjModel model;
    model.positions = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}, {0, 0, 2}, {4, 0, 2}, {4, 2, 2}, {0, 2, 2}};
    model.texcoords = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.75f}};
    model.normals = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    return model;
}

// The illumination model decides what the loader makes of a material: 2 keeps the specular colour,
// 1 drops it, and 3 costs the object.
ObjMaterial Material(const std::string& name, int illum = 2)
{
    ObjMaterial material;
    material.name = name;
    material.illum = illum;
    return material;
}

// Files are written below "bundle/" but loaded by a path without it, so a load also goes through
// the fixture's roots. Loading twice in one test under the same file name replaces the first model
// on disk.
class ObjModelLoaderTest : public MorvaTest::MapSkinFixture
{
protected:
    // The model (and its material file) under "res/models/", loaded.
    std::vector<std::unique_ptr<C3DMapMarkObject>> Load(const ObjModel& model, const std::string& file = "model.obj")
    {
        Ship(model, file);
        return Map::ObjModelLoader::LoadObjects(Root::CFilePath(("res/models/" + file).c_str()));
    }
    void Ship(const ObjModel& model, const std::string& file) const
    {
        // The material file is written only when the model both names one and has materials. A
        // model with a name and no materials therefore refers to a file that isn't there, which
        // MissingFilesAreReported relies on.
        m_roots.Folder().WriteFile("bundle/res/models/" + file, WriteObj(model));
        if (!model.materialFile.empty() && !model.materials.empty())
            m_roots.Folder().WriteFile("bundle/res/models/" + model.materialFile, WriteMtl(model));
    }

    static const std::vector<TVertex>& Vertices(const C3DMapMarkObject& object)
    {
        // The cast to a reference throws std::bad_cast for an object of another type, so a wrong
        // type fails the test instead of reading foreign memory.
        auto& blinn = const_cast<BlinnShadingModel&>(dynamic_cast<const BlinnShadingModel&>(object));
        return blinn.GetGeometry().GetDataStreamSafe(false, false, 0)->GetData();
    }
    static const BlinnShadingModel& Blinn(const std::unique_ptr<C3DMapMarkObject>& object)
    {
        return dynamic_cast<const BlinnShadingModel&>(*object);
    }
};

// tinyobjloader reading the file from disk by itself: per shape and material (the faces without one first), the
// corners' fitted positions, their normals where the file gives them and their texture coordinates.
struct ReferenceObject
{
    std::string name;
    std::vector<Library::Point3> positions;
    // Sparse on purpose: a corner without a normal in the file has no entry here, because the
    // loader fills in a face normal that tinyobjloader doesn't supply.
    std::vector<std::pair<size_t, Library::Point3>> normals;  // corner, normal
    std::vector<Library::Point2> texcoords;
};

std::vector<ReferenceObject> ReadWithTinyObj(const std::string& file, const std::string& folder)
{
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn;
    std::string err;
    // The last argument asks for triangulation, so a quad arrives as two triangles and its six
    // corners can be compared one by one with the loader's vertices.
    EXPECT_TRUE(tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, file.c_str(), folder.c_str(), true)) << err;
    const auto& v = attrib.vertices;
    // The extents cover every position in the file, used by a face or not, since the whole model
    // shares one frame. The highest Y isn't needed: height has no say in the scale and the model
    // stands on its lowest point.
    float minX = v[0], maxX = v[0], minY = v[1], minZ = v[2], maxZ = v[2];
    for (size_t i = 0; i < v.size(); i += 3)
    {
        minX = std::min(minX, v[i]), maxX = std::max(maxX, v[i]), minY = std::min(minY, v[i + 1]);
        minZ = std::min(minZ, v[i + 2]), maxZ = std::max(maxZ, v[i + 2]);
    }
    // The larger horizontal extent becomes 2 units: the box spans 4 in X and 2 in Z, which gives 2
    // / 4 = 0.5. A model without horizontal extent would divide by zero here, so it can't be
    // checked against this reference.
    const float scale = 2.0f / std::max(maxX - minX, maxZ - minZ);
    std::vector<ReferenceObject> objects;
    for (const tinyobj::shape_t& shape : shapes)
    {
        // tinyobjloader marks a face without a material with -1, so starting there puts the
        // default object first and the others in the order of the material file. The loader's list
        // is compared by index and must follow the same order.
        for (int m = -1; m < static_cast<int>(materials.size()); ++m)
        {
            ReferenceObject object{
                shape.name + "(" + (m < 0 ? "default" : materials[size_t(m)].name) + ")", {}, {}, {}};
            size_t offset = 0;
            // The offset moves on in the loop header, before f does, so that the continue below
            // still steps over the corners of a face of another material.
            for (size_t f = 0; f < shape.mesh.num_face_vertices.size(); offset += shape.mesh.num_face_vertices[f], ++f)
            {
                if (shape.mesh.material_ids[f] != m)
                    continue;
                for (size_t k = 0; k < shape.mesh.num_face_vertices[f]; ++k)
                {
                    const tinyobj::index_t corner = shape.mesh.indices[offset + k];
                    const size_t p = 3 * size_t(corner.vertex_index);
                    // Centred in X and Z, resting on Y = 0. The box corner (4, 2, 2) becomes ((4 -
                    // 2) * 0.5, 2 * 0.5, (2 - 1) * 0.5) = (1, 1, 0.5).
                    object.positions.emplace_back((v[p] - (maxX + minX) / 2) * scale, (v[p + 1] - minY) * scale,
                                                  (v[p + 2] - (maxZ + minZ) / 2) * scale);
                    if (corner.normal_index >= 0)
                    {
                        const size_t n = 3 * size_t(corner.normal_index);
                        // The position has just been appended, so size() - 1 is this corner's own
                        // index.
                        object.normals.emplace_back(
                            object.positions.size() - 1,
                            Library::Point3(attrib.normals[n], attrib.normals[n + 1], attrib.normals[n + 2]));
                    }
                    // A missing index is -1 and would wrap to a huge value as size_t; the clamp
                    // keeps t in order, and it is then not used for reading.
                    const size_t t = 2 * size_t(std::max(corner.texcoord_index, 0));
                    object.texcoords.push_back(corner.texcoord_index >= 0
                                                   ? Library::Point2(attrib.texcoords[t], attrib.texcoords[t + 1])
                                                   : Library::Point2(0.0f, 0.0f));
                }
            }
            // A material that the shape doesn't use leaves no object. The two-material model gives
            // body(default), body(red), body(blue) and roof(blue), but no roof(red).
            if (!object.positions.empty())
                objects.push_back(std::move(object));
        }
    }
    return objects;
}

TEST_F(ObjModelLoaderTest, GeometryAgreesWithTinyObjLoader)
{
    ObjModel twoMaterials = Box();
    twoMaterials.materialFile = "box.mtl";
    twoMaterials.materials = {Material("red"), Material("blue")};
    // The two red faces must end up in one object of six vertices. The roof's quad has to be split
    // into triangles, and its corners take their texture coordinates out of order, which would
    // show up a mix-up of the index lists.
    twoMaterials.shapes = {
        {"body",
         {{{{1, 0, 5}, {2, 0, 5}, {6, 0, 5}}, ""},
          {{{1, 1, 1}, {2, 2, 1}, {3, 3, 1}}, "red"},
          {{{1, 1, 1}, {3, 3, 1}, {4, 1, 1}}, "red"},
          {{{5, 1, 2}, {6, 2, 2}, {7, 3, 2}}, "blue"}}},
        {"roof", {{{{4, 2, 4}, {3, 3, 4}, {7, 1, 4}, {8, 0, 4}}, "blue"}}},
    };

    ObjModel negativeNoNormals = Box();
    // Negative indices count back from the end of the lists: of eight positions -8 is the first
    // and -1 the last, and of three texture coordinates -3 is the first.
    negativeNoNormals.shapes = {{"back", {{{{-8}, {-7}, {-6}}, ""}, {{{-1, -3}, {-2, -2}, {-4, -1}}, ""}}}};

    ObjModel mixedNormals = Box();
    // The third corner has a position alone, so the reference lists normals for corners 0, 1, 3, 4
    // and 5. Corner 2 is still checked for its position and texture coordinate.
    mixedNormals.shapes = {{"side", {{{{1, 0, 3}, {2, 0, 3}, {6}}, ""}, {{{2, 2, 6}, {3, 3, 6}, {7, 1, 6}}, ""}}}};

    const struct
    {
        const char* name;
        ObjModel model;
    } cases[] = {
        {"two materials, a quad and faces without a material", twoMaterials},
        {"negative indices without normals", negativeNoNormals},
        {"a corner without a normal", mixedNormals},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The load comes first because it writes the file that the reference then reads from disk.
        const auto objects = Load(c.model);
        const auto reference = ReadWithTinyObj(m_roots.Folder().Path("bundle/res/models/model.obj"),
                                               m_roots.Folder().Path("bundle/res/models/"));
        ASSERT_EQ(objects.size(), reference.size());
        for (size_t i = 0; i < objects.size(); ++i)
        {
            SCOPED_TRACE(reference[i].name);
            EXPECT_EQ(objects[i]->GetObjectName(), reference[i].name.c_str());
            const std::vector<TVertex>& vertices = Vertices(*objects[i]);
            ASSERT_EQ(vertices.size(), reference[i].positions.size());
            for (size_t k = 0; k < vertices.size(); ++k)
            {
                SCOPED_TRACE(k);
                // Fitted positions are computed, so they get a small tolerance. Texture
                // coordinates and the file's normals must come through exactly, which also shows
                // that the scale isn't applied to normals.
                EXPECT_NEAR(vertices[k].Get<0>().x, reference[i].positions[k].x, 1e-6f);
                EXPECT_NEAR(vertices[k].Get<0>().y, reference[i].positions[k].y, 1e-6f);
                EXPECT_NEAR(vertices[k].Get<0>().z, reference[i].positions[k].z, 1e-6f);
                EXPECT_EQ(vertices[k].Get<2>(), reference[i].texcoords[k]);
            }
            for (const auto& [corner, normal] : reference[i].normals)
                EXPECT_EQ(vertices[corner].Get<1>(), normal) << "corner " << corner;
        }
    }
}

// Positions spanning X 0..4, Y 0..2, Z 0..2: scale 0.5, standing on Y = 0, centred.
TEST_F(ObjModelLoaderTest, ModelIsFittedIntoItsFrame)
{
    ObjModel model = Box();
    // Corners 1 and 7 are opposite ends of the box, so this single triangle already spans the
    // whole fitted model and its bounding box can stand for the frame.
    model.shapes = {{"box", {{{{1}, {7}, {3}}, ""}}}};
    const auto objects = Load(model);
    ASSERT_EQ(objects.size(), 1u);
    const Library::CBBox& box = objects[0]->m_BBox;
    EXPECT_EQ(box.m_ptMin, Library::Point3(-1.0f, 0.0f, -0.5f));
    EXPECT_EQ(box.m_ptMax, Library::Point3(1.0f, 1.0f, 0.5f));

    // Without horizontal extent the model keeps its size.
    ObjModel pole;
    // X and Z are the same for all three points, so the scale stays 1. The pole is still moved: X
    // 3 and Z 5 go to 0, and Y 1..4 becomes 0..3.
    pole.positions = {{3, 1, 5}, {3, 2, 5}, {3, 4, 5}};
    pole.shapes = {{"pole", {{{{1}, {2}, {3}}, ""}}}};
    const auto poles = Load(pole, "pole.obj");
    ASSERT_EQ(poles.size(), 1u);
    EXPECT_EQ(poles[0]->m_BBox.m_ptMin, Library::Point3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(poles[0]->m_BBox.m_ptMax, Library::Point3(0.0f, 3.0f, 0.0f));
}

TEST_F(ObjModelLoaderTest, FacesWithoutNormalsCarryTheirFaceNormal)
{
    ObjModel model = Box();
    // The first face has no normals at all; the second has them on two corners, which shows
    // whether the choice is made per face or per corner.
    model.shapes = {{"side", {{{{1}, {2}, {6}}, ""}, {{{1, 0, 1}, {2, 0, 1}, {3}}, ""}}}};
    const auto objects = Load(model);
    ASSERT_EQ(objects.size(), 1u);
    const std::vector<TVertex>& vertices = Vertices(*objects[0]);
    ASSERT_EQ(vertices.size(), 6u);
    // (2, 0, 0) x (2, 0, 1) after fitting, not normalised.
    const Library::Point3 down(0.0f, -2.0f, 0.0f);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(vertices[k].Get<1>(), down) << k;
    EXPECT_EQ(vertices[3].Get<1>(), Library::Point3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(vertices[4].Get<1>(), Library::Point3(0.0f, 0.0f, -1.0f));
    // The third corner alone gets the computed normal, (2, 0, 0) x (2, 1, 0) = (0, 0, 2). It
    // points against the file's normal on the other two corners, so the two sources can't be
    // confused.
    EXPECT_EQ(vertices[5].Get<1>(), Library::Point3(0.0f, 0.0f, 2.0f));
}

TEST_F(ObjModelLoaderTest, ObjectsAreNamedAndColouredByTheirMaterial)
{
    ObjModel model = Box();
    model.materialFile = "paint.mtl";
    ObjMaterial shiny = Material("shiny");
    shiny.ambient = {0.2f, 0.3f, 0.4f};
    shiny.diffuse = {0.5f, 0.6f, 0.7f};
    shiny.specular = {0.8f, 0.9f, 1.0f};
    shiny.dissolve = 0.5f;
    shiny.shininess = 40.0f;
    ObjMaterial matte = shiny;
    matte.name = "matte";
    matte.illum = 1;
    model.materials = {shiny, matte, Material("flat", 0), Material("mirror", 3)};
    // The faces name their materials in the reverse of the order in the material file, so the
    // expected names show that the order comes from that file, with the default first, and not
    // from the faces.
    model.shapes = {{"car",
                     {{{{1}, {2}, {3}}, ""},
                      {{{1}, {2}, {3}}, "mirror"},
                      {{{1}, {2}, {3}}, "flat"},
                      {{{1}, {2}, {3}}, "matte"},
                      {{{1}, {2}, {3}}, "shiny"}}}};
    const auto objects = Load(model);
    ASSERT_EQ(objects.size(), 4u);
    const char* const names[] = {"car(default)", "car(shiny)", "car(matte)", "car(flat)"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(objects[i]->GetObjectName(), names[i]);
    // Five groups of faces but four objects: the mirror's illumination model costs its object and
    // is logged once, with the shape and the material named.
    EXPECT_EQ(m_log.CountContaining("Unsupported illumination model (car, mirror)"), 1u);

    // The dissolve value of 0.5 becomes the alpha of each colour taken from the file. The matte
    // material has the same numbers as the shiny one, yet its specular colour falls back to opaque
    // black and its shininess to 0.
    const struct
    {
        Library::Point4 ambient, diffuse, specular;
        float shininess;
    } colours[] = {
        {{0.25f, 0.25f, 0.25f, 1.0f}, {0.75f, 0.75f, 0.75f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 0.0f},
        {{0.2f, 0.3f, 0.4f, 0.5f}, {0.5f, 0.6f, 0.7f, 0.5f}, {0.8f, 0.9f, 1.0f, 0.5f}, 40.0f},
        {{0.2f, 0.3f, 0.4f, 0.5f}, {0.5f, 0.6f, 0.7f, 0.5f}, {0.0f, 0.0f, 0.0f, 1.0f}, 0.0f},
        {{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 0.0f},
    };
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(names[i]);
        const BlinnShadingModel& object = Blinn(objects[i]);
        EXPECT_EQ(object.mColorAmbient, colours[i].ambient);
        EXPECT_EQ(object.mColorDiffuse, colours[i].diffuse);
        EXPECT_EQ(object.mColorSpecular, colours[i].specular);
        EXPECT_EQ(object.mShininess, colours[i].shininess);
        // The mask is compared as a whole, so no other pass may be set, for the half-transparent
        // objects as for the opaque ones.
        EXPECT_EQ(object.m_RenderPasses.m_dwRenderPasses, uint32_t{Renderer::CRenderPasses::RpSecond});
        EXPECT_EQ(object.GetDepthGroup(), Renderer::CGeometryObject::DgWorld);
    }
}

TEST_F(ObjModelLoaderTest, ObjectOfTooManyVerticesIsDroppedAlone)
{
    // Three vertices per triangle put the limit between the cases: 21845 * 3 = 65535 still loads,
    // while 21846 * 3 = 65538 is dropped.
    const struct
    {
        int triangles;
        size_t objects;
    } cases[] = {{21845, 2}, {21846, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.triangles);
        m_log.Take();
        ObjModel model = MorvaTest::TriangleFan(c.triangles, "");
        // The small shape comes after the large one, so it also shows that loading goes on past a
        // dropped object; it is the last in the list in both cases.
        model.shapes.push_back({"flag", {{{{1}, {2}, {3}}, ""}}});
        const auto objects = Load(model);
        ASSERT_EQ(objects.size(), c.objects);
        EXPECT_EQ(objects.back()->GetObjectName(), "flag(default)");
        if (c.objects == 2)
            EXPECT_EQ(Vertices(*objects[0]).size(), 65535u);
        // One message for each object dropped: 2 - 2 = 0 in the first case, 2 - 1 = 1 in the
        // second.
        EXPECT_EQ(m_log.CountContaining("ObjModelLoader: Object with too many vertices"), 2 - c.objects);
    }
}

TEST_F(ObjModelLoaderTest, FaceNamingNoPositionCostsItsObjectAlone)
{
    ObjModel model = Box();
    // The box has eight positions, so 99 names none. The two valid corners of that face don't save
    // its object, and the shape after it still loads.
    model.shapes = {{"broken", {{{{1}, {2}, {99}}, ""}}}, {"whole", {{{{1}, {2}, {3}}, ""}}}};
    const auto objects = Load(model);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->GetObjectName(), "whole(default)");
    EXPECT_EQ(m_log.CountContaining("ObjModelLoader: Invalid vertex indices"), 1u);
}

TEST_F(ObjModelLoaderTest, MissingFilesAreReported)
{
    // A missing model gives an empty list and a log entry, not an exception.
    EXPECT_TRUE(Map::ObjModelLoader::LoadObjects(Root::CFilePath("res/models/none.obj")).empty());
    EXPECT_EQ(m_log.CountContaining("File not found: res/models/none.obj"), 1u);

    ObjModel model = Box();
    // No materials are set, so no lost.mtl is written. The model must load all the same; the log
    // then holds the loader's own report of the file and one message passed on from tinyobjloader.
    model.materialFile = "lost.mtl";
    model.shapes = {{"box", {{{{1}, {2}, {3}}, ""}}}};
    const auto objects = Load(model);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(m_log.CountContaining("File not found: res/models/lost.mtl"), 1u);
    EXPECT_EQ(m_log.CountContaining("tinyobj::LoadObj: "), 1u);
}

// A model at the top of a root finds the material file beside it.
TEST_F(ObjModelLoaderTest, ModelWithoutFolderFindsItsMaterialsBesideIt)
{
    ObjModel model = Box();
    model.materialFile = "top.mtl";
    model.materials = {Material("top")};
    model.shapes = {{"box", {{{{1}, {2}, {3}}, "top"}}}};
    // Written directly, because Ship puts its files under res/models/ and this case needs a path
    // with no folder part from which to find the material file.
    m_roots.Folder().WriteFile("bundle/top.obj", WriteObj(model));
    m_roots.Folder().WriteFile("bundle/top.mtl", WriteMtl(model));
    const auto objects = Map::ObjModelLoader::LoadObjects(Root::CFilePath("top.obj"));
    ASSERT_EQ(objects.size(), 1u);
    // The material's name in the object's name shows that top.mtl was read, not merely that
    // nothing was reported.
    EXPECT_EQ(objects[0]->GetObjectName(), "box(top)");
    EXPECT_EQ(m_log.CountContaining("File not found"), 0u);
}
}  // namespace

#pragma once

#include <array>
#include <string>
#include <vector>

namespace MorvaTest
{
// One face corner as an OBJ file writes it: 1-based indices, negative ones counting back from the last entry
// written, 0 for none (no texture coordinate, no normal).
struct ObjCorner
{
    int v = 0;
    int vt = 0;
    int vn = 0;
};

struct ObjFace
{
    std::vector<ObjCorner> corners;
    // Written as "usemtl" before the face when it differs from the face before. OBJ has no statement that ends a
    // material, so faces without one (empty) come before the first face with one.
    std::string material;
};

struct ObjShape
{
    std::string name;
    std::vector<ObjFace> faces;
};

// A material of the MTL file, with a diffuse map and its options when given ("-clamp on -blendu off").
struct ObjMaterial
{
    std::string name;
    std::array<float, 3> ambient{0.1f, 0.1f, 0.1f};
    std::array<float, 3> diffuse{0.6f, 0.6f, 0.6f};
    std::array<float, 3> specular{0.0f, 0.0f, 0.0f};
    float shininess = 10.0f;
    float dissolve = 1.0f;
    int illum = 2;
    std::string diffuseMap;
    std::string diffuseMapOptions;
};

// A model of the tests: every position, texture coordinate and normal first, then the shapes ("o") with their
// faces; "mtllib" names the material file when there is one.
struct ObjModel
{
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 2>> texcoords;
    std::vector<std::array<float, 3>> normals;
    std::vector<ObjShape> shapes;
    std::string materialFile;
    std::vector<ObjMaterial> materials;
};

// The OBJ and MTL texts of a model.
std::string WriteObj(const ObjModel& model);
std::string WriteMtl(const ObjModel& model);

// A model of n triangles in one shape and material over three shared positions.
ObjModel TriangleFan(int triangles, const std::string& material);
}  // namespace MorvaTest

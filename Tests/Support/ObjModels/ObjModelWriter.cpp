/*
 * Turns a model held in memory into the text of an OBJ file and of its MTL file, writing indices
 * and names as given without checking them. The two texts are separate: the caller stores the
 * second under the name that the first one's mtllib line carries.
 */
#include "Support/ObjModels/ObjModelWriter.h"

#include <sstream>

namespace MorvaTest
{
namespace
{
// The leading space parts the corner from the "f" or the corner before. Vertex 3 alone gives "3",
// with texture coordinate 5 "3/5", with normal 7 "3//7", with both "3/5/7".
void WriteCorner(std::ostream& out, const ObjCorner& corner)
{
    out << ' ' << corner.v;
    if (corner.vt == 0 && corner.vn == 0)
        return;
    out << '/';
    if (corner.vt != 0)
        out << corner.vt;
    if (corner.vn != 0)
        out << '/' << corner.vn;
}
}  // namespace

std::string WriteObj(const ObjModel& model)
{
    std::ostringstream out;
    if (!model.materialFile.empty())
        out << "mtllib " << model.materialFile << '\n';
    for (const auto& p : model.positions)
        out << "v " << p[0] << ' ' << p[1] << ' ' << p[2] << '\n';
    for (const auto& t : model.texcoords)
        out << "vt " << t[0] << ' ' << t[1] << '\n';
    for (const auto& n : model.normals)
        out << "vn " << n[0] << ' ' << n[1] << ' ' << n[2] << '\n';
    for (const ObjShape& shape : model.shapes)
    {
        out << "o " << shape.name << '\n';
        // Starts empty for each shape, so a shape repeats usemtl even when the one before ended in
        // the same material.
        std::string current;
        for (const ObjFace& face : shape.faces)
        {
            if (face.material != current && !face.material.empty())
                out << "usemtl " << face.material << '\n';
            current = face.material;
            out << 'f';
            for (const ObjCorner& corner : face.corners)
                WriteCorner(out, corner);
            out << '\n';
        }
    }
    return out.str();
}

std::string WriteMtl(const ObjModel& model)
{
    std::ostringstream out;
    for (const ObjMaterial& m : model.materials)
    {
        out << "newmtl " << m.name << '\n';
        out << "Ka " << m.ambient[0] << ' ' << m.ambient[1] << ' ' << m.ambient[2] << '\n';
        out << "Kd " << m.diffuse[0] << ' ' << m.diffuse[1] << ' ' << m.diffuse[2] << '\n';
        out << "Ks " << m.specular[0] << ' ' << m.specular[1] << ' ' << m.specular[2] << '\n';
        out << "Ns " << m.shininess << '\n';
        out << "d " << m.dissolve << '\n';
        out << "illum " << m.illum << '\n';
        if (!m.diffuseMap.empty())
            out << "map_Kd " << (m.diffuseMapOptions.empty() ? "" : m.diffuseMapOptions + " ") << m.diffuseMap << '\n';
    }
    return out.str();
}

// The faces share the same three corners, so the triangles lie on top of one another. The material
// is only named by the faces: materials and materialFile stay empty.
ObjModel TriangleFan(int triangles, const std::string& material)
{
    ObjModel model;
    model.positions = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 1.0f}};
    ObjShape shape{"fan", {}};
    for (int i = 0; i < triangles; ++i)
        shape.faces.push_back({{{1}, {2}, {3}}, material});
    model.shapes.push_back(shape);
    return model;
}
}  // namespace MorvaTest

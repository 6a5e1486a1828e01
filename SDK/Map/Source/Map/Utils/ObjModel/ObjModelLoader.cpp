#include "Map/Source/Map/Utils/ObjModel/ObjModelLoader.h"

#include "Map/Source/Map/Utils/ObjModel/Internal/ObjFileStream.h"
#include "Map/Source/Map/Utils/ObjModel/Internal/ObjMaterialObject.h"

#include "PAL/Filesystem/CLowIO.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map
{
namespace
{
// The folder of the model followed by the delimiter: "/" for a model without a folder, which the file layer reads
// as the top of the roots, where the model itself lies.
Root::CString ModelFolder(const Root::CFilePath& path)
{
    Root::CString folder = path.GetPath();
    folder += CLowIO::FilePathDelimiter;
    return folder;
}

// Y up: the model stands on Y = 0, centred on X = Z = 0, its larger horizontal extent 2. Without horizontal extent
// the scale stays 1 rather than dividing by zero.
void FitIntoModelFrame(std::vector<tinyobj::real_t>& positions)
{
    if (positions.size() < 3)
        return;
    tinyobj::real_t minX = positions[0], maxX = positions[0], minY = positions[1], minZ = positions[2],
                    maxZ = positions[2];
    for (size_t i = 0; i + 2 < positions.size(); i += 3)
    {
        minX = std::min(minX, positions[i]);
        maxX = std::max(maxX, positions[i]);
        minY = std::min(minY, positions[i + 1]);
        minZ = std::min(minZ, positions[i + 2]);
        maxZ = std::max(maxZ, positions[i + 2]);
    }
    const tinyobj::real_t cx = (maxX + minX) * 0.5f;
    const tinyobj::real_t cz = (maxZ + minZ) * 0.5f;
    const tinyobj::real_t extent = std::max(maxX - minX, maxZ - minZ);
    const tinyobj::real_t scale = extent > 0.0f ? 2.0f / extent : 1.0f;
    for (size_t i = 0; i + 2 < positions.size(); i += 3)
    {
        positions[i] = (positions[i] - cx) * scale;
        positions[i + 1] = (positions[i + 1] - minY) * scale;
        positions[i + 2] = (positions[i + 2] - cz) * scale;
    }
}
}  // namespace

std::vector<std::unique_ptr<C3DMapMarkObject>> ObjModelLoader::LoadObjects(const Root::CFilePath& path)
{
    std::vector<std::unique_ptr<C3DMapMarkObject>> objects;
    const Root::CString folder = ModelFolder(path);
    const std::unique_ptr<std::istringstream> stream = CreateStringStream(path);
    if (stream == nullptr)
        return objects;

    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn;
    std::string err;
    MyMaterialReader reader(folder);
    // Whatever the parser filled in is used, whether or not it reports success.
    tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, stream.get(), &reader, /*triangulate=*/true);
    const std::string message = warn + err;
    if (!message.empty())
        MORVA_LOG(Warn) << "tinyobj::LoadObj: " << message.c_str();

    FitIntoModelFrame(attrib.vertices);
    for (const tinyobj::shape_t& shape : shapes)
    {
        for (int32_t material = -1; material < static_cast<int32_t>(materials.size()); ++material)
        {
            if (std::unique_ptr<BlinnShadingModel> object =
                    LoadMaterial(path, material, attrib, shape, materials, folder))
                objects.push_back(std::move(object));
        }
    }
    return objects;
}
}  // namespace Map

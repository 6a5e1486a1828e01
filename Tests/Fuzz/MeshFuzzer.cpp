// Feeds arbitrary bytes to the mesh readers, the first byte choosing which: 0 an area rectangle's geometry block,
// read for every kind; 1 a landmark model. Every read ends with meshes or a format error, and every index of a mesh names one of its
// vertices.
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Areas/AreaGeometryReader.h"
#include "MapReader/Source/MapReader/Landmarks/ModelLoader.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
template <class Vertex> void CheckMesh(const std::vector<Vertex>& vertices, const std::vector<uint16_t>& indices)
{
    for (const uint16_t index : indices)
        if (index >= vertices.size())
            std::abort();
}

void ReadAreaBlock(const uint8_t* data, size_t size)
{
    try
    {
        for (const auto& mesh : MapReader::AreaReader::Helper::LoadRectGeometries(
                 std::vector<uint8_t>(data, data + size), ~EAreaType{0}))
        {
            // Area meshes are whole triangles by construction.
            if (mesh->GetIndices().size() % 3 != 0)
                std::abort();
            CheckMesh(mesh->GetVertices(), mesh->GetIndices());
        }
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
    }
    catch (const MapReader::corrupt_mesh&)
    {
    }
}

void ReadLandmarkModel(const uint8_t* data, size_t size)
{
    try
    {
        const ModelLoader::Model model = ModelLoader::LoadModel(std::vector<uint8_t>(data, data + size));
        CheckMesh(model.m_arrVertices, model.m_arrIndices);
        if (model.m_arrTexCoords.size() > model.m_arrVertices.size() || model.m_arrColors.size() > model.m_arrVertices.size())
            std::abort();
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
    }
    catch (const MapReader::corrupt_mesh&)
    {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    switch (data[0])
    {
    case 0:
        ReadAreaBlock(data + 1, size - 1);
        break;
    case 1:
        ReadLandmarkModel(data + 1, size - 1);
        break;
    default:
        break;
    }
    return 0;
}

// Feeds arbitrary bytes to the mesh readers, the first byte choosing which: 0 an area rectangle's geometry block,
// read for every kind. Every read ends with meshes or a format error, and every mesh is a list of whole triangles
// whose indices name its vertices.
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Areas/AreaGeometryReader.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace
{
void CheckMesh(const std::vector<Library::LONGPOSITION>& vertices, const std::vector<uint16_t>& indices)
{
    if (indices.size() % 3 != 0)
        std::abort();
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
            CheckMesh(mesh->GetVertices(), mesh->GetIndices());
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
    }
    catch (const MapReader::corrupt_mesh&)
    {
    }
    catch (const std::length_error&)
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
    default:
        break;
    }
    return 0;
}

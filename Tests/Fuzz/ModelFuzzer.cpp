// Feeds arbitrary bytes to the "3dm" model reader, the first byte choosing its options (bit 0 swaps y and z, bit 1
// reports the origin, bit 2 appends to an object of 65000 vertices). A model is refused with a reason or read
// whole, and an accepted one holds vertices, arrays that reach no further than them and indices that name them.
#include "Renderer/Source/3D/Utils/ModelRecords.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Renderer::Model3dm::TOptions options;
    options.m_bSwapYZ = (data[0] & 1) != 0;
    options.m_bReportOrigin = (data[0] & 2) != 0;
    options.m_nBaseVertices = (data[0] & 4) != 0 ? 65000 : 0;
    Renderer::Model3dm::TModel model;
    if (const std::optional<std::string> refused = Renderer::Model3dm::Read(data + 1, size - 1, options, model))
    {
        if (refused->empty())
            std::abort();
        return 0;
    }
    const size_t vertices = model.m_vecPositions.size();
    const size_t total = options.m_nBaseVertices + vertices;
    if (vertices == 0 || total > 65536 || model.m_vecTexCoords.size() > vertices || model.m_vecColors.size() > vertices)
        std::abort();
    for (const uint16_t index : model.m_vecIndices)
        if (index >= total)
            std::abort();
    return 0;
}

// Feeds arbitrary bytes to the 2D city tile's building records and extrudes what they give into the tile's blocks, as
// the 2D city layer does: every read ends with buildings or a format error, every building is either extruded or
// refused, and every index of the blocks names one of their vertices.
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/BuildingExtrusion.h"

#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/City2D/BuildingReader.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::shared_ptr<MapReader::I2DCity>> buildings;
    try
    {
        buildings = MapReader::BuildingReader::ReadBuildings(std::vector<uint8_t>(data, data + size));
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
        return 0;
    }
    catch (const MapReader::corrupt_mesh&)
    {
        return 0;
    }
    const Library::LONGRECT tile(740000, 4374000, 741000, 4373000);
    Map::City2DBlocks blocks;
    Map::City2DBuildingCounter numbers;
    for (const auto& building : buildings)
        blocks.Append(
            *building, numbers.Next(), tile, [](int32_t, int32_t) { return 0.0f; }, 0.0f);
    if (blocks.vertices.size() > Map::City2DBlocks::kMaxVertices)
        std::abort();
    for (const uint16_t index : blocks.indices)
        if (index >= blocks.vertices.size())
            std::abort();
    return 0;
}

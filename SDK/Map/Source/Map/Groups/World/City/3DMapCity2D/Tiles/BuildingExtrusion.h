#pragma once

#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/CBBox.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "MapReader/Source/MapReader/City2D/I2DCity.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Map
{
// One vertex of a 2D city block as the skin's city effects read it.
struct City2DVertex
{
    Library::Point3 position;  // east offset from the tile's corner, height over the ground there, negated north
    Library::Point2 building;  // (building number / 255, terrain height at the point + 0.75)
    Library::Point3 centre;    // the building's mean x and z, and its top height
    Library::Point2 colour;    // (shade, colour row) in the 2D city colour texture
};

// The blocks of one 2D city tile: every building's walls along each edge of its rings and its flat roof, in one
// triangle list of 16-bit indices. Each outline point gives five vertices: the wall bottom and top in the shade of
// the edge before it, the same in the shade of its own edge (the light's direction against the wall's normal, the
// bottoms 0.3 darker), and the roof corner in the light roof shade. A building without heights stands from 0.75
// to 20.75; one with them from bottom / 100 + 0.75, top / 100 higher.
//
//   Map::City2DBlocks blocks;
//   Map::City2DBuildingCounter numbers;
//   for (auto b = buildings->GetNext(); b; b = buildings->GetNext())
//       blocks.Append(*b, numbers.Next(), tile.GetArea(), terrainAt, groundAtCorner);
//
// A building refused (heights below 0 or above kMaxBuildingHeight, a roof index naming no outline point, more
// vertices than the indices reach) adds nothing and logs an Error line with the tile and the reason.
struct City2DBlocks
{
    using TerrainAt = std::function<float(int32_t x, int32_t y)>;

    static constexpr int kMaxBuildingHeight = 100000;  // hundredths: 1,000 above the ground
    static constexpr size_t kMaxVertices = 65536;

    // False when the building was refused.
    bool Append(const MapReader::I2DCity& building, uint8_t number, const Library::LONGRECT& tile,
                const TerrainAt& terrainAt, float groundAtCorner);

    std::vector<City2DVertex> vertices;
    std::vector<uint16_t> indices;
    Library::CBBox box;  // without the terrain; no points until one is added
};

// The numbers the buildings of every tile take in turn, 1 to 255 and round again, never 0.
class City2DBuildingCounter
{
public:
    uint8_t Next()
    {
        const uint8_t number = m_nNext;
        m_nNext = m_nNext == 255 ? 1 : static_cast<uint8_t>(m_nNext + 1);
        return number;
    }

private:
    uint8_t m_nNext = 1;
};

// The shade byte of a wall with that normal: (dot with the light + 1) × 127.5, truncated.
uint8_t City2DShadeByte(const Library::Point3& normal);
}  // namespace Map

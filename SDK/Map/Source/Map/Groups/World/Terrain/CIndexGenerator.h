#pragma once

#include <cstdint>
#include <vector>

namespace Map
{
// Which edges of a terrain cell border a coarser neighbour, whose edge the cell's strip must meet vertex for vertex.
enum ECellBorderType : uint16_t
{
    CbtNone = 0,
    CbtTop = 1,     // north, the neighbour at y + cell size
    CbtRight = 2,   // east
    CbtBottom = 4,  // south
    CbtLeft = 8,    // west
    kCellBorderTypeCount = 16
};

// The triangle strips of a terrain cell of n × n vertices (row 0 on the north edge, each row west to east): for a
// level L every 2^L-th vertex, and along each edge of the border type every second vertex of that level, so that
// the edge has exactly the vertices of a neighbour one level coarser. Pieces are joined by repeated indices (only
// degenerate triangles between them); the strip covers the cell once, every triangle wound the same way.
//
//   std::vector<uint16_t> indices;
//   Map::CIndexGenerator(33, indices).GenerateIndices(1, Map::ECellBorderType(Map::CbtTop | Map::CbtLeft));
//
// No state beyond the output it appends to.
class CIndexGenerator
{
public:
    CIndexGenerator(int verticesPerSide, std::vector<uint16_t>& indices);

    // Appends the level's pattern for that border type; nothing for a type of 16 or more.
    void GenerateIndices(uint16_t level, ECellBorderType type);

private:
    // Column and row in steps of the current level.
    uint16_t Coords2Index(int column, int row) const;
    void Add(int column, int row);
    void AddSquareIndices(int x0, int x1, int y0, int y1);
    void AddTopIndices(int from, int to);
    void AddRightIndices(int from, int to);
    void AddBottomIndices(int from, int to);
    void AddLeftIndices(int from, int to);
    void AddTopLeftCorner();
    void AddTopRightCorner();
    void AddBottomLeftCorner();
    void AddBottomRightCorner();

    std::vector<uint16_t>& m_indices;
    int m_nVerticesPerSide;
    int m_nQuads = 0;  // per side at the current level
    int m_nStep = 1;   // 2^level
};
}  // namespace Map

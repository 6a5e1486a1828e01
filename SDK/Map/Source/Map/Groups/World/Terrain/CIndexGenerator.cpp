/*
 * Writes the indices of one triangle strip that covers a square vertex grid at a given level of
 * detail. GenerateIndices sets the step and quad count that the helpers read, lays an inner
 * square, then adds a strip for each stitched edge and a piece for each corner between two of
 * them. Stitched edges use every other border vertex, so they line up with a neighbour of twice
 * the vertex spacing. The pieces are linked by repeated vertices, whose triangles have no area,
 * and are appended to the caller's vector, which is not cleared here.
 */
#include "Map/Source/Map/Groups/World/Terrain/CIndexGenerator.h"

namespace Map
{
CIndexGenerator::CIndexGenerator(int verticesPerSide, std::vector<uint16_t>& indices)
    : m_indices(indices), m_nVerticesPerSide(verticesPerSide)
{
}

uint16_t CIndexGenerator::Coords2Index(int column, int row) const
{
    // Columns and rows count in steps of the level, the index in full-detail vertices: with 17 per
    // side and step 2, column 3 of row 1 is (17 + 3) * 2 = 40, the vertex at full-detail column 6
    // of row 2. The result must fit 16 bits, which holds up to 256 vertices per side.
    return static_cast<uint16_t>((row * m_nVerticesPerSide + column) * m_nStep);
}

void CIndexGenerator::Add(int column, int row)
{
    m_indices.push_back(Coords2Index(column, row));
}

void CIndexGenerator::GenerateIndices(uint16_t level, ECellBorderType type)
{
    if (type >= kCellBorderTypeCount)
        return;
    // With 17 vertices per side, level 1 gives a step of 2 and 8 quads per side. Stitched edges
    // advance two quads at a time, so n has to be even for them to be covered whole.
    m_nStep = 1 << level;
    const int n = (m_nVerticesPerSide - 1) / m_nStep;
    const int m = n - 1;
    m_nQuads = n;
    // The inner square leaves out the row or column of each stitched edge; the edges and the corners where two
    // stitched edges meet follow it.
    const bool top = (type & CbtTop) != 0;
    const bool right = (type & CbtRight) != 0;
    const bool bottom = (type & CbtBottom) != 0;
    const bool left = (type & CbtLeft) != 0;
    // The x bounds are vertex columns, both included; the y bounds are quad rows, the last
    // excluded. For n = 8 stitched at top and right, that is columns 0 to 7 and rows 1 to 7.
    AddSquareIndices(left ? 1 : 0, right ? m : n, top ? 1 : 0, bottom ? m : n);
    switch (static_cast<int>(type))
    {
    case 0:
        break;
    case 1:
        AddTopIndices(0, n);
        break;
    case 2:
        AddRightIndices(0, n);
        break;
    // Where two stitched edges meet, both strips stay two quads away from the shared corner: with
    // n = 8 the top runs from 0 to 6, the right from 2 to 8, and the corner piece fills the rest.
    case 3:
        AddTopIndices(0, n - 2);
        AddRightIndices(2, n);
        AddTopRightCorner();
        break;
    case 4:
        AddBottomIndices(0, n);
        break;
    case 5:
        AddBottomIndices(0, n);
        AddTopIndices(0, n);
        break;
    case 6:
        AddRightIndices(0, n - 2);
        AddBottomIndices(0, n - 2);
        AddBottomRightCorner();
        break;
    case 7:
        AddTopIndices(0, n - 2);
        AddRightIndices(2, n - 2);
        AddBottomIndices(0, n - 2);
        AddTopRightCorner();
        AddBottomRightCorner();
        break;
    case 8:
        AddLeftIndices(0, n);
        break;
    case 9:
        AddTopIndices(2, n);
        AddLeftIndices(2, n);
        AddTopLeftCorner();
        break;
    case 10:
        AddLeftIndices(0, n);
        AddRightIndices(0, n);
        break;
    case 11:
        AddTopIndices(2, n - 2);
        AddRightIndices(2, n);
        AddLeftIndices(2, n);
        AddTopLeftCorner();
        AddTopRightCorner();
        break;
    case 12:
        AddBottomIndices(2, n);
        AddLeftIndices(0, n - 2);
        AddBottomLeftCorner();
        break;
    case 13:
        AddTopIndices(2, n);
        AddBottomIndices(2, n);
        AddLeftIndices(2, n - 2);
        AddTopLeftCorner();
        AddBottomLeftCorner();
        break;
    case 14:
        AddRightIndices(0, n - 2);
        AddBottomIndices(2, n - 2);
        AddLeftIndices(0, n - 2);
        AddBottomLeftCorner();
        AddBottomRightCorner();
        break;
    default:
        AddBottomIndices(2, n - 2);
        AddTopIndices(2, n - 2);
        AddLeftIndices(2, n - 2);
        AddRightIndices(2, n - 2);
        AddTopLeftCorner();
        AddTopRightCorner();
        AddBottomLeftCorner();
        AddBottomRightCorner();
        break;
    }
}

void CIndexGenerator::AddSquareIndices(int x0, int x1, int y0, int y1)
{
    for (int row = y0; row < y1; ++row)
    {
        // This repeat and the one ending the previous row link the two rows; being two, they keep
        // the count even, so each row starts with the same winding.
        if (row > y0)
            Add(x0, row);
        for (int column = x0; column <= x1; ++column)
        {
            Add(column, row);
            Add(column, row + 1);
        }
        Add(x1, row + 1);
    }
}

void CIndexGenerator::AddTopIndices(int from, int to)
{
    // Each pass covers two quads with three triangles and leaves out the border vertex (c + 1, 0).
    for (int c = from; c <= to - 2; c += 2)
    {
        // A square of at least one row leaves an odd index count; three copies then give the first
        // real triangle the square's winding.
        Add(c, 1);
        Add(c, 1);
        Add(c, 1);
        Add(c, 0);
        Add(c + 1, 1);
        Add(c + 2, 0);
    }
    for (int k = 0; k < 4; ++k)
        Add(to, 1);
}

void CIndexGenerator::AddRightIndices(int from, int to)
{
    const int n = m_nQuads;
    for (int r = from; r <= to - 2; r += 2)
    {
        Add(n - 1, r);
        Add(n - 1, r);
        Add(n - 1, r);
        Add(n, r);
        Add(n - 1, r + 1);
        Add(n, r + 2);
    }
    for (int k = 0; k < 4; ++k)
        Add(n - 1, to);
}

void CIndexGenerator::AddBottomIndices(int from, int to)
{
    const int n = m_nQuads;
    // Together with the first one in the loop this makes two leading copies, not three: on this
    // side the first triangle turns the other way and must fall on the other parity. The left edge
    // does the same.
    Add(from, n - 1);
    for (int c = from; c <= to - 2; c += 2)
    {
        Add(c, n - 1);
        Add(c, n);
        Add(c + 1, n - 1);
        Add(c + 2, n);
        Add(c + 2, n - 1);
        Add(c + 2, n - 1);
    }
    Add(to, n - 1);
}

void CIndexGenerator::AddLeftIndices(int from, int to)
{
    Add(1, from);
    for (int r = from; r <= to - 2; r += 2)
    {
        Add(1, r);
        Add(0, r);
        Add(1, r + 1);
        Add(0, r + 2);
        Add(1, r + 2);
        Add(1, r + 2);
    }
    Add(1, to);
}

void CIndexGenerator::AddTopLeftCorner()
{
    // Four triangles cover three quads of the 2 by 2 corner block, leaving out the border vertices
    // (1, 0) and (0, 1); the fourth quad belongs to the inner square. Eight indices, an even
    // number, keep the parity for the next piece.
    for (const auto& [c, r] : {std::pair{0, 2}, {0, 2}, {1, 2}, {0, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 1}})
        Add(c, r);
}

void CIndexGenerator::AddTopRightCorner()
{
    const int n = m_nQuads;
    for (const auto& [c, r] :
         {std::pair{n - 2, 0}, {n - 2, 0}, {n - 2, 1}, {n, 0}, {n - 1, 1}, {n, 2}, {n - 1, 2}, {n - 1, 2}})
        Add(c, r);
}

void CIndexGenerator::AddBottomLeftCorner()
{
    const int n = m_nQuads;
    for (const auto& [c, r] :
         {std::pair{2, n}, {2, n}, {2, n - 1}, {0, n}, {1, n - 1}, {0, n - 2}, {1, n - 2}, {1, n - 2}})
        Add(c, r);
}

void CIndexGenerator::AddBottomRightCorner()
{
    const int n = m_nQuads;
    for (const auto& [c, r] : {std::pair{n, n - 2},
                               {n, n - 2},
                               {n - 1, n - 2},
                               {n, n},
                               {n - 1, n - 1},
                               {n - 2, n},
                               {n - 2, n - 1},
                               {n - 2, n - 1}})
        Add(c, r);
}
}  // namespace Map

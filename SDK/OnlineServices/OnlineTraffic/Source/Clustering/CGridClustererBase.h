#pragma once

// The traffic server's grid: the areas that need traffic (around a position, rectangles, a route) turned into the
// references of the grid cells that cover them, and the text form of references that requests carry. Cells are
// cell size degrees on a side, aligned on whole multiples of it from 0° longitude and 0° latitude.
//
// A cell reference packs the cell's indices, each multiplied by step, into 32 bits:
//
//   bit 31 ........ 16 15 ......... 0
//      row (signed)      column (low 16 bits, two's complement)
//
//   Online::CDefaultGridClusterer grid("1", 1.0, 1);
//   std::vector<int> cells;
//   grid.ClusterPosition(Library::LONGPOSITION(1710000, 4810000), cells);
//   Root::CString text = Online::CGridClustererBase::FormatCellRefs(cells);  // "002F0010,002F0011,..."

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <set>
#include <vector>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Online
{
class CGridClustererBase
{
public:
    // std::invalid_argument unless cellSize > 0 and step >= 1.
    CGridClustererBase(const Root::CString& name, double cellSize, int step);
    virtual ~CGridClustererBase() = default;

    // The grid id the server is told.
    const Root::CString& Name() const { return m_strName; }

    // Each operation empties out first and lists every cell once, south to north and west to east within a row.
    // The cells within 50 000 m of pos on every side; none for an invalid position.
    void ClusterPosition(const Library::LONGPOSITION& pos, std::vector<int>& out);
    void ClusterRectangle(const Library::LONGRECT& rect, std::vector<int>& out);
    // Rectangle after rectangle; a cell met before is left out.
    void ClusterRectangles(const std::vector<Library::LONGRECT>& rects, std::vector<int>& out);
    // The cells of the bounding box of every element geometry of the route's valid parts.
    void ClusterRoute(std::shared_ptr<Routing::IRoute> route, std::vector<int>& out);

    // Every reference of a, then of b, at its first occurrence only.
    static void MergeCellRefs(const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& out);
    // Eight upper-case hexadecimal digits of the 32-bit pattern.
    static Root::CString FormatCellRef(int ref);
    // The texts joined with ","; empty for no references.
    static Root::CString FormatCellRefs(const std::vector<int>& refs);

protected:
    // Appends the cells of rect that seen does not hold yet, and adds them to seen. A rectangle stored across the
    // 180th meridian (lRight beyond 18000000) is covered on both sides of it; latitude 90° lies in the top row.
    virtual void _ClusterRectangle(const Library::LONGRECT& rect, std::vector<int>& out, std::set<int>& seen);

    static int _GetCellRef(int row, int col);

private:
    // floor(coordinate in degrees / cell size) * step.
    int IndexOf(int32_t coordinate) const;
    // The columns from west to east within one row.
    void AppendRow(int row, int32_t west, int32_t east, std::vector<int>& out, std::set<int>& seen) const;

    const Root::CString m_strName;
    const double m_dCellSize;
    const int m_nStep;
};
}  // namespace Online

/*
 * Turns positions, rectangles and routes into lists of packed grid cell references. The public
 * Cluster methods empty the output, start a fresh set of seen references and pass each area to
 * _ClusterRectangle, which clamps latitude, wraps longitude and walks the rows. AppendRow walks
 * the columns and adds a reference only when the set takes it, so overlapping areas give a cell
 * once and the vector keeps the order of discovery. Coordinates are whole 1e-5 degrees until
 * IndexOf converts them to grid indices.
 */
#include "OnlineServices/OnlineTraffic/Source/Clustering/CGridClustererBase.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace Online
{
namespace
{
constexpr double kPositionSurroundingMetres = 50000.0;
constexpr int64_t kHalfTurn = 18000000;  // 180° in 1e-5 degree
constexpr int64_t kTurn = 2 * kHalfTurn;
constexpr int32_t kPole = 9000000;
// The last coordinate below 180° and 90°: the meridian and the poles lie in the cells below them, so that no
// column or row beyond the grid is ever named.
constexpr int64_t kEastmost = kHalfTurn - 1;
constexpr int32_t kNorthmost = kPole - 1;
}  // namespace

CGridClustererBase::CGridClustererBase(const Root::CString& name, double cellSize, int step)
    : m_strName(name), m_dCellSize(cellSize), m_nStep(step)
{
    // Written as a negation so that a NaN cell size is refused too; a step below 1 would keep the
    // row and column loops from moving forward.
    if (!(cellSize > 0.0) || step < 1)
        throw std::invalid_argument("grid clusterer needs a cell size above 0 and a step of at least 1");
}

void CGridClustererBase::ClusterPosition(const Library::LONGPOSITION& pos, std::vector<int>& out)
{
    out.clear();
    if (!pos.IsValid())
        return;
    Library::LONGRECT surrounding(pos.lX, pos.lY, pos.lX, pos.lY);
    surrounding.GrowByDistance(kPositionSurroundingMetres);
    std::set<int> seen;
    _ClusterRectangle(surrounding, out, seen);
}

void CGridClustererBase::ClusterRectangle(const Library::LONGRECT& rect, std::vector<int>& out)
{
    out.clear();
    std::set<int> seen;
    _ClusterRectangle(rect, out, seen);
}

void CGridClustererBase::ClusterRectangles(const std::vector<Library::LONGRECT>& rects, std::vector<int>& out)
{
    out.clear();
    std::set<int> seen;
    for (const Library::LONGRECT& rect : rects)
        _ClusterRectangle(rect, out, seen);
}

void CGridClustererBase::ClusterRoute(std::shared_ptr<Routing::IRoute> route, std::vector<int>& out)
{
    out.clear();
    if (!route)
        return;
    std::set<int> seen;
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        const Routing::IRoute::PartPtr part = route->At(i);
        // A null part ends the walk with the cells found so far, whereas an invalid part is only
        // skipped.
        if (!part)
            return;
        if (!part->IsValid())
            continue;
        for (size_t j = 0; j < part->GetPartsCount(); ++j)
        {
            const Routing::CWPPartElementInterface* element = part->GetPart(j);
            if (element && !element->Geometry().Raw().empty())
                _ClusterRectangle(element->Geometry().Boundary(), out, seen);
        }
    }
}

void CGridClustererBase::MergeCellRefs(const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& out)
{
    // out must be neither a nor b, since it is emptied before they are read.
    out.clear();
    std::set<int> seen;
    for (const std::vector<int>* list : {&a, &b})
    {
        for (const int ref : *list)
        {
            if (seen.insert(ref).second)
                out.push_back(ref);
        }
    }
}

Root::CString CGridClustererBase::FormatCellRef(int ref)
{
    char text[9];
    std::snprintf(text, sizeof(text), "%08X", static_cast<unsigned int>(ref));
    return Root::CString(text);
}

Root::CString CGridClustererBase::FormatCellRefs(const std::vector<int>& refs)
{
    Root::CString text;
    for (size_t i = 0; i < refs.size(); ++i)
    {
        if (i > 0)
            text += ",";
        text += FormatCellRef(refs[i]);
    }
    return text;
}

void CGridClustererBase::_ClusterRectangle(const Library::LONGRECT& rect, std::vector<int>& out, std::set<int>& seen)
{
    if (!rect.IsValid() || rect.lTop < -kPole || rect.lBottom > kPole)
        return;
    const int south = IndexOf(std::clamp(rect.lBottom, -kPole, kNorthmost));
    const int north = IndexOf(std::clamp(rect.lTop, -kPole, kNorthmost));

    // The arc from west to east, its west end moved into [-180°, 180°); an arc past 180° goes on from -180°.
    int64_t west = rect.lLeft;
    int64_t east = rect.lRight;
    // Whole turns to take off, rounded down for negative values too: a west end of -18500000
    // (-185°) gives -1 turn and becomes 17500000 (175°). Plain integer division would give 0 and
    // leave it at -185°.
    const int64_t turns = (west + kHalfTurn) >= 0 ? (west + kHalfTurn) / kTurn : -((kHalfTurn - 1 - west) / kTurn);
    west -= turns * kTurn;
    east -= turns * kTurn;
    // From -180° to 179.99999° is kTurn - 1 units and already covers every column. Wider arcs are
    // cut to that, so the wrapped part below cannot run past the east edge.
    if (east - west >= kTurn - 1)
    {
        west = -kHalfTurn;
        east = kEastmost;
    }
    for (int64_t row = south; row <= north; row += m_nStep)
    {
        AppendRow(static_cast<int>(row), static_cast<int32_t>(west), static_cast<int32_t>(std::min(east, kEastmost)),
                  out, seen);
        // With one-degree cells and step 1, 175° to 185° gives columns 175 to 179 above, then -180
        // to -175 here.
        if (east > kEastmost)
            AppendRow(static_cast<int>(row), static_cast<int32_t>(-kHalfTurn), static_cast<int32_t>(east - kTurn),
                      out, seen);
    }
}

void CGridClustererBase::AppendRow(int row, int32_t west, int32_t east, std::vector<int>& out,
                                   std::set<int>& seen) const
{
    const int last = IndexOf(east);
    for (int64_t col = IndexOf(west); col <= last; col += m_nStep)
    {
        const int ref = _GetCellRef(row, static_cast<int>(col));
        if (seen.insert(ref).second)
            out.push_back(ref);
    }
}

int CGridClustererBase::_GetCellRef(int row, int col)
{
    // The mask keeps a negative column's sign bits out of the row: row 47, column -1 packs to
    // 002FFFFF.
    return static_cast<int>((static_cast<uint32_t>(row) << 16) | (static_cast<uint32_t>(col) & 0xFFFFu));
}

int CGridClustererBase::IndexOf(int32_t coordinate) const
{
    // Rounds down, not toward zero, so that -0.5° falls in cell -1 and does not share cell 0 with
    // 0.5°. Neighbouring cells end up m_nStep apart, which is why the loops advance by it.
    return static_cast<int>(std::floor(coordinate / 100000.0 / m_dCellSize)) * m_nStep;
}
}  // namespace Online

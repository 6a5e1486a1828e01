/*
 * Paints a reference picture of map classes from OpenStreetMap data and scores a drawn map against
 * it. ReadExtractData gathers the shapes, and Draw projects them through the camera and paints
 * them in layers, later ones over earlier ones. Cells outside the data's box stay Unscored, and
 * both FootprintsNotDrawn and Agreement leave those out. The drawn and reference rasters must have
 * the same size, because cells are matched by their index, row by row.
 */
#include "Support/MapReference/MapClassRaster.h"

#include "Support/AreaReference/PolygonRaster.h"
#include "Support/RoadReference/StrokedMask.h"

#include <algorithm>
#include <cmath>

namespace MorvaTest::MapReference
{
namespace
{
using AreaReference::Point;
using AreaReference::Ring;
using Screen = AreaReference::ScreenPoint;

// BuiltUp counts as Land, so filling such an area paints plain land over whatever was painted
// there before.
EMapClass ClassOf(AreaReference::EAreaClass areaClass)
{
    switch (areaClass)
    {
    case AreaReference::EAreaClass::Green:
        return EMapClass::Green;
    case AreaReference::EAreaClass::Water:
        return EMapClass::Water;
    case AreaReference::EAreaClass::Sea:
        return EMapClass::Sea;
    case AreaReference::EAreaClass::BuiltUp:
        break;
    }
    return EMapClass::Land;
}

// The cells of the frame inside the rings, filled together even-odd in the box around them only; none when they
// cover fewer pixels than leastPixels.
std::vector<size_t> CellsOf(const std::vector<Ring>& rings, const Camera& camera, double leastPixels)
{
    std::vector<std::vector<Screen>> onScreen;
    // The box starts inside out and grows with each point. For a shape wholly to the right of the
    // frame, left stays at camera.width, so x0 reaches x1 and no cells come back.
    double left = camera.width;
    double top = camera.height;
    double right = 0.0;
    double bottom = 0.0;
    for (const Ring& ring : rings)
    {
        if (ring.size() < 3)
            continue;
        std::vector<Screen>& points = onScreen.emplace_back();
        for (const Point& p : ring)
        {
            const Screen s = camera.onScreen(p);
            points.push_back(s);
            left = std::min(left, s[0]);
            right = std::max(right, s[0]);
            top = std::min(top, s[1]);
            bottom = std::max(bottom, s[1]);
        }
    }
    // The signed area of the rings, summed before clipping, so parts outside the frame count too.
    // A 10 by 10 ring with a 4 by 4 hole wound the other way gives 100 - 16 = 84. With leastPixels
    // 0 nothing is turned away.
    double area = 0.0;
    for (const std::vector<Screen>& points : onScreen)
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
            area += (points[j][0] - points[i][0]) * (points[j][1] + points[i][1]) / 2.0;
    if (std::abs(area) < leastPixels)
        return {};
    // The box is half-open and clipped to the frame: left 3.4 and right 7.2 give x0 = 3 and x1 =
    // 9, which is columns 3 to 8.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(camera.width, static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(camera.height, static_cast<int>(std::ceil(bottom)) + 1);
    if (onScreen.empty() || x0 >= x1 || y0 >= y1)
        return {};
    // Moved to the small mask's own origin; the offsets are added back below. With x0 = 3, y0 = 5
    // and a frame 100 wide, mask cell (2, 1) becomes (1 + 5) * 100 + (2 + 3) = 605.
    for (std::vector<Screen>& points : onScreen)
        for (Screen& s : points)
            s = {s[0] - x0, s[1] - y0};
    const AreaReference::Mask mask = AreaReference::Fill(onScreen, x1 - x0, y1 - y0);
    std::vector<size_t> cells;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.cells[static_cast<size_t>(y) * mask.width + x] != 0)
                cells.push_back(static_cast<size_t>(y + y0) * camera.width + (x + x0));
    return cells;
}

// Holds the camera by reference, so the camera must outlive the painter.
class Painter
{
public:
    Painter(const ExtractData& data, const Camera& camera) : m_camera(camera)
    {
        m_raster = {camera.width, camera.height,
                    std::vector<EMapClass>(static_cast<size_t>(camera.width) * camera.height, EMapClass::Unscored)};
        const auto [west, south, east, north] = data.box;
        // The box is filled as a polygon of its four projected corners, so it need not lie square
        // to the screen.
        const AreaReference::Mask box = AreaReference::Fill(
            {{Project({west, south}), Project({east, south}), Project({east, north}), Project({west, north})}},
            camera.width, camera.height);
        m_inBox = box.cells;
        for (size_t i = 0; i < m_inBox.size(); ++i)
            if (m_inBox[i] != 0)
                m_raster.cells[i] = EMapClass::Land;
    }

    Screen Project(const Point& p) const { return m_camera.onScreen(p); }

    // The rings filled together even-odd; nothing when they cover fewer pixels than leastPixels.
    void Fill(const std::vector<Ring>& rings, EMapClass kind, double leastPixels = 0.0)
    {
        for (const size_t cell : CellsOf(rings, m_camera, leastPixels))
            Set(cell, kind);
    }

    // The mask is as large as the frame, so its index is the frame's cell without any shift.
    void Stroke(const std::vector<RoadReference::StrokedLine>& lines, EMapClass kind)
    {
        const RoadReference::StrokedMask mask = RoadReference::Stroke(lines, m_camera.width, m_camera.height);
        for (size_t i = 0; i < mask.cells.size(); ++i)
            if (mask.cells[i] != 0)
                Set(i, kind);
    }

    std::vector<Screen> Line(const std::vector<Point>& points) const
    {
        std::vector<Screen> line;
        for (const Point& p : points)
            line.push_back(Project(p));
        return line;
    }

    // Moves the raster out, so nothing may be painted afterwards.
    ClassRaster Take() { return std::move(m_raster); }

private:
    // Fill and Stroke both paint through here, which keeps cells outside the box Unscored even
    // where a shape crosses its edge.
    void Set(size_t cell, EMapClass kind)
    {
        if (m_inBox[cell] != 0)
            m_raster.cells[cell] = kind;
    }

    const Camera& m_camera;
    ClassRaster m_raster;
    std::vector<uint8_t> m_inBox;
};
}  // namespace

// The box is west, south, east, north, the order in which Painter unpacks it. Only the areas are
// read with it; buildings and roads beyond it are held back when painting.
ExtractData ReadExtractData(const std::string& extract, const std::array<double, 4>& box)
{
    return {box, AreaReference::ReadOsmAreas(extract, box), AreaReference::ReadOsmBuildings(extract),
            RoadReference::ReadOsmRoads(extract)};
}

ClassRaster Draw(const ExtractData& data, const Camera& camera)
{
    Painter painter(data, camera);
    for (const AreaReference::ClassRings& area : data.areas)
    {
        // Areas paint in the order of data.areas, so where two overlap the later one wins, and an
        // area's water lines go over its own rings.
        painter.Fill(area.rings, ClassOf(area.areaClass), kLeastAreaPixels);
        std::vector<RoadReference::StrokedLine> lines;
        for (const AreaReference::WaterLine& line : area.lines)
            lines.push_back({painter.Line(line.points), line.metres * camera.pixelsPerMetre});
        if (!lines.empty())
            painter.Stroke(lines, ClassOf(area.areaClass));
    }
    std::vector<RoadReference::StrokedLine> roads;
    for (const RoadReference::OsmRoad& road : data.roads)
    {
        const double across = camera.roadPixels(road.style);
        if (across < kLeastRoadPixels)
            continue;
        std::vector<Point> points;
        for (const Library::LONGPOSITION& p : road.line)
            points.push_back({static_cast<double>(p.lX), static_cast<double>(p.lY)});
        roads.push_back({painter.Line(points), across});
    }
    painter.Stroke(roads, EMapClass::Road);
    if (camera.buildings)
        for (const AreaReference::OsmBuilding& building : data.buildings)
            painter.Fill({building.ring}, EMapClass::Building);
    return painter.Take();
}

std::vector<int64_t> FootprintsNotDrawn(const ExtractData& data, const Camera& camera, const ClassRaster& drawn,
                                        const ClassRaster& reference, size_t leastPixels)
{
    // Looks at the cell and its eight neighbours, so a footprint drawn one pixel off still counts
    // as drawn.
    const auto drawnBeside = [&](size_t cell)
    {
        const int x = static_cast<int>(cell % static_cast<size_t>(drawn.width));
        const int y = static_cast<int>(cell / static_cast<size_t>(drawn.width));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && x + dx < drawn.width && y + dy < drawn.height &&
                    drawn.cells[static_cast<size_t>(y + dy) * drawn.width + (x + dx)] == EMapClass::Building)
                    return true;
        return false;
    };
    std::vector<int64_t> notDrawn;
    for (const AreaReference::OsmBuilding& building : data.buildings)
    {
        const std::vector<size_t> cells = CellsOf({building.ring}, camera, 0.0);
        // A footprint is judged only if none of its cells is Unscored. leastPixels must be at
        // least 1: with 0, a footprint without cells in the frame would pass and be listed.
        const bool inView = cells.size() >= leastPixels &&
                            std::none_of(cells.begin(), cells.end(),
                                         [&](size_t cell) { return reference.cells[cell] == EMapClass::Unscored; });
        if (inView && std::none_of(cells.begin(), cells.end(), drawnBeside))
            notDrawn.push_back(building.way);
    }
    return notDrawn;
}

// For each class, the pixels both rasters give it divided by the pixels either gives it: 80
// shared, 10 only drawn and 10 only in the reference make 80 / 100 = 0.8. A class that is not
// scored gets -1, as does entry 0.
std::array<double, kMapClassCount> Agreement(const ClassRaster& drawn, const ClassRaster& reference, double minShare,
                                             double minScored)
{
    std::array<double, kMapClassCount> both{};
    std::array<double, kMapClassCount> either{};
    double scored = 0.0;
    const int width = reference.width;
    // Without the bounds check, the left neighbour of column 0 would be the end of the row above.
    const auto classAt = [&](int x, int y)
    {
        if (x < 0 || y < 0 || x >= width || y >= reference.height)
            return EMapClass::Unscored;
        return reference.cells[static_cast<size_t>(y) * width + x];
    };
    for (size_t i = 0; i < reference.cells.size(); ++i)
    {
        EMapClass want = reference.cells[i];
        if (want == EMapClass::Unscored)
            continue;
        scored += 1.0;
        const EMapClass got = drawn.cells[i];
        // A pixel drawn as a neighbour's class lies on their edge, a pixel away.
        const int x = static_cast<int>(i % width);
        const int y = static_cast<int>(i / width);
        // Where the reference is Land with Water beside it, a pixel drawn as Water counts as
        // agreed Water and not as a miss for both classes.
        for (const EMapClass beside : {classAt(x - 1, y), classAt(x + 1, y), classAt(x, y - 1), classAt(x, y + 1)})
            if (beside == got)
                want = got;
        for (size_t kind = 1; kind < kMapClassCount; ++kind)
        {
            const bool inDrawn = static_cast<size_t>(got) == kind;
            const bool inReference = static_cast<size_t>(want) == kind;
            both[kind] += inDrawn && inReference ? 1.0 : 0.0;
            either[kind] += inDrawn || inReference ? 1.0 : 0.0;
        }
    }
    std::array<double, kMapClassCount> shares{};
    shares.fill(-1.0);
    // With 10000 scored pixels and a minShare of 0.01, a class on 60 pixels is below 100 and stays
    // -1. Both minimums must be above 0, or an absent class could divide 0 by 0.
    for (size_t kind = 1; kind < kMapClassCount; ++kind)
        if (scored >= minScored && either[kind] >= minShare * scored)
            shares[kind] = both[kind] / either[kind];
    return shares;
}
}  // namespace MorvaTest::MapReference

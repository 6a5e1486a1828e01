/*
 * Builds the picture in two steps that the caller joins: one reads the roads around a box from the
 * map, the other turns roads, route, streets and overlay into the text of an SVG document. SVG
 * paints in document order, so the order in which strings are appended decides what covers what.
 * Roads, bends, route, overlay paths and boxes go into a group whose matrix takes map units to the
 * page; labels, markers, signs, scale bar and legend follow outside it, in page pixels. Strokes
 * inside the group are therefore divided by the page's scale, those outside are not.
 */
#include "MorvaHost/RouteSvg.h"

#include "MorvaHost/RouteSvgNotes.h"
#include "MorvaHost/RouteSvgPage.h"
#include "MorvaHost/TakeInTime.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>

namespace MorvaHost
{
namespace
{
constexpr int32_t kMinimumSide = 300;  // 1e-5 degree of latitude: about 330 m
constexpr auto kPictured =
    static_cast<MapReader::ERoadType>(0x3FF | MapReader::RailwayRoad);  // every road, ferry and railway
constexpr const char* kRouteColour = "#1a5fd6";
constexpr double kRouteWidth = 5.0;   // pixels
constexpr double kOverlayDash = 9.0;  // pixels of a dash of an overlay's path, and of its gap
constexpr const char* kBendColour = "#ff6f00";
constexpr double kBendWidth = 11.0;  // pixels: wider than the route

// One kind of road, drawn from the first to the last so that the main roads lie over the minor ones.
struct RoadStyle
{
    PictureRoad::EKind kind;
    const char* name;
    const char* legend;
    const char* colour;
    double width;  // pixels
    double dash;   // pixels of a dash and of the gap after it; 0: a solid line
    double gap;
};
// The row order is both the paint order and, reversed, the legend order. A road whose kind had no
// row here would be neither drawn nor listed, so a new kind needs a row as well.
constexpr RoadStyle kStyles[] = {
    {PictureRoad::Railway, "railway", "railway", "#8c8c8c", 1.0, 4.0, 3.0},
    {PictureRoad::Ferry, "ferry", "ferry", "#5b9bd5", 1.5, 6.0, 4.0},
    {PictureRoad::Class4, "minor", "minor road", "#cfc8bb", 1.0, 0.0, 0.0},
    {PictureRoad::Class3, "local", "local road", "#b5ad9f", 1.6, 0.0, 0.0},
    {PictureRoad::Class2, "secondary", "secondary road", "#e8c95a", 2.4, 0.0, 0.0},
    {PictureRoad::Class1, "main", "main road", "#ee9a4a", 3.2, 0.0, 0.0},
    {PictureRoad::Class0, "motorway", "motorway", "#d9553a", 4.0, 0.0, 0.0},
};

PictureRoad::EKind KindOf(const MapReader::IRoadExtended& road)
{
    const MapReader::TElementType::EType type = road.GetElementType();
    if (MapReader::TElementType::IsFerryElement(type))
        return PictureRoad::Ferry;
    if (MapReader::TElementType::IsRailwayElement(type))
        return PictureRoad::Railway;
    // Classes beyond the last are drawn as minor roads: class 6 becomes Class4. Without the limit
    // a class 5 would turn into Ferry, the enumerator that follows Class4.
    const uint32_t roadClass = road.GetAttribute().GetAttribute(MapReader::RoadClass);
    return static_cast<PictureRoad::EKind>(std::min<uint32_t>(roadClass, PictureRoad::Class4));
}

// Adds the points as a new subpath to whatever the path text already holds, so many separate roads
// can share one path element. Points (10, 20) and (30, 40) added to an empty text give "M10 20 L30
// 40"; added to a filled one they start with " M", which lifts the pen instead of joining the
// roads. The buffer holds the longest case, a two-character prefix, two numbers of 11 characters
// and the space between them.
void AppendPoints(std::string& d, const std::vector<Library::LONGPOSITION>& points)
{
    char buffer[32];
    for (size_t i = 0; i < points.size(); ++i)
    {
        std::snprintf(buffer, sizeof buffer, "%s%d %d", i == 0 ? (d.empty() ? "M" : " M") : " L", points[i].lX,
                      points[i].lY);
        d += buffer;
    }
}

// A stroke of that many pixels in the drawing's units (1e-5 degree of latitude).
std::string StrokeWidth(const PageTransform& page, double pixels)
{
    char buffer[48];
    // The group's matrix multiplies by the scale again when the stroke is drawn: at 0.5 pixels a
    // unit, 5 pixels are written as a width of 10.
    std::snprintf(buffer, sizeof buffer, " stroke-width=\"%.4g\"", pixels / page.scale);
    return buffer;
}

// Takes page coordinates, as it is drawn outside the map's group, where the circle stays round and
// 7 pixels in radius at any scale. The id serves as the hover title too.
std::string Marker(const char* id, const char* colour, double x, double y)
{
    char buffer[192];
    std::snprintf(buffer, sizeof buffer,
                  "<circle id=\"%s\" cx=\"%.1f\" cy=\"%.1f\" r=\"7\" fill=\"%s\" stroke=\"#ffffff\" "
                  "stroke-width=\"2\"><title>%s</title></circle>\n",
                  id, x, y, colour, id);
    return buffer;
}

// A speed camera: a dark square with a lens; a level crossing: a red St Andrew's cross, as the road signs draw them.
// The id and title are given escaped.
std::string WarningSign(PictureOverlay::Warning::EKind kind, const std::string& id, const std::string& title, double x,
                        double y)
{
    // Both shapes are 14 pixels across, so taking 7 from x and y centres them on the position. The
    // cross is stroked twice, white at 7 pixels and then red at 4, which leaves a white rim of 1.5
    // pixels on either side.
    const bool camera = kind == PictureOverlay::Warning::Camera;
    char shape[320];
    if (camera)
        std::snprintf(shape, sizeof shape,
                      "<rect x=\"%.1f\" y=\"%.1f\" width=\"14\" height=\"14\" rx=\"2\" fill=\"#202020\" "
                      "stroke=\"#ffffff\" stroke-width=\"2\"/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" "
                      "fill=\"#ffffff\"/>",
                      x - 7.0, y - 7.0, x, y);
    else
        std::snprintf(shape, sizeof shape,
                      "<path d=\"M%.1f %.1fl14 14m0 -14l-14 14\" stroke=\"#ffffff\" stroke-width=\"7\"/><path "
                      "d=\"M%.1f %.1fl14 14m0 -14l-14 14\" stroke=\"#c62828\" stroke-width=\"4\"/>",
                      x - 7.0, y - 7.0, x - 7.0, y - 7.0);
    // Id and title are joined as strings rather than printed into the shape's buffer, so their
    // length cannot cut the markup short.
    return "<g id=\"" + id + "\" class=\"" + (camera ? "camera" : "crossing") + "\"><title>" + title + "</title>" +
           shape + "</g>\n";
}

// Decides both the number of legend rows counted and the rows written, which keeps the legend's
// frame in step with its content.
bool Shows(const PictureOverlay& overlay, PictureOverlay::Warning::EKind kind)
{
    return std::any_of(overlay.warnings.begin(), overlay.warnings.end(),
                       [kind](const PictureOverlay::Warning& warning) { return warning.kind == kind; });
}

constexpr struct
{
    PictureOverlay::Warning::EKind kind;
    const char* id;
    const char* legend;
} kWarningLegends[] = {{PictureOverlay::Warning::Camera, "legend-camera", "speed camera"},
                       {PictureOverlay::Warning::Crossing, "legend-crossing", "level crossing"}};

// The kinds of road drawn, most important first, then the route and its ends, then the overlay, top left.
std::string Legend(const std::vector<const RoadStyle*>& drawn, const PictureOverlay& overlay, const char* what)
{
    constexpr double kRow = 18.0;
    const size_t warningRows =
        static_cast<size_t>(std::count_if(std::begin(kWarningLegends), std::end(kWarningLegends),
                                          [&](const auto& row) { return Shows(overlay, row.kind); }));
    const size_t bendRows = overlay.bends.empty() ? 0 : 1;
    // The frame is written before its rows, so they are counted ahead; the 3 are the route, start
    // and end rows, which are always there. Four kinds of road and one overlay path make 8 rows
    // and a height of 8 * 18 + 10 = 154. A row added below must be counted here too, or it runs
    // out of the frame.
    const double rows = double(drawn.size() + overlay.paths.size() + overlay.marks.size() + overlay.boxes.size() +
                               bendRows + warningRows) +
                        3.0;
    char buffer[320];
    std::snprintf(buffer, sizeof buffer,
                  "<g id=\"legend\">\n<rect x=\"10\" y=\"10\" width=\"190\" height=\"%.0f\" fill=\"#ffffff\" "
                  "fill-opacity=\"0.85\" stroke=\"#b0b0b0\"/>\n",
                  rows * kRow + 10.0);
    std::string svg = buffer;
    double y = 10.0 + kRow;
    // Writes one row and moves y on to the next. The sample is an argument, so it is built with
    // the present y before this body advances it; a sample made earlier and kept would land on the
    // wrong row.
    const auto entry = [&](const std::string& sample, const std::string& text)
    {
        char line[64];
        std::snprintf(line, sizeof line, "<text class=\"note\" x=\"56\" y=\"%.1f\">", y + 4.0);
        svg += sample + line + Root::CStringConversion::EscapeMarkup(text) + "</text>\n";
        y += kRow;
    };
    // The line runs from x = 18 to 48; its middle, 33, is where the round and square samples below
    // are centred.
    const auto stroke = [&y](const char* colour, double width, double dash, double gap)
    {
        char line[200];
        std::snprintf(line, sizeof line, "<path d=\"M18 %.1f h30\" stroke=\"%s\" stroke-width=\"%.1f\"", y, colour,
                      width);
        std::string sample = line;
        if (dash > 0.0)
        {
            std::snprintf(line, sizeof line, " stroke-dasharray=\"%.1f %.1f\"", dash, gap);
            sample += line;
        }
        return sample + "/>\n";
    };
    entry(stroke(kRouteColour, kRouteWidth, 0.0, 0.0), what);
    // The styles were collected in paint order, minor ones first, so walking backwards puts the
    // motorways at the top.
    for (auto style = drawn.rbegin(); style != drawn.rend(); ++style)
        entry(stroke((*style)->colour, (*style)->width, (*style)->dash, (*style)->gap), (*style)->legend);
    // The prefix keeps these ids apart from "start" and "end", the circles on the map itself; an
    // id may occur only once in a document.
    entry(Marker("legend-start", "#2e9e44", 33.0, y), "start");
    entry(Marker("legend-end", "#d22f2f", 33.0, y), "end");
    for (const PictureOverlay::Path& path : overlay.paths)
        entry(stroke(path.colour, kRouteWidth, kOverlayDash, kOverlayDash), path.legend);
    for (const PictureOverlay::Mark& mark : overlay.marks)
        entry(Marker(("legend-" + mark.id).c_str(), mark.colour, 33.0, y), mark.legend);
    for (const PictureOverlay::Box& box : overlay.boxes)
        entry(stroke(box.colour, 2.0, 0.0, 0.0), box.legend);
    if (!overlay.bends.empty())
        entry(stroke(kBendColour, kBendWidth, 0.0, 0.0), "dangerous turn");
    for (const auto& row : kWarningLegends)
    {
        if (Shows(overlay, row.kind))
            entry(WarningSign(row.kind, row.id, row.legend, 33.0, y), row.legend);
    }
    return svg + "</g>\n";
}

// The overlay's bends in the drawing's units, wider than the route, which is drawn over them.
std::string OverlayBends(const PageTransform& page, const PictureOverlay& overlay)
{
    std::string svg;
    for (const PictureOverlay::Bend& bend : overlay.bends)
    {
        std::string d;
        AppendPoints(d, bend.points);
        // At 11 pixels under a route of 5, a bend shows as a rim of 3 pixels on either side. Id
        // and title are free text and are escaped, while the colour is a constant of this code.
        svg += "<path id=\"" + Root::CStringConversion::EscapeMarkup(bend.id) + "\" class=\"turn\" stroke=\"" + kBendColour + "\"" +
               StrokeWidth(page, kBendWidth) + " d=\"" + d + "\"><title>" + Root::CStringConversion::EscapeMarkup(bend.title) +
               "</title></path>\n";
    }
    return svg;
}

// The overlay's paths and boxes in the drawing's units, its marks and warnings on the page.
std::string OverlayPaths(const PageTransform& page, const PictureOverlay& overlay)
{
    std::string svg;
    char buffer[160];
    for (const PictureOverlay::Path& path : overlay.paths)
    {
        std::string d;
        AppendPoints(d, path.points);
        // Dash lengths are in the path's own units like its width, so they are divided by the
        // scale as well. Dash and gap are equal.
        std::snprintf(buffer, sizeof buffer, " stroke-dasharray=\"%.4g %.4g\"", kOverlayDash / page.scale,
                      kOverlayDash / page.scale);
        svg += "<path id=\"" + Root::CStringConversion::EscapeMarkup(path.id) + "\" stroke=\"" + path.colour + "\"" +
               StrokeWidth(page, kRouteWidth) + buffer + " stroke-opacity=\"0.85\" d=\"" + d + "\"/>\n";
    }
    for (const PictureOverlay::Box& box : overlay.boxes)
    {
        // SVG wants the corner with the smallest y and a height that is not negative. In map
        // units, before the matrix flips the axis, that corner is the bottom latitude, so y is
        // lBottom and the height is top minus bottom.
        std::snprintf(buffer, sizeof buffer, "x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"", box.rect.lLeft,
                      box.rect.lBottom, box.rect.lRight - box.rect.lLeft, box.rect.lTop - box.rect.lBottom);
        svg += "<rect id=\"" + Root::CStringConversion::EscapeMarkup(box.id) + "\" " + buffer + " fill=\"none\" stroke=\"" + box.colour + "\"" +
               StrokeWidth(page, 2.0) + "/>\n";
    }
    return svg;
}

// These are appended after the map's group is closed, so each position is converted to the page
// here instead of by the matrix.
std::string OverlayMarks(const PageTransform& page, const PictureOverlay& overlay)
{
    std::string svg;
    for (const PictureOverlay::Mark& mark : overlay.marks)
        svg += Marker(Root::CStringConversion::EscapeMarkup(mark.id).c_str(), mark.colour, page.X(mark.position), page.Y(mark.position));
    for (const PictureOverlay::Warning& warning : overlay.warnings)
        svg += WarningSign(warning.kind, Root::CStringConversion::EscapeMarkup(warning.id), Root::CStringConversion::EscapeMarkup(warning.title),
                           page.X(warning.position), page.Y(warning.position));
    return svg;
}
}  // namespace

std::vector<Library::LONGPOSITION> PictureOverlay::Points() const
{
    std::vector<Library::LONGPOSITION> points;
    for (const Path& path : paths)
        points.insert(points.end(), path.points.begin(), path.points.end());
    for (const Mark& mark : marks)
        points.push_back(mark.position);
    // Two opposite corners are enough, since the points serve to find the bounds of the picture.
    for (const Box& box : boxes)
    {
        points.emplace_back(box.rect.lLeft, box.rect.lBottom);
        points.emplace_back(box.rect.lRight, box.rect.lTop);
    }
    for (const Bend& bend : bends)
        points.insert(points.end(), bend.points.begin(), bend.points.end());
    for (const Warning& warning : warnings)
        points.push_back(warning.position);
    return points;
}

Library::LONGRECT PictureBox(const std::vector<Library::LONGPOSITION>& route)
{
    Library::LONGRECT box = Library::LONGRECT::Invalid;
    for (const Library::LONGPOSITION& point : route)
        box.Grow(point.lX, point.lY);
    // One margin, taken from the longer side, serves both directions; the second term tops up a
    // side that is still under the minimum. A route 1000 by 200 units has a margin of 200 and
    // becomes 1400 by 600. One of 100 by 0 has a margin of only 20, so it grows by 100 and 150 on
    // each side to 300 by 300.
    const int32_t margin = std::max((box.lRight - box.lLeft) / 5, (box.lTop - box.lBottom) / 5);
    box.GrowBy(std::max(margin, (kMinimumSide - (box.lRight - box.lLeft)) / 2),
               std::max(margin, (kMinimumSide - (box.lTop - box.lBottom)) / 2));
    return box;
}

// Reads tile by tile and road by road, waiting for each answer through TakeInTime. A null
// enumerator counts as an empty one, so it adds no roads and is no error.
std::vector<PictureRoad> RoadsIn(MapReader::ISDKMapReader& reader, const Library::LONGRECT& box, bool named)
{
    std::vector<PictureRoad> roads;
    MapReader::ISDKMapReader::RoadTiles tiles =
        TakeInTime(reader.GetRoads(box, MapReader::Lod(0), MapReader::TElementType::Railway), "the map reader");
    for (MapReader::IRoadTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        MapReader::RoadEnumerator data = TakeInTime(tile->GetData(kPictured), "the map reader");
        for (MapReader::IRoadExtended::Ptr road = data ? data->GetNext() : nullptr; road; road = data->GetNext())
        {
            const std::shared_ptr<const MapReader::RoadGeometry> geometry = road->GetGeometry();
            // A road of a tile can lie outside the box, and one with fewer than two points has no
            // line to draw.
            if (!road->GetArea().Intersects(box) || !geometry || geometry->size() < 2)
                continue;
            // The road is stored before its name is asked for, so a road without a name stays in
            // the picture with an empty one. When names are not wanted, the extra read for each
            // road is saved.
            roads.push_back({KindOf(*road), *geometry, {}});
            if (!named)
                continue;
            const MapReader::IName::Ptr name =
                TakeInTime(road->GetName(MapReader::IName::StreetName), "the map reader");
            if (name)
                roads.back().name = name->ToString().GetBuffer();
        }
    }
    return roads;
}

std::string DrawRouteSvg(const std::vector<PictureRoad>& roads, const std::vector<Library::LONGPOSITION>& route,
                         const std::vector<RouteStreet>& streets, const PictureOverlay& overlay, const char* what)
{
    // The ends of the route are marked from its first and last point further down, which an empty
    // route does not have.
    if (route.empty())
        throw std::invalid_argument("a route picture needs the route's points");
    // The bounds come from the overlay and the route together, so an alternative path that strays
    // far from the route widens the picture instead of being cut off.
    std::vector<Library::LONGPOSITION> shown = overlay.Points();
    shown.insert(shown.end(), route.begin(), route.end());
    const PageTransform page(PictureBox(shown));
    char buffer[640];
    // The matrix gives x = (longitude - left) * shrink * scale and y = (top - latitude) * scale;
    // the minus turns north up, as y grows downwards on the page. With scale 0.5, shrink 0.6, left
    // 1000 and top 5000, the point (1200, 4900) lands at (60, 50). Nine digits are kept because
    // the offsets are large beside the pixels they leave.
    std::snprintf(buffer, sizeof buffer,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                  "viewBox=\"0 0 %.0f %.0f\">\n<title>MorvaMaps %s, %.2f km</title>\n"
                  "<style>path{fill:none;stroke-linecap:round;stroke-linejoin:round}"
                  "text{font-family:'DejaVu Sans',sans-serif;fill:#303030}"
                  "text.street{font-size:11px;text-anchor:middle;stroke:#ffffff;stroke-width:3px;"
                  "paint-order:stroke}text.note{font-size:12px}</style>\n"
                  "<rect width=\"100%%\" height=\"100%%\" fill=\"#f7f5f0\"/>\n"
                  "<g transform=\"matrix(%.9g 0 0 %.9g %.9g %.9g)\">\n",
                  std::ceil(page.width), std::ceil(page.height), std::ceil(page.width), std::ceil(page.height), what,
                  Library::Geometry::PolylineLen(route.begin(), route.end()) / 1000.0, page.shrink * page.scale,
                  -page.scale, -page.left * page.shrink * page.scale, page.top * page.scale);
    std::string svg = buffer;
    std::vector<const RoadStyle*> drawn;
    // All roads of one kind become a single path, so its stroke is written once. A kind with no
    // roads nearby gets neither a path nor a legend row.
    for (const RoadStyle& style : kStyles)
    {
        std::string d;
        for (const PictureRoad& road : roads)
        {
            if (road.kind == style.kind)
                AppendPoints(d, road.points);
        }
        if (d.empty())
            continue;
        drawn.push_back(&style);
        std::snprintf(buffer, sizeof buffer, "<path class=\"%s\" stroke=\"%s\"", style.name, style.colour);
        svg += buffer + StrokeWidth(page, style.width);
        if (style.dash > 0.0)
        {
            std::snprintf(buffer, sizeof buffer, " stroke-dasharray=\"%.4g %.4g\"", style.dash / page.scale,
                          style.gap / page.scale);
            svg += buffer;
        }
        svg += " d=\"" + d + "\"/>\n";
    }
    std::string d;
    AppendPoints(d, route);
    // The bends come first so that the route covers their middle, the other paths and boxes after
    // it. The closing tag ends the map units: whatever is appended later must be in page pixels.
    svg += OverlayBends(page, overlay) + "<path id=\"route\" stroke=\"" + kRouteColour + "\"" +
           StrokeWidth(page, kRouteWidth) + " stroke-opacity=\"0.85\" d=\"" + d + "\"/>\n" +
           OverlayPaths(page, overlay) + "</g>\n";
    svg += StreetLabels(page, streets) + OverlayMarks(page, overlay);
    // The ends come after the overlay's marks so that these cannot hide them. On a round trip both
    // circles fall on one spot and the end covers the start.
    svg += Marker("start", "#2e9e44", page.X(route.front()), page.Y(route.front())) +
           Marker("end", "#d22f2f", page.X(route.back()), page.Y(route.back()));
    // The scale bar and legend go last, over any road or label that runs beneath them.
    svg += ScaleBar(page) + Legend(drawn, overlay, what);
    return svg + "</svg>\n";
}
}  // namespace MorvaHost

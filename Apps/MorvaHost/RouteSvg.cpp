#include "MorvaHost/RouteSvg.h"

#include "MorvaHost/TakeInTime.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string>

namespace MorvaHost
{
namespace
{
constexpr double kLongerSide = 1000.0;  // pixels
constexpr int32_t kMinimumSide = 300;   // 1e-5 degree of latitude: about 330 m
constexpr auto kPictured =
    static_cast<MapReader::ERoadType>(0x3FF | MapReader::RailwayRoad);  // every road, ferry and railway

// One kind of road, drawn from the first to the last so that the main roads lie over the minor ones.
struct RoadStyle
{
    PictureRoad::EKind kind;
    const char* name;
    const char* colour;
    double width;  // pixels
    const char* dashes;
};
constexpr RoadStyle kStyles[] = {
    {PictureRoad::Railway, "railway", "#8c8c8c", 1.0, "4 3"},
    {PictureRoad::Ferry, "ferry", "#5b9bd5", 1.5, "6 4"},
    {PictureRoad::Class4, "minor", "#cfc8bb", 1.0, nullptr},
    {PictureRoad::Class3, "local", "#b5ad9f", 1.6, nullptr},
    {PictureRoad::Class2, "secondary", "#e8c95a", 2.4, nullptr},
    {PictureRoad::Class1, "main", "#ee9a4a", 3.2, nullptr},
    {PictureRoad::Class0, "motorway", "#d9553a", 4.0, nullptr},
};

PictureRoad::EKind KindOf(const MapReader::IRoadExtended& road)
{
    const MapReader::TElementType::EType type = road.GetElementType();
    if (MapReader::TElementType::IsFerryElement(type))
        return PictureRoad::Ferry;
    if (MapReader::TElementType::IsRailwayElement(type))
        return PictureRoad::Railway;
    const uint32_t roadClass = road.GetAttribute().GetAttribute(MapReader::RoadClass);
    return static_cast<PictureRoad::EKind>(std::min<uint32_t>(roadClass, PictureRoad::Class4));
}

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

// Longitude and latitude to pixels: longitudes shrunk by the cosine of the box's middle latitude, north up.
struct PageTransform
{
    explicit PageTransform(const Library::LONGRECT& box)
        : left(box.lLeft),
          top(box.lTop),
          shrink(std::cos((box.lTop + box.lBottom) / 2.0 / 1e5 * std::numbers::pi / 180.0)),
          scale(kLongerSide / std::max(1.0, std::max((box.lRight - box.lLeft) * shrink, double(box.lTop - box.lBottom)))),
          width((box.lRight - box.lLeft) * shrink * scale),
          height((box.lTop - box.lBottom) * scale)
    {
    }

    double X(const Library::LONGPOSITION& p) const { return (p.lX - left) * shrink * scale; }
    double Y(const Library::LONGPOSITION& p) const { return (top - p.lY) * scale; }

    double left;
    double top;
    double shrink;
    double scale;
    double width;
    double height;
};

std::string Marker(const char* id, const char* colour, const PageTransform& page, const Library::LONGPOSITION& at)
{
    char buffer[192];
    std::snprintf(buffer, sizeof buffer,
                  "<circle id=\"%s\" cx=\"%.1f\" cy=\"%.1f\" r=\"7\" fill=\"%s\" stroke=\"#ffffff\" "
                  "stroke-width=\"2\"><title>%s</title></circle>\n",
                  id, page.X(at), page.Y(at), colour, id);
    return buffer;
}
}  // namespace

Library::LONGRECT PictureBox(const std::vector<Library::LONGPOSITION>& route)
{
    Library::LONGRECT box = Library::LONGRECT::Invalid;
    for (const Library::LONGPOSITION& point : route)
        box.Grow(point.lX, point.lY);
    const int32_t margin = std::max((box.lRight - box.lLeft) / 5, (box.lTop - box.lBottom) / 5);
    box.GrowBy(std::max(margin, (kMinimumSide - (box.lRight - box.lLeft)) / 2),
               std::max(margin, (kMinimumSide - (box.lTop - box.lBottom)) / 2));
    return box;
}

std::vector<PictureRoad> RoadsIn(const Library::LONGRECT& box)
{
    std::vector<PictureRoad> roads;
    MapReader::ISDKMapReader::RoadTiles tiles = TakeInTime(
        MapReader::ISDKMapReader::SharedInstance()->GetRoads(box, MapReader::Lod(0), MapReader::TElementType::Railway),
        "the map reader");
    for (MapReader::IRoadTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        MapReader::RoadEnumerator data = TakeInTime(tile->GetData(kPictured), "the map reader");
        for (MapReader::IRoadExtended::Ptr road = data ? data->GetNext() : nullptr; road; road = data->GetNext())
        {
            const std::shared_ptr<const MapReader::RoadGeometry> geometry = road->GetGeometry();
            if (road->GetArea().Intersects(box) && geometry && geometry->size() > 1)
                roads.push_back({KindOf(*road), *geometry});
        }
    }
    return roads;
}

std::string DrawRouteSvg(const std::vector<PictureRoad>& roads, const std::vector<Library::LONGPOSITION>& route)
{
    if (route.empty())
        throw std::invalid_argument("a route picture needs the route's points");
    const PageTransform page(PictureBox(route));
    char buffer[512];
    std::snprintf(buffer, sizeof buffer,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                  "viewBox=\"0 0 %.0f %.0f\">\n<title>MorvaMaps route, %.2f km</title>\n"
                  "<style>path{fill:none;stroke-linecap:round;stroke-linejoin:round;"
                  "vector-effect:non-scaling-stroke}</style>\n"
                  "<rect width=\"100%%\" height=\"100%%\" fill=\"#f7f5f0\"/>\n"
                  "<g transform=\"matrix(%.9g 0 0 %.9g %.9g %.9g)\">\n",
                  std::ceil(page.width), std::ceil(page.height), std::ceil(page.width), std::ceil(page.height),
                  Library::Geometry::PolylineLen(route.begin(), route.end()) / 1000.0, page.shrink * page.scale, -page.scale,
                  -page.left * page.shrink * page.scale, page.top * page.scale);
    std::string svg = buffer;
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
        std::snprintf(buffer, sizeof buffer, "<path class=\"%s\" stroke=\"%s\" stroke-width=\"%.1f\"%s%s%s d=\"",
                      style.name, style.colour, style.width, style.dashes ? " stroke-dasharray=\"" : "",
                      style.dashes ? style.dashes : "", style.dashes ? "\"" : "");
        svg += buffer + d + "\"/>\n";
    }
    std::string d;
    AppendPoints(d, route);
    svg += "<path id=\"route\" stroke=\"#1a5fd6\" stroke-width=\"5\" stroke-opacity=\"0.85\" d=\"" + d + "\"/>\n</g>\n";
    svg += Marker("start", "#2e9e44", page, route.front()) + Marker("end", "#d22f2f", page, route.back());
    return svg + "</svg>\n";
}
}  // namespace MorvaHost

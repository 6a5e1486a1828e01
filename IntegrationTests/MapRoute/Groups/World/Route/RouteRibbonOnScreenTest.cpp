// The route and the roads on the map are where they are: over seeded routes on each extract's built map, drawn
// straight down and north up, the centre of the route layer's ribbon (the route drawn alone) and of the roads layer's
// ribbons under the route (the roads drawn alone) lies within a pixel or two of the route's polyline as PROJ puts it
// on the screen (EPSG:3857 metres, scaled by the cosine of the latitude, through the camera's 60 degree field of
// view), and nothing of the route is drawn farther from that line than the ribbon's half width.
#include "Map/Views/ProjReference.h"
#include "Map/Views/ProjScreen.h"
#include "MapRoute/Groups/World/Route/ScreenPolyline.h"
#include "Support/MapView/RoutedMapViewFixture.h"

#include "Support/Environment/TestNames.h"

#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::Point2;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr float kStraightDown = -1.5707963f;
const Library::CSize kScreen{512, 384};
// The ribbon is about 6 pixels wide with its border; its edge blends over one pixel more.
constexpr double kRibbonReach = 5.0;
// The centre of the ribbon's cross-section may lie this far from the line.
constexpr double kCentreTolerance = 2.0;

// Where the ends of a seeded route are drawn from, in degrees: the first end anywhere in the area, the second within
// the reach of it (so that the whole route shows on the flat map).
struct RouteArea
{
    double west, south, east, north;
    double reach;
};

// What the routes showed, over every route checked.
struct Figures
{
    int routes = 0;
    int samples = 0;
    double largestCentreOffset = 0;
    double centreOffsetSum = 0;
    double farthestDrawnPixel = 0;
    int drawnPixels = 0;
    // Of the roads drawn under the routes: the cross-sections whose centre lies within the tolerance.
    int centredSamples = 0;
};

std::vector<LONGPOSITION> RoutePolyline(const Routing::IRoute& route)
{
    std::vector<LONGPOSITION> points;
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const Routing::CTrackWPPartInterface& part = *route.At(p);
        for (size_t e = 0; e < part.GetPartsCount(); ++e)
        {
            const Routing::CWPPartElementInterface* element = part.GetPart(e);
            if (element == nullptr)
                continue;
            const Routing::IGeometryView& view = element->Geometry().GetMatchingView(element->GetFromXYPosition());
            for (size_t i = 0; i < view.Size(); ++i)
                if (points.empty() || !(points.back() == view[i]))
                    points.push_back(view[i]);
        }
    }
    return points;
}

// The pixels of a frame that differ from the frame without the route.
class DrawnMask
{
public:
    DrawnMask(const MorvaTest::CPicture& drawn, const MorvaTest::CPicture& background)
        : m_nWidth(drawn.m_nWidth), m_nHeight(drawn.m_nHeight), m_Drawn(drawn.m_vecPixels.size() / 4, false)
    {
        for (size_t pixel = 0; pixel < m_Drawn.size(); ++pixel)
        {
            int difference = 0;
            for (size_t channel = 0; channel < 3; ++channel)
                difference += std::abs(int(drawn.m_vecPixels[pixel * 4 + channel]) -
                                       int(background.m_vecPixels[pixel * 4 + channel]));
            m_Drawn[pixel] = difference > 24;
        }
    }

    bool At(double x, double y) const
    {
        const auto column = static_cast<int>(std::floor(x));
        const auto row = static_cast<int>(std::floor(y));
        return column >= 0 && row >= 0 && column < m_nWidth && row < m_nHeight &&
               m_Drawn[static_cast<size_t>(row * m_nWidth + column)];
    }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<bool> m_Drawn;
};

// The line's length up to each of its points, in pixels.
std::vector<double> Lengths(const std::vector<Point2>& line)
{
    std::vector<double> lengths{0.0};
    for (size_t i = 1; i < line.size(); ++i)
        lengths.push_back(lengths.back() + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y));
    return lengths;
}

// Whether another stretch of the line passes beside the sample (within 14 pixels, more across the line than along
// it), or the line turns within 8 pixels of it: there a cross-section meets another stretch or a corner.
bool Crowded(const std::vector<Point2>& line, const std::vector<double>& lengths, size_t piece, double along)
{
    const Point2 direction = (line[piece + 1] - line[piece]) *
                             static_cast<float>(1.0 / std::max(1e-9, lengths[piece + 1] - lengths[piece]));
    const Point2 at = line[piece] + direction * static_cast<float>(along - lengths[piece]);
    for (size_t i = 0; i + 1 < line.size(); ++i)
    {
        const Point2 beside = MapRouteTest::NearestOnPiece(line[i], line[i + 1], at) - at;
        const double distance = std::hypot(beside.x, beside.y);
        if (i != piece && distance < 14.0 &&
            std::abs(beside.x * direction.x + beside.y * direction.y) < 0.7 * distance)
            return true;
        if (i > 0 && std::abs(lengths[i] - along) < 8.0)
        {
            const Point2 in = line[i] - line[i - 1];
            const Point2 out = line[i + 1] - line[i];
            const double turn = std::abs(std::remainder(std::atan2(out.y, out.x) - std::atan2(in.y, in.x), 2 * kPi));
            if (turn > 15.0 * kDegree)
                return true;
        }
    }
    return false;
}

// A built extract and where its seeded routes start: the routes checked on their polylines and under the roads,
// and the least share of the roads' cross-sections centred on the route. Where a road is off its polyline, the line
// crosses it off centre or misses it; where roads run side by side (Monaco's often do), the run across goes on into
// the next road, so fewer cross-sections count there.
struct ExtractRoutes
{
    const char* name;
    const char* iso;  // null for Monaco, which the fixture loads
    RouteArea area;
    int ribbonRoutes;
    int roadRoutes;
    unsigned seed;
    double centredShare;
};

const ExtractRoutes kExtracts[] = {
    {"monaco", nullptr, {7.410, 43.727, 7.437, 43.748, 0.012}, 50, 20, 20270101, 0.6},
    {"andorra", "and", {1.49, 42.50, 1.56, 42.56, 0.02}, 20, 10, 20270102, 0.8},
    {"krems", "aut", {15.600, 48.388, 15.671, 48.414, 0.015}, 20, 10, 20270105, 0.7},
    {"north-bayreuth", "deu", {11.481, 49.973, 11.605, 50.047, 0.02}, 20, 10, 20270106, 0.8},
};

class RouteRibbonOnScreenTest : public MorvaTest::RoutedMapViewFixture,
                                public ::testing::WithParamInterface<ExtractRoutes>
{
protected:
    RouteRibbonOnScreenTest() : RoutedMapViewFixture(kScreen) {}

    void SetUp() override
    {
        RoutedMapViewFixture::SetUp();
        if (GetParam().iso != nullptr)
            LoadExtractMap({GetParam().name, GetParam().iso});
    }

    // The camera straight down and north up over the middle of the line, far enough for all of it to show with a
    // margin; the distance it took.
    double LookOver(const std::vector<LONGPOSITION>& points, double& longitude, double& latitude)
    {
        Library::LONGRECT box(points[0].lX, points[0].lY, points[0].lX, points[0].lY);
        for (const LONGPOSITION& point : points)
            box.Grow(point.lX, point.lY);
        longitude = (box.lLeft + box.lRight) / 2.0 * 1e-5;
        latitude = (box.lBottom + box.lTop) / 2.0 * 1e-5;
        const double wide = (box.lRight - box.lLeft) * std::cos(latitude * kDegree) * kScreen.cy / kScreen.cx;
        const double high = box.lTop - box.lBottom;
        const double distance = std::max({wide, high, 400.0}) * 0.6 / std::tan(30.0 * kDegree);
        float kept = 0.0f;
        OnEngine(
            [&]
            {
                Map::CViewCamera& camera = View().GetViewCamera();
                const Map::AnimationProperties atOnce;
                camera.SetPosition(Library::DOUBLEPOSITION(longitude * 1e5, latitude * 1e5), atOnce);
                camera.SetDistance(static_cast<float>(distance), atOnce);
                camera.SetRotation(0.0f, atOnce);
                camera.SetTilt(kStraightDown, atOnce);
                camera.SetScreenCenter(Library::Point2(0.5f, 0.5f), atOnce);
            });
        Frames(1);
        OnEngine(
            [&]
            {
                kept = View().GetViewCamera().GetDistance();
                EXPECT_EQ(View().GetLod(), 0);
            });
        return kept;
    }

    // The camera over the line as LookOver puts it, and the line on the screen as PROJ puts it there.
    std::vector<Point2> LookOverLine(const std::vector<LONGPOSITION>& points)
    {
        double longitude = 0;
        double latitude = 0;
        const double distance = LookOver(points, longitude, latitude);
        const MapTest::ProjScreen screen(m_proj, kScreen, longitude, latitude, distance);
        std::vector<Point2> line;
        for (const LONGPOSITION& point : points)
            line.push_back(screen(point));
        return line;
    }

    // One route drawn alone: its ribbon against its polyline on the screen.
    void CheckRibbon(const std::shared_ptr<Routing::IRoute>& route, Figures& figures)
    {
        const std::vector<LONGPOSITION> points = RoutePolyline(*route);
        ASSERT_GE(points.size(), 2u);
        const std::vector<Point2> line = LookOverLine(points);
        Frames(1);
        const MorvaTest::CPicture background = LastFrame();
        const int32_t id = Show(route);
        Frames(3);
        const MorvaTest::CPicture drawn = LastFrame();
        Hide(id);
        const DrawnMask mask(drawn, background);

        for (int row = 0; row < mask.Height(); ++row)
            for (int column = 0; column < mask.Width(); ++column)
            {
                if (!mask.At(column, row))
                    continue;
                ++figures.drawnPixels;
                const double off = MapRouteTest::DistanceToLine(line, Point2(column + 0.5f, row + 0.5f));
                figures.farthestDrawnPixel = std::max(figures.farthestDrawnPixel, off);
                EXPECT_LE(off, kRibbonReach) << "drawn at " << column << ", " << row;
            }

        CrossSections(mask, line, 12.0,
                      [&](double x, double y, double offset)
                      {
                          EXPECT_LE(offset, kCentreTolerance) << "the ribbon's centre at " << x << ", " << y;
                          return true;
                      },
                      figures);
        ++figures.routes;
    }

    // Every 3 pixels of the line away from its ends, the screen's edge and crowded stretches: the drawn run across
    // the line up to reach pixels to each side, and its centre's offset from the line handed to the sample, which
    // says whether the centre counts as on the line.
    template <class Sample>
    static void CrossSections(const DrawnMask& mask, const std::vector<Point2>& line, double reach,
                              const Sample& sample, Figures& figures)
    {
        const std::vector<double> lengths = Lengths(line);
        for (size_t piece = 0; piece + 1 < line.size(); ++piece)
        {
            const Point2 along = line[piece + 1] - line[piece];
            const double length = lengths[piece + 1] - lengths[piece];
            if (length < 1e-6)
                continue;
            const double dx = along.x / length;
            const double dy = along.y / length;
            for (double s = std::ceil(lengths[piece] / 3.0) * 3.0; s < lengths[piece + 1]; s += 3.0)
            {
                const double x = line[piece].x + dx * (s - lengths[piece]);
                const double y = line[piece].y + dy * (s - lengths[piece]);
                if (s < 10.0 || s > lengths.back() - 10.0 || x < 12 || y < 12 || x > kScreen.cx - 12 ||
                    y > kScreen.cy - 12 || Crowded(line, lengths, piece, s))
                    continue;
                // The drawn run across the line, a quarter pixel at a time to each side; where nothing is drawn on
                // the line, the offset is the whole reach.
                const bool drawn = mask.At(x, y);
                double left = 0;
                while (left < reach && mask.At(x - dy * (left + 0.25), y + dx * (left + 0.25)))
                    left += 0.25;
                double right = 0;
                while (right < reach && mask.At(x + dy * (right + 0.25), y - dx * (right + 0.25)))
                    right += 0.25;
                const double offset = drawn ? std::abs(right - left) / 2.0 : reach;
                ++figures.samples;
                figures.centreOffsetSum += offset;
                figures.largestCentreOffset = std::max(figures.largestCentreOffset, offset);
                if (sample(x, y, offset))
                    ++figures.centredSamples;
            }
        }
    }

    // The view has a roads layer, as the program holds its class.
    void ExpectRoadsLayer()
    {
        OnEngine([&] { EXPECT_NE(View().GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo), nullptr); });
    }

    // The roads under one route, drawn without it: the centres of their ribbons against the route's polyline. Where
    // another road meets or runs beside the route, or a label lies over it, the run across is longer on one side, so
    // the share of centred cross-sections counts.
    void CheckRoadsUnder(const std::shared_ptr<Routing::IRoute>& route, Figures& figures)
    {
        const std::vector<LONGPOSITION> points = RoutePolyline(*route);
        ASSERT_GE(points.size(), 2u);
        const std::vector<Point2> line = LookOverLine(points);
        ExpectRoadsLayer();
        Frames(2);
        const MorvaTest::CPicture background = LastFrame();
        ShowRoads(true);
        Frames(6);
        const DrawnMask mask(LastFrame(), background);
        ShowRoads(false);
        CrossSections(mask, line, 20.0, [](double, double, double offset) { return offset <= kCentreTolerance; },
                      figures);
        ++figures.routes;
    }

    // Seeded routes between ends drawn from the area, until that many were checked (an end on no road is drawn
    // again).
    template <class Check>
    Figures CheckSeededRoutes(const RouteArea& area, int count, unsigned seed, const Check& check)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> longitude(area.west, area.east);
        std::uniform_real_distribution<double> latitude(area.south, area.north);
        std::uniform_real_distribution<double> step(-area.reach, area.reach);
        Figures figures;
        for (int attempt = 0; figures.routes < count && attempt < count * 6; ++attempt)
        {
            const double fromLongitude = longitude(random);
            const double fromLatitude = latitude(random);
            const LONGPOSITION from(std::lround(fromLongitude * 1e5), std::lround(fromLatitude * 1e5));
            const LONGPOSITION to(std::lround((fromLongitude + step(random)) * 1e5),
                                  std::lround((fromLatitude + step(random)) * 1e5));
            const std::shared_ptr<Routing::IRoute> route = ComputeRoute(from, to);
            if (route == nullptr || route->Length() < 300.0)
                continue;
            SCOPED_TRACE(testing::Message() << "route " << figures.routes << " from " << from.lY * 1e-5 << ", "
                                            << from.lX * 1e-5 << " to " << to.lY * 1e-5 << ", " << to.lX * 1e-5);
            check(route, figures);
            if (HasFatalFailure())
                break;
        }
        EXPECT_EQ(figures.routes, count);
        std::printf("%d routes, %d pixels drawn, the farthest %.2f px from the line; %d cross-sections, their centre "
                    "%.2f px from it on average, %.2f px at most, %d within %.0f px\n",
                    figures.routes, figures.drawnPixels, figures.farthestDrawnPixel, figures.samples,
                    figures.samples > 0 ? figures.centreOffsetSum / figures.samples : 0.0,
                    figures.largestCentreOffset, figures.centredSamples, kCentreTolerance);
        return figures;
    }

    const MapTest::ProjReference m_proj;
};

TEST_P(RouteRibbonOnScreenTest, SeededRoutesLieOnTheirPolylines)
{
    const ExtractRoutes& extract = GetParam();
    const Figures figures = CheckSeededRoutes(extract.area, extract.ribbonRoutes, extract.seed,
                                              [this](const auto& route, Figures& f) { CheckRibbon(route, f); });
    EXPECT_GT(figures.samples, extract.ribbonRoutes * 20);
}

TEST_P(RouteRibbonOnScreenTest, SeededRoadsLieUnderTheirRoutes)
{
    const ExtractRoutes& extract = GetParam();
    const Figures figures = CheckSeededRoutes(extract.area, extract.roadRoutes, extract.seed + 2,
                                              [this](const auto& route, Figures& f) { CheckRoadsUnder(route, f); });
    EXPECT_GT(figures.samples, extract.roadRoutes * 20);
    EXPECT_GE(figures.centredSamples, figures.samples * extract.centredShare);
}

INSTANTIATE_TEST_SUITE_P(Extracts, RouteRibbonOnScreenTest, ::testing::ValuesIn(kExtracts),
                         [](const ::testing::TestParamInfo<ExtractRoutes>& info)
                         { return MorvaTest::TestName(info.param.name); });
}  // namespace

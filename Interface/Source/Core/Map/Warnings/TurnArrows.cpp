/*
 * Turns a path into arrow positions in three passes: close points are thinned out, each kept point
 * gets a sideways unit vector averaged with the one before, and the points are shifted along these
 * vectors. The vectors are worked out with longitude scaled to latitude units and scaled back for
 * the result.
 */
#include "Core/Map/Warnings/TurnArrows.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include "Library/Source/Geo/Geometry.h"

#include <cmath>
#include <cstddef>

namespace Morva::Map
{
namespace
{
// Map units (1e-5 degree of latitude) between the path and its arrows.
constexpr double kArrowOffset = 55.0;
// Squared map units: closer points are thinned out.
constexpr double kLeastSquaredStep = 2.0;

struct Side
{
    double x = 0.0;
    double y = 0.0;
};

std::int32_t Truncated(double value)
{
    return static_cast<std::int32_t>(std::trunc(value));
}
}  // namespace

std::vector<Library::LONGPOSITION> TurnArrowPositions(const std::vector<Library::LONGPOSITION>& path,
                                                      std::int32_t direction)
{
    if (path.size() < 2)
        return path;
    std::vector<Library::LONGPOSITION> kept;
    std::size_t anchor = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
    {
        if (Library::Geometry::SquaredEuclideanDistance(path[anchor], path[i]) > kLeastSquaredStep)
        {
            // The anchor is stored only once a point far enough from it is found, so the last
            // anchor is still pending after the loop.
            kept.push_back(path[anchor]);
            anchor = i;
        }
    }
    kept.push_back(path[anchor]);
    if (kept.size() < 2)
        return path;

    // Longitude units are shorter than latitude units by the cosine of the latitude.
    const double correction = Renderer::CCamera::GetCorrectionX(kept.front());
    std::vector<Side> sides;
    for (std::size_t k = 0; k + 1 < kept.size(); ++k)
    {
        const double dy = static_cast<double>(kept[k + 1].lY) - kept[k].lY;
        const double across = (static_cast<double>(kept[k + 1].lX) - kept[k].lX) * correction;
        // Heading north, across is 0 and dy positive: direction 0 gives (dy, 0), which points
        // east, the right-hand side.
        Side side = direction == 0 ? Side{dy, -across} : Side{-dy, across};
        const double length = std::hypot(side.x, side.y);
        sides.push_back({side.x / length, side.y / length});
    }
    // Segments are one fewer than points, so the last point borrows the last segment's side.
    sides.push_back(sides.back());
    // Runs backwards so that sides[k - 1] is still unaveraged when read. At a right-angled bend
    // the average is about 0.71 long, which puts the arrow some 39 units away.
    for (std::size_t k = sides.size() - 1; k >= 1; --k)
        sides[k] = {(sides[k].x + sides[k - 1].x) / 2.0, (sides[k].y + sides[k - 1].y) / 2.0};

    std::vector<Library::LONGPOSITION> arrows;
    // Four kept points give two arrows, three give three.
    const std::size_t skipped = kept.size() > 3 ? 1 : 0;
    for (std::size_t k = skipped; k + skipped < kept.size(); ++k)
        arrows.emplace_back(kept[k].lX + Truncated(sides[k].x * kArrowOffset / correction),
                            kept[k].lY + Truncated(sides[k].y * kArrowOffset));
    return arrows;
}
}  // namespace Morva::Map

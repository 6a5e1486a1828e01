/*
 * Turns legs of road into a trace of noisy fixes whose true place is known. The legs become one
 * polyline measured in metres from the start, and that measure ties the rest together: the
 * stretches of road, the stop, the gap, the interpolated position and the later question whether a
 * fix is near a road driven. The stretches are laid down first, from the geometry alone. Then a
 * loop moves distance and time on second by second, except that distance rests during a stop.
 */
#include "Support/Traces/TraceDriver.h"

#include "Support/Traces/GaussianNoise.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cmath>

namespace MorvaTest::Traces
{
namespace
{
// Fixes within this many seconds of a stop or a gap are not open.
constexpr int kSettleSeconds = 3;

struct PathPoint
{
    Library::DOUBLEPOSITION position;
    double along = 0;
    size_t leg = 0;
};

// The legs as one polyline with the metres of drive at each point; a point's leg is that of the segment it ends.
std::vector<PathPoint> Polyline(const std::vector<DriveLeg>& legs)
{
    std::vector<PathPoint> points;
    for (size_t leg = 0; leg < legs.size(); ++leg)
    {
        for (const auto& point : legs[leg].points)
        {
            const Library::DOUBLEPOSITION position(point.x, point.y);
            double along = 0.0;
            if (!points.empty())
            {
                // The point where two legs meet ends the first one's last segment.
                if (points.back().position == position)
                    continue;
                along = points.back().along + Library::Geometry::HaversineDistance(points.back().position, position);
            }
            points.push_back({position, along, leg});
        }
    }
    return points;
}

// The point `along` metres into the polyline, the index of the segment's end and the segment's course.
struct Placed
{
    Library::DOUBLEPOSITION position;
    size_t end = 0;
    Library::Heading course;
};

// Needs at least two points. The segment is the first whose end is not before `along`; beyond the
// polyline it stays the last one. With points at 0, 100 and 250 m, 130 gives end 2 and t = 30 /
// 150 = 0.2, while exactly 100 still belongs to the first segment.
Placed Place(const std::vector<PathPoint>& points, double along)
{
    size_t end = 1;
    while (end + 1 < points.size() && points[end].along < along)
        ++end;
    const PathPoint& a = points[end - 1];
    const PathPoint& b = points[end];
    const double length = b.along - a.along;
    // The clamp keeps a distance outside the segment on its nearer end, and a segment without
    // length yields its start instead of a division by zero.
    const double t = length > 0.0 ? std::min(std::max((along - a.along) / length, 0.0), 1.0) : 0.0;
    return {{a.position.lX + t * (b.position.lX - a.position.lX), a.position.lY + t * (b.position.lY - a.position.lY)},
            end,
            a.position.GetHeading(b.position)};
}
}  // namespace

GroundTruthTrace Drive(const char* name, const std::vector<DriveLeg>& legs, const DriveSettings& settings)
{
    GroundTruthTrace trace{name, {}, {}};
    const std::vector<PathPoint> points = Polyline(legs);
    // One point has no segment to place a fix on, so the trace keeps its name but gets no
    // stretches or fixes.
    if (points.size() < 2)
        return trace;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const uint32_t road = legs[points[i].leg].road;
        // A new leg opens a new stretch even on the same road, so a road driven out and back has
        // two stretches with their own ranges.
        if (trace.stretches.empty() || points[i].leg != points[i - 1].leg || trace.stretches.back().road != road)
            trace.stretches.push_back({road, points[i - 1].along, points[i].along});
        else
            trace.stretches.back().to = points[i].along;
    }
    GaussianNoise noise(settings.seed);
    const double total = points.back().along;
    // Metres of 1e-5 degree at the trace's latitude.
    const double metresY =
        Library::Geometry::HaversineDistance(points[0].position, {points[0].position.lX, points[0].position.lY + 1.0});
    const double metresX =
        Library::Geometry::HaversineDistance(points[0].position, {points[0].position.lX + 1.0, points[0].position.lY});

    double along = 0.0;
    int stamp = settings.startStamp;
    int standingLeft = settings.stopSeconds;
    // The start is like the end of a gap: there is nothing before to match with.
    int sinceGap = 0;
    bool gapDone = settings.gapSeconds == 0;
    while (along <= total)
    {
        if (!gapDone && along >= settings.gapFrom)
        {
            // The gap is one jump: at 12 m/s, 10 seconds add 120 m and 10000 ms. The loop
            // condition is then tested again, as the jump may pass the end.
            along += settings.speed * settings.gapSeconds;
            stamp += 1000 * settings.gapSeconds;
            gapDone = true;
            sinceGap = 0;
            continue;
        }
        // Standing starts at the first step at or past stopAt: with 100 m and 12 m/s that is 108
        // m. Five stop seconds give five fixes there at speed 0, then a sixth at the same place
        // with the driving speed.
        const bool standing = standingLeft > 0 && along >= settings.stopAt;
        const Placed placed = Place(points, along);
        const DriveLeg& leg = legs[points[placed.end].leg];
        if (leg.noSignal)
        {
            along += settings.speed;
            stamp += 1000;
            // Reset in each second without signal, so the count of settling fixes starts with the
            // first fix after the leg.
            sinceGap = 0;
            continue;
        }
        TraceFix fix;
        fix.truePosition = placed.position;
        // The noise is in metres, so it is divided by the metres of one coordinate unit. Braces
        // evaluate left to right: longitude takes the first draw and latitude the second, which
        // keeps a seed's trace repeatable.
        fix.position = {placed.position.lX + noise.Next() * settings.sigma / metresX,
                        placed.position.lY + noise.Next() * settings.sigma / metresY};
        fix.accuracy = units::length::meter_t(settings.sigma);
        fix.stamp = Library::Timestamp::Runtime_t::FromNumber(stamp);
        fix.speed = standing ? 0.0 : settings.speed;
        fix.course = placed.course;
        fix.trueRoad = leg.road;
        fix.alongRoute = along;
        fix.condition = leg.condition;
        // The later assignment wins: Stopped replaces the leg's condition and AfterGap replaces
        // both. At 12 m/s the stop reaches 3 * 12 = 36 m to either side of stopAt.
        if (settings.stopSeconds > 0 && std::fabs(along - settings.stopAt) <= kSettleSeconds * settings.speed)
            fix.condition = ECondition::Stopped;
        // True for counts 0, 1 and 2, thus for the first three fixes of the drive and after a gap.
        if (sinceGap < kSettleSeconds)
            fix.condition = ECondition::AfterGap;
        trace.fixes.push_back(fix);

        stamp += 1000;
        ++sinceGap;
        if (standing)
            --standingLeft;
        else
            along += settings.speed;
    }
    return trace;
}

// Compares distance along the drive, not position, so a road driven earlier or later does not
// count merely because it passes close by. For a stretch from 200 to 300 m and a margin of 20,
// fixes from 180 to 320 m match.
bool GroundTruthTrace::OnRouteNear(const TraceFix& fix, uint32_t road, double metres) const
{
    return std::any_of(stretches.begin(), stretches.end(),
                       [&](const DrivenStretch& stretch) {
                           return stretch.road == road && fix.alongRoute >= stretch.from - metres &&
                                  fix.alongRoute <= stretch.to + metres;
                       });
}

const char* ConditionName(ECondition condition)
{
    switch (condition)
    {
    case ECondition::Open:
        return "open";
    case ECondition::AfterGap:
        return "after a gap";
    case ECondition::Stopped:
        return "stopped";
    case ECondition::UTurn:
        return "U-turn";
    case ECondition::Parallel:
        return "parallel road";
    }
    // Reached for a value that is none of the enumerators; without a default label, compilers can
    // warn when a new one has no case.
    return "?";
}
}  // namespace MorvaTest::Traces

#include "DriveReplay/JunctionLines.h"

#include "DriveReplay/DriveLog.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/Heading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace DriveReplay
{
namespace
{
constexpr double kBendReach = 25.0;  // metres before and after the junction
constexpr double kApproach = 5.0;    // metres before the junction

// The route's place that many metres from its start, kept within the route.
Library::DOUBLEPOSITION At(const std::shared_ptr<Routing::IRoute>& route, double metres)
{
    Routing::CRouteTrace trace(route, 0, 0);
    trace.ResetToStart();
    trace.MoveByDist(std::clamp(metres, 0.0, route->Length()), false);
    return trace.GetPosition(false);
}

std::string Bend(const std::shared_ptr<Routing::IRoute>& route, const Library::DOUBLEPOSITION& junction, double along)
{
    const Library::DOUBLEPOSITION before = At(route, along - kBendReach);
    const Library::DOUBLEPOSITION after = At(route, along + kBendReach);
    if (before == junction || after == junction)
        return "-";
    const float in = Library::Heading::FromPoints(before.lX, before.lY, junction.lX, junction.lY);
    const float out = Library::Heading::FromPoints(junction.lX, junction.lY, after.lX, after.lY);
    return std::to_string(std::lround(Library::Heading(out) - Library::Heading(in)));
}

std::string RoadText(const MapReader::CObjectId& road)
{
    std::ostringstream text;
    text << road;
    return text.str();
}
}  // namespace

std::vector<std::string> JunctionLines(const std::shared_ptr<Routing::IRoute>& route)
{
    std::vector<std::string> lines;
    double partStart = 0;
    for (size_t p = 0; p < route->PartCount(); ++p)
    {
        const Routing::CTrackWPPartInterface& part = *route->At(p);
        for (size_t j = 0; j < part.GetJunctionsCount(); ++j)
        {
            const Routing::CJunctionEntry& junction = *part.GetJunctionAt(static_cast<int>(j));
            const double along = partStart + junction.fromStartDistance;
            const Library::DOUBLEPOSITION position(junction.position.lX, junction.position.lY);
            char head[96];
            std::snprintf(head, sizeof head, "%03zu part=%zu type=%d/%d exit=%d", lines.size(), p,
                          static_cast<int>(junction.type), static_cast<int>(junction.info),
                          static_cast<int>(junction.roundaboutExitIndex));
            lines.push_back(std::string(head) + " at=" + CDriveLog::Degrees(junction.position) +
                            " along=" + CDriveLog::Metres(along) + " bend=" + Bend(route, position, along) +
                            " from=" + CDriveLog::Degrees(At(route, along - kApproach)) +
                            " road=" + RoadText(junction.fromRoadId));
        }
        partStart += part.GetLength();
    }
    return lines;
}
}  // namespace DriveReplay

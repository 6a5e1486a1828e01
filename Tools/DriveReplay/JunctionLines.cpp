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
// How wide an intersection of several nodes may be (the two carriageways of a road crossed, say): its turn is read
// from the route this far past its first node too.
constexpr double kIntersectionWidth = 35.0;

// The route's place that many metres from its start, kept within the route.
Library::DOUBLEPOSITION At(const std::shared_ptr<Routing::IRoute>& route, double metres)
{
    Routing::CRouteTrace trace(route, 0, 0);
    trace.ResetToStart();
    trace.MoveByDist(std::clamp(metres, 0.0, route->Length()), false);
    return trace.GetPosition(false);
}

// The route's turn from its heading into the junction (kBendReach before it) to its heading from offset metres past
// the junction to kBendReach further.
std::string Bend(const std::shared_ptr<Routing::IRoute>& route, const Library::DOUBLEPOSITION& junction, double along,
                 double offset = 0.0)
{
    const Library::DOUBLEPOSITION before = At(route, along - kBendReach);
    const Library::DOUBLEPOSITION out = offset > 0.0 ? At(route, along + offset) : junction;
    const Library::DOUBLEPOSITION after = At(route, along + offset + kBendReach);
    if (before == junction || after == out)
        return "-";
    const float headingIn = Library::Heading::FromPoints(before.lX, before.lY, junction.lX, junction.lY);
    const float headingOut = Library::Heading::FromPoints(out.lX, out.lY, after.lX, after.lY);
    return std::to_string(std::lround(Library::Heading(headingOut) - Library::Heading(headingIn)));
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
            // An intersection of several nodes turns over its width too.
            const std::string through = junction.info == Routing::CJunctionBaseData::JIUnassigned
                                            ? " through=" + Bend(route, position, along, kIntersectionWidth)
                                            : std::string();
            lines.push_back(std::string(head) + " at=" + CDriveLog::Degrees(junction.position) +
                            " along=" + CDriveLog::Metres(along) + " bend=" + Bend(route, position, along) + through +
                            " from=" + CDriveLog::Degrees(At(route, along - kApproach)) +
                            " road=" + RoadText(junction.fromRoadId));
        }
        partStart += part.GetLength();
    }
    return lines;
}
}  // namespace DriveReplay

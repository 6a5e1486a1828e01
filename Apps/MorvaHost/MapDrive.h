#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Position
{
class CPositionDataSourceLog;
}  // namespace Position

namespace Context
{
class CEngineContext;
}  // namespace Context

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace MorvaHost
{
// Where the drive had come to at its time.
struct DriveMoment
{
    double along = -1.0;  // metres from the route start; -1 off the route
    bool ended = false;   // the log ended before the time
    // The log, stopped and still the module's source: the module keeps the drive's state while it is.
    std::shared_ptr<Position::CPositionDataSourceLog> log;
};

// The NMEA log (a file of the data or resources folder) driven along the route on the engine of the map command:
// navigation follows the route (the views hear of it), the position module takes the log's fixes at their recorded
// times, on the command's clock in steps while the views draw, until the seconds from the log's first fix have passed;
// then the log pauses, so that the views keep the state of the drive at that time (the vehicle, the passed part of the
// route, the next junction's arrow) until EndDrive. std::runtime_error when the log is missing or holds no fix.
DriveMoment DriveUntil(Context::CEngineContext& context, const std::shared_ptr<Routing::IRoute>& route,
                       const std::string& trace, double seconds, std::chrono::milliseconds step);
// The module without the drive's log, the log closed; on any thread but the engine's.
void EndDrive(Context::CEngineContext& context, DriveMoment& moment);
}  // namespace MorvaHost

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Commands/RemoteReplies.h"

namespace Online
{
std::string PongReply()
{
    return "handlers.pong();\n";
}

std::string CurrentFrameReply(uint32_t frame)
{
    return "handlers.gl.currentFrame(" + std::to_string(frame) + ");\n";
}

std::string ErrorReply(std::string_view fixedText)
{
    return "handlers.error('" + std::string(fixedText) + "');\n";
}

std::string TrafficAddedReply(std::span<const Library::LONGPOSITION> polyline)
{
    return "handlers.trafficAdded([" + PointList(polyline) + "]);\n";
}

std::string RouteGeometryReply(std::span<const Library::LONGPOSITION> points, uint32_t routeId)
{
    return "handlers.routeGeometry([" + PointList(points) + "], " + std::to_string(routeId) + ");\n";
}

std::string NoRouteGeometryReply()
{
    return "handlers.routeGeometry();\n";
}

std::string RouteStatusReply(uint32_t tick, std::string_view signal, int64_t jobId)
{
    return "handlers.routeStatus({ts:" + std::to_string(tick) + ", signal:'" + std::string(signal) +
           "', jobId:" + std::to_string(jobId) + "});\n";
}

std::string RouteAvailableReply(int32_t routeUniqueId)
{
    return "handlers.routeAvailable(" + std::to_string(routeUniqueId) + ");\n";
}

std::string PointList(std::span<const Library::LONGPOSITION> points)
{
    std::string list;
    for (const Library::LONGPOSITION& point : points)
    {
        if (!list.empty())
            list += ", ";
        list += std::to_string(point.lX) + ", " + std::to_string(point.lY);
    }
    return list;
}
}  // namespace Online

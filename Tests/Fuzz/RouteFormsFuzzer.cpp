// Feeds arbitrary text to the readers of the whole-route JSON forms, made again on a loaded map of two roads
// (Support/PictureRoute.h): the route brief (the compute requests and settings), the whole route and the debugging
// records. A reader never throws; a whole route it accepts (into a route of the text's service and vehicle, as the
// route manager reads it) is written, read back and written again to the same text, and a route's debugging
// records read back from their own text.
#include "Fuzz/Support/Routes/PictureRoute.h"

#include "Core/Routing/Manager/FullFormRoute.h"

#include "Library/Source/Async/CFuture.h"
#include "Routing/Source/Routing/Track/RouteJson/RouteSerialize.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
using Routing::RouteSerialize::BasicRouteFormat;
using Routing::RouteSerialize::BasicRouteInfo;
using Routing::RouteSerialize::DebugRouteInfo;

void Brief(const MorvaFuzz::CPictureRoute& map, const Root::CString& text)
{
    BasicRouteInfo::Brief brief;
    if (BasicRouteInfo::FromJsonString(brief, text, map.Maps()) && (brief.first.empty() || !brief.second.IsReady()))
        std::abort();
}

void WholeRoute(const MorvaFuzz::CPictureRoute& map, const Root::CString& text)
{
    const std::shared_ptr<Routing::IRoute> route = Morva::Router::EmptyRouteForFullForm(text.GetBuffer());
    if (!route)
        return;
    if (!BasicRouteFormat::FromJsonString(route, text, map.Maps()))
    {
        if (route->PartCount() != 0)
            std::abort();
        return;
    }
    const Root::CString written = BasicRouteFormat::ToJsonString(route);
    const std::shared_ptr<Routing::IRoute> again = Morva::Router::EmptyRouteForFullForm(written.GetBuffer());
    if (!again || !BasicRouteFormat::FromJsonString(again, written, map.Maps()) ||
        BasicRouteFormat::ToJsonString(again) != written)
        std::abort();
}

void Debug(const MorvaFuzz::CPictureRoute& map, const Root::CString& text)
{
    const std::shared_ptr<Routing::IRoute> route = map.Route();
    DebugRouteInfo::FromJsonString(route, text);
    if (!DebugRouteInfo::FromJsonString(map.Route(), DebugRouteInfo::ToJsonString(route)))
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CPictureRoute& map = MorvaFuzz::CPictureRoute::Get();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const Root::CString text(input.c_str());
    Brief(map, text);
    WholeRoute(map, text);
    Debug(map, text);
    return 0;
}

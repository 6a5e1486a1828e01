/*
 * Turns route texts back into routes: a brief form becomes a compute job or a list of waypoints, a
 * full form a finished route that needs no computing. Texts are read on the common pool. The
 * compute job returns its id at once, then passes from ReadBrief on the pool to ComputeBrief on
 * the engine's dispatcher and, once the settings have arrived, to CalculateByRouteSettings. The
 * waypoint and full-form entries instead block their caller in ReadOnPool. A bad text fails a job
 * through FailedCompute under the id already returned, while the blocking entries answer with an
 * empty result.
 */
#include "Core/Routing/Manager/EngineRoutes.h"
#include "Core/Routing/Manager/FullFormRoute.h"
#include "Core/Routing/Manager/Internal/ComputeJob.h"
#include "Core/Routing/RouteImpl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/Routing/Track/RouteJson/RouteSerialize.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <exception>
#include <optional>
#include <utility>

namespace Morva::Router
{
namespace
{
using Result = Routing::CComputeStatus::EResult;
using Brief = Routing::RouteSerialize::BasicRouteInfo::Brief;

// Public code n stands for engine result 1 - n, so this one reaches listeners as code 19 and the
// next, -22, as code 23.
constexpr Result kNoRouteInText = Result(-18);
constexpr Result kInvalidText = Result(-22);

// Parses just to classify a text that the brief reader has already refused; the parsed object is
// thrown away.
bool IsJson(const std::string& text)
{
    Root::JSONObject json;
    return json.Load(text.c_str());
}

// The brief form's requests and settings; the result that fails the job for a text without a usable route.
std::optional<Result> ReadBrief(Brief& brief, const std::string& text, const Context::CEngineContext& engine)
{
    // Reading can succeed and still give too little to route: one request yields -18, two yield no
    // failure and the job goes on.
    if (Routing::RouteSerialize::BasicRouteInfo::FromJsonString(brief, Root::CString(text.c_str()),
                                                                engine.RoutingMaps()))
        return brief.first.size() < 2 ? std::optional<Result>(kNoRouteInText) : std::nullopt;
    // An empty text skips this test and counts as one without a route (-18); a lone "{" does not
    // parse and gives -22.
    if (!text.empty() && !IsJson(text))
    {
        MORVA_LOG(Warn) << "Route de-serialization fatal error: Route de-serialization: Trying to load invalid JSON!";
        return kInvalidText;
    }
    return kNoRouteInText;
}

// On the engine thread: the job computes the brief form's requests as they are, with its settings once they are
// read. A form of one request is a route of no length, which fails as a form without requests does.
void ComputeBrief(const ComputeJob& job, std::optional<Result> failure, Brief& brief)
{
    if (failure)
    {
        MORVA_LOG(Warn) << "Route de-serialization was not successful!";
        job.routing.FailedCompute(job.id, *failure);
        return;
    }
    // The settings may arrive after this function has returned, so the continuation owns the
    // requests. They are moved out of the brief, which therefore serves one call.
    brief.second.Then(
        "CalculateRouteFromJson",
        [job, requests = std::move(brief.first)](Library::CFuture<Routing::CRoutingSettings> settings)
        {
            // GetValue throws if reading the settings failed. The caller's own try block may be
            // long gone by then, so the failure has to be turned into a signal here.
            try
            {
                // Same id and pending set, with the settings read from the text in place of the
                // provisional ones. Unlike a job from waypoints, the requests keep the start time
                // they were read with, and dynamicPenalty is not applied.
                CalculateByRouteSettings({job.routing, job.id, settings.GetValue(), job.routeInfo, job.pending},
                                         requests);
            }
            catch (const std::exception& error)
            {
                MORVA_LOG(Warn) << "Route de-serialization fatal error: " << error.what();
                job.routing.FailedCompute(job.id, kInvalidText);
            }
        },
        Library::InlineExecutor());
}

// The readers look the requests' roads up and wait for them, which the engine thread never does: they run on the
// common pool, and the caller waits. False without a running engine.
template <class Read> bool ReadOnPool(Read&& read)
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
    {
        MORVA_LOG(Error) << "Route de-serialization: the framework is not running";
        return false;
    }
    // The lambda refers to this frame and to the caller's locals, so the wait is also what keeps
    // them alive while the pool works.
    Library::Async("RouteFromJson", engine->CommonPool(), [&] { read(*engine); }).Wait();
    return true;
}
}  // namespace

RouteManager::RouteIDPtr RouteManagerImp::CalculateRouteFromJson(const std::string& json)
{
    Routing::ISDKRouting* const routing = RunningRouting();
    if (!routing)
        return FailWithoutEngine();
    // Attached before the text is looked at, so that listeners also hear of a job that fails in
    // reading.
    AttachSignals(routing);
    ClearRouteCache();
    // The id is needed now, the settings are not known yet: these are provisional and ComputeBrief
    // replaces them before computing.
    const ComputeJob job{*routing, routing->NewComputeId(nullptr), Routing::CRoutingSettings(true),
                         /*routeInfo=*/false, m_pendingJobs};
    Context::CEngineContext& engine = *Context::CEngineContext::Current();
    // Shared because it outlives this call: the pool task fills it, and the continuation reads it
    // after that task has ended, so no lock is needed.
    auto brief = std::make_shared<Brief>();
    Library::Async("CalculateRouteFromJson", engine.CommonPool(),
                   [&engine, json, brief] { return ReadBrief(*brief, json, engine); })
        .Then(
            "CalculateRouteFromJson",
            [job, brief](Library::CFuture<std::optional<Result>> failure)
            {
                try
                {
                    ComputeBrief(job, failure.GetValue(), *brief);
                }
                catch (const std::exception& error)
                {
                    MORVA_LOG(Warn) << "Route de-serialization fatal error: " << error.what();
                    job.routing.FailedCompute(job.id, kInvalidText);
                }
            },
            engine.Dispatcher());
    return std::make_shared<RouteIDImpl>(job.id);
}

RouteManager::Waypoints RouteManagerImp::CreateWaypointsFromJson(const std::string& json)
{
    Waypoints waypoints;
    Brief brief;
    ReadOnPool(
        [&](const Context::CEngineContext& engine)
        {
            if (!Routing::RouteSerialize::BasicRouteInfo::FromJsonString(brief, Root::CString(json.c_str()),
                                                                        engine.RoutingMaps()))
            {
                MORVA_LOG(Warn) << "Route deserialization from json failed: the text holds no route requests";
                // A refused text may have left some requests behind; dropping them makes the
                // answer empty rather than partial.
                brief.first.clear();
            }
        });
    // Without a running engine the brief was not filled, so the count is 0 and the list comes back
    // empty.
    const size_t count = brief.first.size();
    for (size_t index = 0; index < count; ++index)
    {
        // The start is tested first, so a single request becomes Start, not End; three become
        // Start, Via, End. A form of one request is accepted here, though a job would fail on it.
        const EWaypointType type = index == 0 ? EWaypointType::Start
                                   : index + 1 == count ? EWaypointType::End
                                                        : EWaypointType::Via;
        waypoints.push_back(
            PublicWaypoint(brief.first[index], type, index == 0 ? EWaypointStatus::Reached : EWaypointStatus::Ahead));
    }
    return waypoints;
}

// A text the engine reads without a part, or with a part it could not make again, would be a route that navigation
// follows nowhere: it gives no route.
RoutePtr RouteManagerImp::LoadRouteFromJson(const std::string& json)
{
    // The reader fills a route that exists beforehand; if none can be made for this text, there is
    // nothing to read into.
    std::shared_ptr<Routing::IRoute> route = EmptyRouteForFullForm(json);
    if (!route)
        return nullptr;
    const bool ran = ReadOnPool(
        [&](const Context::CEngineContext& engine)
        {
            if (!Routing::RouteSerialize::BasicRouteFormat::FromJsonString(route, Root::CString(json.c_str()),
                                                                          engine.RoutingMaps()))
                route.reset();
            else if (!route->Valid())
            {
                MORVA_LOG(Warn) << "Route de-serialization: the text holds no valid route part";
                route.reset();
            }
        });
    // Both checks matter: without an engine the route is still the unfilled one, which must not be
    // published, and after a failed read it is null, which MakeRoute passes on as null.
    return ran ? MakeRoute(route) : nullptr;
}

RoutePtr Route::Deserialize(std::string json)
{
    return RouteManager::SharedRouteManager()->LoadRouteFromJson(json);
}
}  // namespace Morva::Router

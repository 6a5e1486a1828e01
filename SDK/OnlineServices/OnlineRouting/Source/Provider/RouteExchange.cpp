#include "OnlineServices/OnlineRouting/Source/Provider/RouteExchange.h"

#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/OnlineRouteJson/OnlineRouteFormat.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Root/Source/Json/JSONObject.h"

#include <atomic>
#include <exception>
#include <utility>

namespace OnlineRouting
{
namespace
{
using EResult = Routing::CComputeStatus::EResult;
using Response = Library::CHttpClient::TAsyncResponse;

// The one outcome of an exchange: whichever of the answer, the failure and the deadline comes first takes it.
class Outcome
{
public:
    Outcome(RoutesCallback callback, Library::CTimer& timer) : m_callback(std::move(callback)), m_timer(timer) {}

    // False when the outcome was already taken.
    bool Take()
    {
        if (m_bTaken.exchange(true))
        {
            return false;
        }
        if (const uint32_t timer = m_nDeadlineTimer.exchange(0))
        {
            m_timer.Cancel(timer);
        }
        return true;
    }
    // Only once Take gave true.
    void Call(EResult result, Routes routes = {}) { m_callback(result, std::move(routes)); }
    void Deliver(EResult result, Routes routes = {})
    {
        if (Take())
        {
            Call(result, std::move(routes));
        }
    }
    void SetDeadlineTimer(uint32_t timer)
    {
        m_nDeadlineTimer = timer;
        // Taken meanwhile: the timer is left to fire into a taken outcome unless cancelled here.
        if (m_bTaken && m_nDeadlineTimer.exchange(0) == timer)
        {
            m_timer.Cancel(timer);
        }
    }

private:
    RoutesCallback m_callback;
    Library::CTimer& m_timer;
    std::atomic<bool> m_bTaken{false};
    std::atomic<uint32_t> m_nDeadlineTimer{0};
};

bool FormHasRoutes(Root::JSONObject& form)
{
    const Root::JSONObject* route = form.GetNode("route");
    const Root::JSONObject* routes = form.GetNode("routes");
    return (route && route->Exists()) || (routes && routes->Exists() && !routes->GetArray().empty());
}

// The outcome of an answered exchange. Reading is outside bytes all the way: nothing it throws leaves here.
std::pair<EResult, Routes> ReadAnswer(Response& response, const Routing::CRoutingSettings& settings,
                                      const RouteCompute::RoutingMaps& maps, const ReplyReader& reader)
{
    if (response.status != eLowHttpStatusSuccess)
    {
        return {reader.failure(response.status), {}};
    }
    if (response.data.empty())
    {
        return {Routing::CComputeStatus::csEOnlineRequestFailed, {}};
    }
    try
    {
        Root::JSONObject form;
        if (!reader.parse(form, Root::CString(response.data)))
        {
            return {Routing::CComputeStatus::csEOnlineParseFailed, {}};
        }
        Routes routes = Routing::RouteSerialize::OnlineRouteFormat::FromJson(settings, form, maps);
        // Routes in the answer and none of them readable: not a success with nothing to show.
        if (routes.empty() && FormHasRoutes(form))
        {
            return {Routing::CComputeStatus::csEOnlineParseFailed, {}};
        }
        return {Routing::CComputeStatus::csESuccess, std::move(routes)};
    }
    catch (const std::exception&)
    {
        return {Routing::CComputeStatus::csEOnlineParseFailed, {}};
    }
}
}  // namespace

std::shared_ptr<Library::CHttpRequest> ExchangeRoutes(const Root::CString& url, const ProviderSetup& setup,
                                                      const Routing::CRoutingSettings& settings,
                                                      const RouteCompute::RoutingMaps& maps, ReplyReader reader,
                                                      RoutesCallback callback)
{
    if (url.IsEmpty())
    {
        callback(Routing::CComputeStatus::csEOnlineRequestFailed, {});
        return nullptr;
    }
    auto outcome = std::make_shared<Outcome>(std::move(callback), setup.scheduling.timer);
    Library::CHttpRequestPtr request;
    Library::CFuture<Response> answer =
        Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().AsyncRequest(url, &request);
    Library::IExecutor& pool = setup.scheduling.pool;
    const auto failure = reader.failure;
    answer
        .Then(
            "OnlineRoutingAnswer",
            [outcome, settings, maps, reader = std::move(reader)](Library::CFuture<Response> future)
            {
                Response response = future.GetValue();
                auto [result, routes] = ReadAnswer(response, settings, maps, reader);
                outcome->Deliver(result, std::move(routes));
            },
            pool)
        // Cancelled, dropped, or the answer could not be taken: still the one outcome of the computation.
        .OnFailure(
            "OnlineRoutingFailure",
            [outcome, failure](std::exception_ptr) { outcome->Deliver(failure(eLowHttpStatusError)); }, pool);

    std::weak_ptr<Library::CHttpRequest> sent = request;
    outcome->SetDeadlineTimer(setup.scheduling.timer.Schedule(
        "OnlineRoutingDeadline", setup.deadline,
        [outcome, sent, failure, timeoutPool = &pool]
        {
            if (!outcome->Take())
            {
                return;
            }
            Library::CHttpRequest::Cancel(sent.lock());
            // Taken above: the callback is called here, on the pool as every other outcome.
            timeoutPool->Post("OnlineRoutingTimeout", 0, 0,
                              [outcome, failure] { outcome->Call(failure(eLowHttpStatusTimeout)); });
        },
        /*repeat=*/false));
    return request;
}

Root::CString CoordinateText(const Library::LONGPOSITION& position)
{
    Root::CString text;
    text.Format("%.5f,%.5f", static_cast<double>(position.lY) / 100000.0, static_cast<double>(position.lX) / 100000.0);
    return text;
}
}  // namespace OnlineRouting

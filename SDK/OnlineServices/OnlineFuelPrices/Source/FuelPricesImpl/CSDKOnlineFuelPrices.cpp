#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CSDKOnlineFuelPrices.h"

#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesQueryBodies.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesReply.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/CDirectQueryTask.h"

#include "PAL/Device/CLowDevice.h"

namespace Online
{
namespace
{
constexpr const char* kUnreadable = "Failed to process fuel prices response data";

Root::CString DeviceId()
{
    return CLowDevice::DeviceGetId(CLowDevice::IdDevice);
}

FuelPricesTaskPtr PostQuery(const Root::CString& url, const Root::CString& body,
                            CDirectQueryTask<CPetrolStation>::Reader reader, uint32_t timeoutMs)
{
    auto task = CDirectQueryTask<CPetrolStation>::Create(url, Library::CHttpRequest::POST, std::move(reader),
                                                         kUnreadable, timeoutMs);
    task->Request().SetHttpContent(Library::CHttpContent(body), Library::CHttpContentType::Json);
    return task;
}
}  // namespace

FuelPricesTaskPtr CSDKOnlineFuelPrices::LoadFuelPrices(Library::LONGPOSITION position, unsigned int radius,
                                                       unsigned int limit)
{
    return PostQuery(m_settings.m_strAreaUrl, NearbyQueryBody(DeviceId(), position, radius, limit),
                     &ReadStationsNearPosition, m_settings.m_nTimeoutMs);
}

FuelPricesTaskPtr CSDKOnlineFuelPrices::LoadFuelPrices(const std::vector<Library::LONGPOSITION>& points,
                                                       unsigned int limit)
{
    return PostQuery(
        m_settings.m_strRouteUrl, OnRouteQueryBody(DeviceId(), points, limit),
        [points](const Root::CString& body, bool& ok) { return ReadStationsAlongRoute(body, points, ok); },
        m_settings.m_nTimeoutMs);
}

std::unique_ptr<ISDKOnlineFuelPrices> CreateOnlineFuelPricesService()
{
    return std::make_unique<CSDKOnlineFuelPrices>(COnlineFuelPricesSettings::Load());
}
}  // namespace Online

#include "OnlineServices/OnlineParking/Source/ParkingImpl/CSDKOnlineParking.h"

#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingReply.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingRequestUrl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/CDirectQueryTask.h"

#include "PAL/System/CLowTime.h"

namespace Online
{
ParkingTaskPtr CSDKOnlineParking::LoadParkingData(Library::LONGPOSITION position, unsigned int radius)
{
    const CParkingRequest signedRequest =
        SignedParkingRequest(m_settings, position, radius, CLowTime::TimeToUnixTime(CLowTime::TimeGetCurrentTime()));
    auto task =
        CDirectQueryTask<CParkingData>::Create(signedRequest.m_strUrl, Library::CHttpRequest::GET, &ReadParkingReply,
                                               "Failed to process parking response data", m_settings.m_nTimeoutMs);
    task->Request().SetHttpRequestHeaderVariable("Authorization", signedRequest.m_strAuthorization);
    return task;
}

std::unique_ptr<ISDKOnlineParking> CreateOnlineParkingService()
{
    return std::make_unique<CSDKOnlineParking>(COnlineParkingSettings::Load());
}
}  // namespace Online

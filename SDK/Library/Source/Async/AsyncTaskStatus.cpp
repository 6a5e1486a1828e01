#include "Library/Source/Async/AsyncTaskStatus.h"

#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include "PAL/Network/CLowHttp.h"

namespace Library
{
AsyncTaskStatus AsyncTaskStatus::ConvertELowHttpResponseStatus(const ELowHttpResponseStatus& status, int httpCode,
                                                               const Root::CString& platformText)
{
    switch (status)
    {
    case eLowHttpStatusSuccess:
        return AsyncTaskStatus(Success);
    case eLowHttpStatusError:
        if (httpCode > 0)
            return AsyncTaskStatus(HttpConnectionError, Root::CStringConversion::ToString(httpCode));
        return AsyncTaskStatus(HttpConnectionError, platformText.IsEmpty()
                                                        ? Root::CString("no HTTP answer")
                                                        : Root::CString("no HTTP answer: ") + platformText);
    case eLowHttpStatusTimeout:
        return AsyncTaskStatus(Timeout, "no answer within the time-out");
    case eLowHttpStatusOffline:
        return AsyncTaskStatus(NoInternetConnection, "no network connection");
    case eLowHttpStatusUnknown:
        MORVA_LOG(Warn) << "Unknown HttpResponseStatus";
        return AsyncTaskStatus(Unknown, "an unknown outcome of the platform's HTTP");
    }
    return AsyncTaskStatus(Unknown, "an unknown outcome of the platform's HTTP");
}
}  // namespace Library

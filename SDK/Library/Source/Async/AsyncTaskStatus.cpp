#include "Library/Source/Async/AsyncTaskStatus.h"

#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include "PAL/Network/CLowHttp.h"

namespace Library
{
namespace
{
// CLowHttp's code of a request that timed out (a server's 599 answer is an answer: its status is a success).
constexpr int kPlatformTimedOutCode = 599;
}  // namespace

AsyncTaskStatus AsyncTaskStatus::ConvertELowHttpResponseStatus(const ELowHttpResponseStatus& status, int httpCode,
                                                               const Root::CString& platformText)
{
    switch (status)
    {
    case eLowHttpStatusSuccess:
        return AsyncTaskStatus(Success);
    case eLowHttpStatusError:
        // The platform's code of a transfer that timed out is no answer of the server's: the text says what failed.
        if (httpCode == kPlatformTimedOutCode)
            return AsyncTaskStatus(Timeout, platformText.IsEmpty()
                                                ? Root::CString("no answer within the time-out")
                                                : Root::CString("no answer within the time-out: ") + platformText);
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
